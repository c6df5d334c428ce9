// settings.json: any text gives settings or defaults, and typed reads of
// whatever was read never fail.
#include "FuzzInput.h"
#include "packages/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const packages::Settings s = packages::Settings::parse(fuzz::text(data, size), "settings.json");
    for (const auto& key : s.keys()) {
        (void)s.getString(key, "");
        (void)s.getNumber(key, 0.0);
        (void)s.getInt(key, 0);
        (void)s.getBool(key, false);
    }
    fuzz::quietLog();
    return 0;
}
