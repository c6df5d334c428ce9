/*
 * Turns TYPE.FIELD words and text values from a script into reads, writes and comparisons on live
 * game objects, with JSON as the common form in between. Reads and writes split the word first,
 * then go either to the object's own engine values or through the type registry to a component's
 * field. Writes to a component convert the text to JSON and load it under a ScriptLoadContext,
 * which resolves object paths. Static values come from a fixed table of readers. The comparisons
 * hand back the actual value as text for the caller's report.
 */
#include "app/script/ScriptFields.h"

#include "app/script/PathResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "game/ads/AdClock.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/ui/Ui_Handler.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace app {

using engine::GameObject;
using nlohmann::json;

namespace {

// Stream output keeps six significant digits by default, so a float 0.1 reads as 0.1, while
// 1234567 becomes 1.23457e+06. The text suits messages, not exact comparison.
std::string numberText(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// The whole text must be one finite number: "12abc" fails on the end check, and a leading space or
// plus sign is refused by from_chars. It does parse "inf" and "nan", which isfinite turns away. v
// may have changed even when the result is false.
bool parseNumber(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(v);
}

// "1,2,3" as three numbers.
bool parseVector(const std::string& s, std::vector<double>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        double v = 0;
        // After the last comma, comma is npos and the length is far past the end, so substr takes
        // the rest. An empty piece, as in "1,,3", fails the whole text.
        if (!parseNumber(s.substr(start, comma - start), v)) return false;
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out.size() > 1;
}

json vec3(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

// A script's value as the JSON a field loads from.
json asJson(const std::string& value) {
    // The order decides the type: fixed words, then a number, then a comma list, and text for what
    // is left. So "2" becomes 2.0, "1,2,3" an array, and "1,x" stays a string.
    if (value == "null") return nullptr;
    if (value == "true") return true;
    if (value == "false") return false;
    double n = 0;
    if (parseNumber(value, n)) return n;
    std::vector<double> parts;
    if (parseVector(value, parts)) return json(parts);
    return value;
}

bool asVec3(const std::string& value, glm::vec3& out, std::string& error) {
    std::vector<double> parts;
    if (!parseVector(value, parts) || parts.size() != 3) {
        error = "expected a vector x,y,z, got \"" + value + "\"";
        return false;
    }
    out = {static_cast<float>(parts[0]), static_cast<float>(parts[1]), static_cast<float>(parts[2])};
    return true;
}

// FIELD, FIELD[i] or FIELD.length.
struct FieldPick {
    std::string name;
    // -1 means no index was written. An index and length can be set together.
    int index = -1;
    bool length = false;
};

bool parseFieldPick(std::string text, FieldPick& pick, std::string& error) {
    // The suffix comes off before the brackets are looked for: "rows[1].length" first becomes
    // "rows[1]" with length set, then the name rows with index 1.
    if (text.size() > 7 && text.compare(text.size() - 7, 7, ".length") == 0) {
        pick.length = true;
        text.resize(text.size() - 7);
    }
    if (auto open = text.find('['); open != std::string::npos) {
        // In "rows[12]" open is 4 and the size 8, so this takes two characters from position 5,
        // "12". When the text ends in "[", size - open - 2 would wrap around, so the guard gives
        // an empty string instead.
        const std::string digits = open + 2 <= text.size() ? text.substr(open + 1, text.size() - open - 2) : "";
        int i = -1;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // from_chars accepts a minus sign, hence the separate test for i < 0.
        if (text.back() != ']' || digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || i < 0) {
            error = "expected FIELD[index] with a whole number from 0, got \"" + text + "\"";
            return false;
        }
        pick.index = i;
        text.resize(open);
    }
    pick.name = text;
    // An empty name, as in "[2]", fails without setting error; readField then fills in its general
    // message.
    return !pick.name.empty();
}

// The engine's own values of an object.
bool readEngine(GameObject& go, const std::string& type, const std::string& field, json& out, std::string& error) {
    // Any type other than Transform falls through to the GameObject fields, so the caller must let
    // only the two engine types in, as readField does with isEngineType.
    const engine::Transform& t = go.transform();
    if (type == "Transform") {
        if (field == "position") out = vec3(t.position());
        else if (field == "localPosition") out = vec3(t.localPosition());
        else if (field == "localScale") out = vec3(t.localScale());
        else if (field == "eulerAngles") out = vec3(t.eulerAngles());
        else if (field == "localEulerAngles") out = vec3(t.localEulerAngles());
        else {
            error = "expected a Transform field (position, localPosition, localScale, eulerAngles, "
                    "localEulerAngles), got \"" + field + "\"";
            return false;
        }
        return true;
    }
    if (field == "tag") out = go.tag();
    else if (field == "name") out = go.name();
    else if (field == "activeSelf") out = go.activeSelf();
    else if (field == "activeInHierarchy") out = go.activeInHierarchy();
    else {
        error = "expected a GameObject field (tag, name, activeSelf, activeInHierarchy), got \"" + field + "\"";
        return false;
    }
    return true;
}

bool isEngineType(const std::string& type) { return type == "Transform" || type == "GameObject"; }

// Tells two failures apart: a name the registry doesn't know, and a known type this object doesn't
// carry. Null comes with error set in both cases.
engine::Component* componentOf(GameObject& go, const std::string& type, std::string& error) {
    if (!engine::TypeRegistry::instance().find(type)) {
        error = "unknown type \"" + type + "\"";
        return nullptr;
    }
    engine::Component* comp = go.GetComponent(type);
    if (!comp) error = "no " + type + " on " + go.path();
    return comp;
}

// A reference written by a script: an object's path in the scene.
class ScriptLoadContext : public engine::LoadContext {
public:
    // Keeps references to both arguments, so the context must not outlive them; writeField makes a
    // new one for each load.
    ScriptLoadContext(engine::World& world, const ScriptHooks& hooks) : world_(world), hooks_(hooks) {}
    void error(const std::string& message) override {
        if (errors.empty()) errors = message;
    }
    // Runs the fix-up at once instead of queueing it, so an error it reports is already in errors
    // when writeField looks there.
    void defer(std::function<void(LoadContext&)> fixup) override { fixup(*this); }
    GameObject* resolveObject(const json& ref, std::string& err) override {
        if (!ref.is_string()) {
            err = "expected an object's path, got " + ref.dump();
            return nullptr;
        }
        return resolvePath(world_, ref.get<std::string>(), hooks_, err);
    }
    std::string errors;

private:
    engine::World& world_;
    const ScriptHooks& hooks_;
};

// The static values a script can read, by TYPE.NAME.
using StaticReader = std::function<json()>;
// Captures the handle by reference, not its current object, so each call sees what it points to at
// that moment and gives null when it holds nothing. The handle must live as long as the table.
template <typename T>
StaticReader instanceOf(const engine::Handle<T>& h) {
    return [&h]() -> json {
        if (const T* t = h.get()) return t->gameObject().path();
        return nullptr;
    };
}
// The variable itself is referenced, so a later change shows in the next read. Passing a temporary
// would leave the reader with a dangling reference.
template <typename T>
StaticReader valueOf(const T& v) {
    return [&v]() -> json { return v; };
}

// Built on the first call and then kept. A script can read a static only through an entry here,
// under its exact TYPE.NAME text; the map's order also sorts the names readStatic lists in its
// error.
const std::map<std::string, StaticReader, std::less<>>& statics() {
    using game::AdmobAdsManager;
    static const std::map<std::string, StaticReader, std::less<>> table = {
        {"AdClock.offset", [] { return json(game::AdClock::offset()); }},
        {"GameManager.instance", instanceOf(game::GameManager::instance)},
        {"Ui_Handler.instance", instanceOf(game::Ui_Handler::instance)},
        {"Ui_Handler.ModecheckPanal", valueOf(game::Ui_Handler::ModecheckPanal)},
        {"Ui_Handler.LevelSelectioncheckPanal", valueOf(game::Ui_Handler::LevelSelectioncheckPanal)},
        {"FlyingCarController.VehiclesIndex", valueOf(game::FlyingCarController::VehiclesIndex)},
        {"VehilcePlacedInCityScript.VehicleIndex", valueOf(game::VehilcePlacedInCityScript::VehicleIndex)},
        {"AdmobAdsManager.Instance", instanceOf(AdmobAdsManager::Instance)},
        {"AdmobAdsManager.isSmallBannerLoaded", valueOf(AdmobAdsManager::isSmallBannerLoaded)},
        {"AdmobAdsManager.isCustomSmallBannerLoaded", valueOf(AdmobAdsManager::isCustomSmallBannerLoaded)},
        {"AdmobAdsManager.isMediumBannerLoaded", valueOf(AdmobAdsManager::isMediumBannerLoaded)},
        {"AdmobAdsManager.rewardedforCitylevel", valueOf(AdmobAdsManager::rewardedforCitylevel)},
        {"AdmobAdsManager.rewardedforJunglelevel", valueOf(AdmobAdsManager::rewardedforJunglelevel)},
        {"AdmobAdsManager.rewardedforMegaRamplevel", valueOf(AdmobAdsManager::rewardedforMegaRamplevel)},
        {"AdmobAdsManager.rewardedforambulanceSelection", valueOf(AdmobAdsManager::rewardedforambulanceSelection)},
        {"AdmobAdsManager.rewardedforCarSelection", valueOf(AdmobAdsManager::rewardedforCarSelection)},
        {"AdmobAdsManager.rewardedForAmbulanceUnlock", valueOf(AdmobAdsManager::rewardedForAmbulanceUnlock)},
        {"AdmobAdsManager.rewardedforMegaRampMode", valueOf(AdmobAdsManager::rewardedforMegaRampMode)},
        {"AdmobAdsManager.rewardedforJungleMode", valueOf(AdmobAdsManager::rewardedforJungleMode)},
        {"AdmobAdsManager.forGetCoins", valueOf(AdmobAdsManager::forGetCoins)},
        {"AdmobAdsManager.forGet2XCoins", valueOf(AdmobAdsManager::forGet2XCoins)},
    };
    return table;
}

}  // namespace

// Works on a local v and moves it to out only at the end, so a failure leaves out untouched. The
// index is applied before length, so "Shop.rows[1].length" counts the entries of row 1. Engine
// vectors are arrays too: "Transform.position[1]" gives y.
bool readField(GameObject& go, const std::string& typeField, json& out, std::string& error) {
    std::string type, rest;
    if (!splitTypeMember(typeField, type, rest)) {
        error = "expected TYPE.FIELD, got \"" + typeField + "\"";
        return false;
    }
    FieldPick pick;
    if (!parseFieldPick(rest, pick, error)) {
        if (error.empty()) error = "expected TYPE.FIELD, got \"" + typeField + "\"";
        return false;
    }
    json v;
    if (isEngineType(type)) {
        if (!readEngine(go, type, pick.name, v, error)) return false;
    } else {
        engine::Component* comp = componentOf(go, type, error);
        if (!comp) return false;
        const engine::FieldInfo* f = nullptr;
        // The loop doesn't stop at a match, so if two fields share a name the last one in
        // allFields() is used. writeField searches the same way; if they differed, a script could
        // write one field and read another.
        for (const engine::FieldInfo* each : comp->type()->allFields())
            if (each->name == pick.name) f = each;
        if (!f) {
            error = "expected a field " + type + "." + pick.name + ", got none";
            return false;
        }
        v = f->read(comp);
    }
    if (pick.index >= 0) {
        if (!v.is_array()) {
            error = type + "." + pick.name + " is not a list (" + v.dump() + ")";
            return false;
        }
        if (static_cast<std::size_t>(pick.index) >= v.size()) {
            error = type + "." + pick.name + " has " + std::to_string(v.size()) + " entries, no [" +
                    std::to_string(pick.index) + "]";
            return false;
        }
        // nlohmann's assignment takes its argument by value, so the entry is copied before the
        // array holding it is replaced.
        v = v[static_cast<std::size_t>(pick.index)];
    }
    if (pick.length) {
        if (!v.is_array()) {
            error = "expected a list, got " + v.dump();
            return false;
        }
        v = v.size();
    }
    out = std::move(v);
    return true;
}

// Sets whole fields only: the member isn't run through parseFieldPick, so "prices[2]" would be
// looked up as a field of that literal name.
bool writeField(engine::World& world, const ScriptHooks& hooks, GameObject& go, const std::string& typeField,
                const std::string& value, std::string& error) {
    std::string type, field;
    if (!splitTypeMember(typeField, type, field)) {
        error = "expected TYPE.FIELD, got \"" + typeField + "\"";
        return false;
    }
    if (type == "Transform") {
        glm::vec3 v;
        if (!asVec3(value, v, error)) return false;
        engine::Transform& t = go.transform();
        if (field == "position") t.setPosition(v);
        else if (field == "localPosition") t.setLocalPosition(v);
        else if (field == "localScale") t.setLocalScale(v);
        else if (field == "eulerAngles") t.setEulerAngles(v);
        else if (field == "localEulerAngles") t.setLocalEulerAngles(v);
        else {
            error = "expected a Transform field (position, localPosition, localScale, eulerAngles, "
                    "localEulerAngles), got \"" + field + "\"";
            return false;
        }
        return true;
    }
    if (type == "GameObject") {
        // The text is used as it stands, without asJson, so "12" or "null" becomes a tag or name
        // of those characters.
        if (field == "tag") go.setTag(value);
        else if (field == "name") go.setName(value);
        else {
            error = "expected a GameObject field to set (tag, name; activate|deactivate for the rest), got \"" +
                    field + "\"";
            return false;
        }
        return true;
    }
    engine::Component* comp = componentOf(go, type, error);
    if (!comp) return false;
    const engine::FieldInfo* f = nullptr;
    for (const engine::FieldInfo* each : comp->type()->allFields())
        if (each->name == field) f = each;
    if (!f) {
        error = "expected a field " + type + "." + field + ", got none";
        return false;
    }
    // A reference field takes an object's path as text, not a number.
    const json v = f->remap && value != "null" ? json(value) : asJson(value);
    ScriptLoadContext ctx(world, hooks);
    // Trouble can show in the return value or through ctx.error, so both are tested; the message
    // kept in ctx is added at the end.
    if (!f->load(comp, v, ctx) || !ctx.errors.empty()) {
        error = "expected a value for " + type + "." + field + " (" + f->label + "), got \"" + value + "\"" +
                (ctx.errors.empty() ? "" : ": " + ctx.errors);
        return false;
    }
    return true;
}

bool readStatic(const std::string& typeName, json& out, std::string& error) {
    auto it = statics().find(typeName);
    if (it == statics().end()) {
        error = "expected a static value the session knows, got \"" + typeName + "\" (known:";
        for (const auto& [name, reader] : statics()) error += " " + name;
        error += ")";
        return false;
    }
    // The reader runs here, so out gets the value of this moment, not of when the table was built.
    out = it->second();
    return true;
}

// The JSON type of the value picks the comparison, not how want looks. A number 3 against "2.95"
// with tolerance 0.1 differs by 0.05 and matches; a string "3" must equal want exactly.
bool valueMatches(const json& value, const std::string& want, double tolerance, std::string& got) {
    got = value.is_string() ? value.get<std::string>() : value.dump();
    if (value.is_number()) {
        double w = 0;
        return parseNumber(want, w) && std::abs(value.get<double>() - w) <= tolerance;
    }
    if (value.is_array() && !value.empty() && value[0].is_number()) {
        std::string text;
        // Rebuilds got in the script's own "1,2,3" form. It is rounded by numberText, while the
        // comparison below uses the full values.
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? "," : "") + numberText(value[i].get<double>());
        got = text;
        std::vector<double> parts;
        if (!parseVector(want, parts) || parts.size() != value.size()) return false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!value[i].is_number() || std::abs(value[i].get<double>() - parts[i]) > tolerance) return false;
        return true;
    }
    return got == want;
}

