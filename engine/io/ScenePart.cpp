/*
 * Checks which file a scene part may name and builds that file's content in below its placeholder.
 * The static buildIn finds the placeholder by path and hands over to the member one, which leaves
 * the building to a SceneFileLoader made for that single call and logs the faults it reports. Both
 * return the report, so a caller can act on a refusal without reading the log.
 */
#include "engine/io/ScenePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(ScenePart, [](auto& t) { t.field("file", &ScenePart::file); });

std::string ScenePart::fileFault(std::string_view name) {
    if (name.empty()) return "expected a file below the content root (\"levels/Level01.json\"), got \"\"";
    if (!name.ends_with(".json")) return "\"" + std::string(name) + "\" is not a .json file";
    if (name.front() == '/' || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return "\"" + std::string(name) + "\" is not a path below the content root";
    // Takes the name apart at each slash: "levels/../a.json" yields "levels", then "..", and is
    // refused there; "a//b.json" is refused for its empty step.
    std::string_view rest = name;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (step.empty() || step == "." || step == "..")
            return "\"" + std::string(name) + "\" is not a path below the content root";
        // The last step has no slash after it and has just been checked, so the walk ends here.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

LoadReport ScenePart::buildIn() {
    SceneFileLoader loader(gameObject().world(), ContentPaths::root());
    LoadReport report = loader.buildPart(*this);
    for (const auto& f : report.faults) Log::error(f);
    if (!report.ok) {
        const std::size_t n = report.faults.size();
        Log::errorf("scene part \"{}\" refused: {} {}", gameObject().path(), n, n == 1 ? "fault" : "faults");
    }
    return report;
}

LoadReport ScenePart::buildIn(std::string_view path) {
    GameObject* go = World::current().findIncludingInactive(path);
    ScenePart* part = go ? go->GetComponent<ScenePart>() : nullptr;
    if (part) return part->buildIn();
    LoadReport report;
    report.ok = false;
    // A null go means that the path found nothing; otherwise the object is there but lacks the
    // component.
    report.faults.push_back(go ? "\"" + std::string(path) + "\" has no ScenePart to build in"
                               : "no object \"" + std::string(path) + "\" in the scene to build a part in");
    Log::error(report.faults.back());
    return report;
}

}  // namespace engine
