// A scripted session's text: every line is a command or a fault naming the
// line; reading never crashes.
#include "FuzzInput.h"
#include "app/script/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::ScriptParse parse = app::parseScript(std::string(fuzz::text(data, size)), "fuzz.script");
    if (!parse.error.empty()) fuzz::require(parse.error.starts_with("fuzz.script:"), "a fault names the file");
    return 0;
}
