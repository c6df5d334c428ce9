/*
 * Turns the path forms a script may write into objects of the world. resolvePath and countMatching
 * test for the prefixes tag:, name:, bound: and @ and treat the rest as a hierarchy path; the
 * first returns one object, the second a number. Both get bound: controls from boundControls, and
 * resolvePath hands @ forms to firstOfType or, with a dot, to fieldTarget. Failure comes back as
 * null or -1 with the reason in error. Nothing is kept between calls, so each one searches the
 * world afresh.
 */
#include "app/script/PathResolver.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "packages/touch/TouchButton.h"

#include <algorithm>

#include <charconv>

namespace app {

using engine::GameObject;

bool splitTypeMember(const std::string& text, std::string& type, std::string& member) {
    const auto dot = text.find('.');
    // Splits at the first dot, so "A.b.c" gives "A" and "b.c". A dot at either end is refused,
    // since one half would be empty; the outputs are then left untouched.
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
    // The flag admits inactive components, so the wider search runs only after the active one
    // finds nothing.
    engine::Component* c = world.findComponentOfType(*info, false);
    if (!c) c = world.findComponentOfType(*info, true);
    if (!c) error = "no live " + type;
    return c;
}

namespace {

bool bindsTo(const std::vector<engine::UIBinding>& list, const std::string& type, const std::string& op) {
    for (const auto& b : list)
        if (b.component == type && b.operation == op) return true;
    return false;
}

// The buttons and touch buttons bound to TYPE.OP, the active ones first.
std::vector<GameObject*> boundControls(engine::World& world, const std::string& type, const std::string& op) {
    std::vector<GameObject*> active, inactive;
    // An object can match twice, as with a Button and a TouchButton on it; listing it once keeps
    // the size of the result a count of objects.
    auto add = [&](engine::Component& c) {
        GameObject* go = &c.gameObject();
        if (std::find(active.begin(), active.end(), go) != active.end() ||
            std::find(inactive.begin(), inactive.end(), go) != inactive.end())
            return;
        (c.isActiveAndEnabled() ? active : inactive).push_back(go);
    };
    for (engine::Button* b : world.findObjectsOfType<engine::Button>(true))
        if (bindsTo(b->onClick, type, op) || bindsTo(b->onPress, type, op) || bindsTo(b->onRelease, type, op)) add(*b);
    for (packages::TouchButton* t : world.findObjectsOfType<packages::TouchButton>(true))
        if (bindsTo(t->onPress, type, op) || bindsTo(t->onRelease, type, op)) add(*t);
    // Active ones lead, so the front() taken by resolvePath is an inactive control only when no
    // active one is bound.
    active.insert(active.end(), inactive.begin(), inactive.end());
    return active;
}

GameObject* fieldTarget(engine::World& world, const std::string& form, std::string& error) {
    // TYPE.FIELD or TYPE.FIELD[i]
    std::string type, field;
    if (!splitTypeMember(form, type, field)) {
        error = "expected @TYPE.FIELD, got \"@" + form + "\"";
        return nullptr;
    }
    // -1 means no index was written: the first reference is then taken, and an empty field gets
    // its own message.
    int index = -1;
    if (auto open = field.find('['); open != std::string::npos) {
        if (field.back() != ']') {
            error = "bad index in \"" + field + "\"";
            return nullptr;
        }
        // Drops the brackets: in "points[2]", open is 6 and the size 9, so substr(7, 1) gives "2".
        // "points[]" leaves no digits and fails the parse below.
        const std::string digits = field.substr(open + 1, field.size() - open - 2);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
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
    // Handing back the same pointer leaves the field as it was, so remap serves here as a plain
    // visitor.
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
    // A null reference fails both casts and reaches the error at the end; a component stands for
    // the object that carries it.
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* comp = dynamic_cast<engine::Component*>(o)) return &comp->gameObject();
    error = type + "." + field + " refers to nothing";
    return nullptr;
}

}  // namespace

// Zero is a valid answer, so -1 alone marks a form that cannot be counted, and callers must test
// for it before comparing.
int countMatching(engine::World& world, const std::string& path, std::string& error) {
    int n = 0;
    if (path.rfind("tag:", 0) == 0) {
        // Activity is tested for this form alone; the loops for name:, @TYPE and plain paths count
        // whatever world.objects() lists.
        for (GameObject* go : world.objects())
            if (go->activeInHierarchy() && go->CompareTag(path.substr(4))) ++n;
        return n;
    }
    if (path.rfind("name:", 0) == 0) {
        for (GameObject* go : world.objects())
            if (go->name() == path.substr(5)) ++n;
        return n;
    }
    if (path.rfind("bound:", 0) == 0) {
        std::string type, op;
        if (!splitTypeMember(path.substr(6), type, op)) {
            error = "expected bound:TYPE.OPERATION, got \"" + path + "\"";
            return -1;
        }
        return static_cast<int>(boundControls(world, type, op).size());
    }
    if (!path.empty() && path[0] == '@') {
        const std::string type = path.substr(1);
        if (type.find('.') != std::string::npos) {
            error = "a count of @TYPE, not of a field (\"" + path + "\")";
            return -1;
        }
        // Checked first so that a misspelt type is an error instead of a count of 0.
        if (!engine::TypeRegistry::instance().find(type)) {
            error = "unknown type \"" + type + "\"";
            return -1;
        }
        for (GameObject* go : world.objects())
            if (go->GetComponent(type)) ++n;
        return n;
    }
    for (GameObject* go : world.objects())
        if (go->path() == path) ++n;
    return n;
}

GameObject* resolvePath(engine::World& world, const std::string& path, const ScriptHooks& hooks, std::string& error) {
    (void)hooks;  // every form is found in the world itself
    GameObject* found = nullptr;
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
        const std::vector<GameObject*> bound = boundControls(world, type, op);
        if (bound.empty()) error = "no button bound to " + type + "." + op;
        return bound.empty() ? nullptr : bound.front();
    }
    if (!path.empty() && path[0] == '@') {
        const std::string form = path.substr(1);
        // The dot alone decides between a reference field and a bare type: "@Door.target" goes to
        // fieldTarget, "@Door" to firstOfType.
        if (form.find('.') != std::string::npos) return fieldTarget(world, form, error);
        engine::Component* c = firstOfType(world, form, error);
        return c ? &c->gameObject() : nullptr;
    }
    found = world.findIncludingInactive(path);
    if (!found) error = "no object at \"" + path + "\"";
    return found;
}

}  // namespace app
