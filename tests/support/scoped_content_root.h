#pragma once
// A content folder of a test's own: files written into a fresh temporary
// folder that is the content root while the object lives.
#include "engine/io/ContentPaths.h"
#include "test_temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>

class ScopedContentRoot {
public:
    ScopedContentRoot() { engine::ContentPaths::setRoot(dir_.path()); }
    ~ScopedContentRoot() { engine::ContentPaths::resetRoot(); }
    ScopedContentRoot(const ScopedContentRoot&) = delete;
    ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;

    // Writes `text` to `relative` (folders made as needed); returns the path.
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        const auto file = dir_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TestTempDir dir_;
};
