/*
 * Builds a path unique to the process and to each object in it, creates the folder empty in the
 * constructor and deletes it with its contents in the destructor.
 */
#pragma once
// A fresh folder for one test under $HR_TEST_TMP (else the system's temporary
// folder), named after the test and removed when the test ends.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class TestTempDir {
public:
    TestTempDir() {
        namespace fs = std::filesystem;
        const char* env = std::getenv("HR_TEST_TMP");
        const fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
        std::string name = "test";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have slashes in their names, which would otherwise nest folders.
        for (char& c : name)
            if (c == '/') c = '_';
        static std::atomic<int> counter{0};
        path_ = base / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A reused process id could lead to a leftover folder.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TestTempDir() {
        // With an error code, a failed removal doesn't throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
