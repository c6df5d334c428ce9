// scenes/build.json: any text gives the list or faults; a list with faults
// is empty, and every listed scene is found by its index and its name.
#include "FuzzInput.h"
#include "engine/scenes/BuildList.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = HR_CONTENT_DIR;
    std::vector<std::string> faults;
    const engine::BuildList list = engine::BuildList::fromText(fuzz::text(data, size), root, faults);
    fuzz::require(faults.empty() || list.count() == 0, "a list with faults is not used");
    for (const auto& e : list.scenes()) {
        fuzz::require(list.byIndex(e.index) == &e, "found by index");
        fuzz::require(list.byName(e.name) == &e, "found by name");
    }
    return 0;
}