// Ints are searched first, then floats, then texts, so a key present in several is read from the
// first. out is left alone when the key is absent.
bool prefAsText(const std::string& key, std::string& out) {
    const auto& d = engine::PlayerPrefs::store().data();
    if (auto it = d.ints.find(key); it != d.ints.end()) {
        out = std::to_string(it->second);
        return true;
    }
    if (auto it = d.floats.find(key); it != d.floats.end()) {
        out = numberText(it->second);
        return true;
    }
    if (auto it = d.texts.find(key); it != d.texts.end()) {
        out = it->second;
        return true;
    }
    return false;
}

bool prefMatches(const std::string& key, const std::string& want, std::string& got) {
    if (!prefAsText(key, got)) {
        got = "no such key";
        return false;
    }
    const auto& d = engine::PlayerPrefs::store().data();
    // A float is compared as a number because its text is rounded. The allowance grows with the
    // wanted value: 0.0001 for 0.5, and 2 for 20000. The test on ints keeps the order of
    // prefAsText, where an int under the same key comes first.
    if (auto it = d.floats.find(key); it != d.floats.end() && !d.ints.count(key)) {
        double w = 0;
        return parseNumber(want, w) && std::abs(w - it->second) <= 1e-4 * std::max(1.0, std::abs(w));
    }
    // Ints and texts must match exactly, so a stored int 5 isn't matched by "5.0".
    return got == want;
}

}  // namespace app
