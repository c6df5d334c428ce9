// Every reader of a content file meets the same bad input: a number out of
// range and nesting no file of the game has. Each names its own file, says
// what is wrong in a short line, and nothing throws or overflows the stack.
#include "engine/anim/ClipTable.h"
#include "engine/anim/Pose.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scenes/BuildList.h"
#include "../../support/scoped_content_root.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// What a reader says about its file, logged or returned.
std::vector<std::string> readBack(const std::string& file, const ScopedContentRoot& root) {
    Log::clear();
    std::vector<std::string> said;
    if (file == "scenes/build.json") {
        BuildList::read(root.path(), said);
    } else if (file == "materials.json") {
        said = Materials::loadFile(root.path() / file);
        Materials::reset();
    } else if (file == "animation/poses.json") {
        PoseTable::reload();
        PoseTable::shared();
    } else if (file == "animation/clips.json") {
        ClipTable::reload();
        ClipTable::shared();
    } else if (file == "audio/clips.json") {
        AudioClips::clearCache();
        std::string error;
        AudioClips::find("siren", error);
        said.push_back(error);
    } else if (file == "scenes/level.json") {
        World world;
        said = SceneFileLoader(world, root.path()).loadSceneFile(file).faults;
    }
    for (const auto& line : Log::lines()) said.push_back(line);
    return said;
}

}  // namespace

TEST(ContentReaders, EachNamesItsOwnFileForOverflowsAndDeepNesting) {
    const std::vector<std::string> files = {"scenes/build.json",    "materials.json",   "animation/poses.json",
                                            "animation/clips.json", "audio/clips.json", "scenes/level.json"};
    struct Input {
        const char* what;
        std::string text;
        const char* says;
    };
    const std::vector<Input> inputs = {
        {"overflow", R"({"siren": {"type": "tone", "freq": 1e400}})", "number overflow parsing '1e400'"},
        {"deep", R"({"siren": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than"},
    };
    for (const auto& file : files) {
        for (const auto& in : inputs) {
            SCOPED_TRACE(file + ": " + in.what);
            ScopedContentRoot root;
            root.write(file, in.text);
            const auto said = readBack(file, root);
            bool named = false;
            for (const auto& line : said) {
                named |= line.starts_with(file + ": ") && line.find(in.says) != std::string::npos;
                EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
            }
            EXPECT_TRUE(named) << (said.empty() ? std::string("nothing said") : said.front());
        }
    }
    PoseTable::reload();
    ClipTable::reload();
    AudioClips::clearCache();
}
