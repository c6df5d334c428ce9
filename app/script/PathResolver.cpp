/*
 * Turns the object expressions of a script line into live objects of the world. resolvePath tells
 * the forms apart by prefix and takes anything without one as a hierarchy path; the @ forms go on
 * to firstOfType, or to fieldTarget when they contain a dot. Nothing here keeps state, so each
 * call searches the world afresh. Failure is a null result plus a message in `error`, which a
 * successful call leaves untouched.
 */
#include "app/script/PathResolver.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeInfo.h"

#include <charconv>

namespace app {

using engine::GameObject;

// Cuts at the first dot, so later dots stay in the member: "Shop.items.length" gives Shop and
// "items.length". An empty half on either side is refused, and both outputs then keep their old
// values.
bool splitTypeMember(const std::string& text, std::string& type, std::string& member) {
    const auto dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= text.size()) return false;
    type = text.substr(0, dot);
    member = text.substr(dot + 1);
    return true;
}

engine::Component* firstOfType(engine::World& world, const std::string& type, std::string& error) {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(type);
    if (!info) {
        error = "unknown type \"" + type + "\"";
        return nullptr;
    }
    engine::Component* c = world.findComponentOfType(*info, true);
    if (!c) error = "no live " + type;
    return c;
}

namespace {

GameObject* fieldTarget(engine::World& world, const std::string& form, std::string& error) {
    // TYPE.FIELD or TYPE.FIELD[i]
    std::string type, field;
    if (!splitTypeMember(form, type, field)) {
        error = "expected @TYPE.FIELD, got \"@" + form + "\"";
        return nullptr;
    }
    // -1 means no [i] was written; entry 0 is then used, and the message for a missing entry
    // differs.
    int index = -1;
    if (auto open = field.find('['); open != std::string::npos) {
        if (field.back() != ']') {
            error = "bad index in \"" + field + "\"";
            return nullptr;
        }
        // For "items[2]", open is 5 and the size 8, so one digit is taken from position 6. The
        // check for ']' above keeps this length from going below zero.
        const std::string digits = field.substr(open + 1, field.size() - open - 2);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // from_chars stops at the first character it can't use, so the end pointer is compared to
        // refuse "1x"; "[]" fails for want of a number and "-1" by its sign.
        if (ec != std::errc() || p != digits.data() + digits.size() || index < 0) {
            error = "bad index in \"" + field + "\"";
            return nullptr;
        }
        field = field.substr(0, open);
    }
    engine::Component* c = firstOfType(world, type, error);
    if (!c) return nullptr;
    const engine::FieldInfo* f = c->type()->findField(field);
    if (!f) {
        error = type + " has no field \"" + field + "\"";
        return nullptr;
    }
    if (!f->remap) {
        error = type + "." + field + " holds no references";
        return nullptr;
    }
    // Walk the references the field holds, in order, without changing them.
    std::vector<engine::Object*> targets;
    f->remap(c, [&targets](engine::Object* o) {
        targets.push_back(o);
        return o;
    });
    const std::size_t want = index < 0 ? 0 : static_cast<std::size_t>(index);
    if (want >= targets.size()) {
        error = type + "." + field + (index < 0 ? " is empty" : " has no entry " + std::to_string(index));
        return nullptr;
    }
    engine::Object* o = targets[want];
    // A reference to a component counts as its owning object; a null entry fails both casts and
    // ends in the message below.
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* comp = dynamic_cast<engine::Component*>(o)) return &comp->gameObject();
    error = type + "." + field + " refers to nothing";
    return nullptr;
}

}  // namespace

GameObject* resolvePath(engine::World& world, const std::string& path, const ScriptHooks& hooks, std::string& error) {
    GameObject* found = nullptr;
    // Prefixes are tested before the plain path, so a path that begins with one is not looked up
    // in the hierarchy.
    if (path.rfind("name:", 0) == 0) {
        const std::string name = path.substr(5);
        for (GameObject* go : world.objects())
            if (go->name() == name) return go;
        error = "no object named \"" + name + "\"";
        return nullptr;
    }
    if (path.rfind("tag:", 0) == 0) {
        found = world.findWithTag(path.substr(4));
        if (!found) error = "no active object tagged \"" + path.substr(4) + "\"";
        return found;
    }
    if (path.rfind("bound:", 0) == 0) {
        std::string type, op;
        if (!splitTypeMember(path.substr(6), type, op)) {
            error = "expected bound:TYPE.OPERATION, got \"" + path + "\"";
            return nullptr;
        }
        if (hooks.findBound) found = hooks.findBound(type, op);
        if (!found) error = "no active button bound to " + type + "." + op;
        return found;
    }
    if (!path.empty() && path[0] == '@') {
        const std::string form = path.substr(1);
        if (form.find('.') != std::string::npos) return fieldTarget(world, form, error);
        engine::Component* c = firstOfType(world, form, error);
        return c ? &c->gameObject() : nullptr;
    }
    found = world.findIncludingInactive(path);
    if (!found) error = "no object at \"" + path + "\"";
    return found;
}

}  // namespace app
