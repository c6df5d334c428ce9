/*
 * Loads, checks and calls the bindings that tie UI events to operations on objects. Loading fills
 * the record and defers checkBinding until the target can be resolved. invokeBinding looks up the
 * target, component and operation anew at each call, since the object may have changed after
 * loading. The component name "GameObject" takes its own branch in both the check and the call,
 * because SetActive belongs to the object and not to a component.
 */
#include "engine/ui/UIBinding.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Loading, saving and remapping below go through this record's type info, so a new field needs an
// entry here to take part in them.
HR_REGISTER_RECORD(UIBinding, [](auto& t) {
    t.field("target", &UIBinding::target);
    t.field("component", &UIBinding::component);
    t.field("operation", &UIBinding::operation);
    t.field("argument", &UIBinding::argument);
});

namespace {

constexpr std::string_view kObjectItself = "GameObject";

// Matching is exact, so "True" is refused; on failure `out` keeps its value.
bool readBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

std::string FieldCodec<UIBinding, void>::label() { return "a binding {target, component, operation, argument}"; }

bool FieldCodec<UIBinding, void>::load(UIBinding& out, const json& v, LoadContext& ctx) {
    if (!loadRecordFields(typeInfoOf<UIBinding>(), &out, v, ctx)) return false;
    // This needs no target, so it is refused at once and no deferred check is queued.
    if (out.operation.empty()) {
        ctx.error("binding has no operation");
        return false;
    }
    // Checked once every object of the file exists and the target is resolved.
    UIBinding* binding = &out;
    // The deferred check holds a pointer to the caller's binding, so that binding must stay alive
    // at the same address until the check has run.
    ctx.defer([binding](LoadContext& c) {
        const GameObject* target = binding->target.get();
        if (!target) return;  // an unresolved target reports itself
        std::string error;
        if (!checkBinding(*target, *binding, error)) c.error(error);
    });
    return true;
}

json FieldCodec<UIBinding, void>::save(const UIBinding& v) { return saveRecordFields(typeInfoOf<UIBinding>(), &v); }

void FieldCodec<UIBinding, void>::remap(UIBinding& v, const RefRemap& map) {
    remapRecordFields(typeInfoOf<UIBinding>(), &v, map);
}

// The checks go from type to component to operation to argument, each relying on the one before,
// so `error` describes the first that fails. On success `error` is left untouched.
bool checkBinding(const GameObject& target, const UIBinding& b, std::string& error) {
    if (b.component == kObjectItself) {
        bool on = false;
        if (b.operation != "SetActive") {
            error = "GameObject has no operation \"" + b.operation + "\" (only SetActive)";
            return false;
        }
        if (!readBool(b.argument, on)) {
            error = "GameObject.SetActive takes true or false, got \"" + b.argument + "\"";
            return false;
        }
        return true;
    }
    const TypeInfo* type = TypeRegistry::instance().find(b.component);
    // A registered name that isn't a component type gets the same error as an unknown one.
    if (!type || !type->isComponent) {
        error = "unknown component type \"" + b.component + "\"";
        return false;
    }
    const Component* c = target.GetComponent(*type);
    if (!c) {
        error = "object \"" + target.path() + "\" has no " + b.component;
        return false;
    }
    // The operation is sought on the found component's own type, as invokeBinding does, so check
    // and call look in the same place.
    const OpInfo* op = c->type()->findOp(b.operation);
    if (!op) {
        error = b.component + " has no operation \"" + b.operation + "\"";
        return false;
    }
    if (op->arg == ArgKind::None) {
        // An unwanted argument fails the check, whereas invokeBinding drops it and calls the
        // operation without one.
        if (!b.argument.empty()) {
            error = b.component + "." + b.operation + " takes no argument, got \"" + b.argument + "\"";
            return false;
        }
        return true;
    }
    std::string why;
    // Parsing serves only as a test here: invokeBinding passes the argument on as text.
    if (!parseOpArg(op->arg, b.argument, why)) {
        error = b.component + "." + b.operation + ": " + why;
        return false;
    }
    return true;
}

bool invokeBinding(const UIBinding& b, std::string_view where) {
    GameObject* target = b.target.get();
    if (!target) {
        Log::warningf("{}: {}.{} skipped: its target object is gone", where, b.component, b.operation);
        return false;
    }
    if (b.component == kObjectItself) {
        std::string error;
        // After this check the argument is one of "true", "1", "false" or "0", so comparing with
        // the first two is enough to decide below.
        if (!checkBinding(*target, b, error)) {
            Log::warningf("{}: skipped: {}", where, error);
            return false;
        }
        target->SetActive(b.argument == "true" || b.argument == "1");
        return true;
    }
    const TypeInfo* type = TypeRegistry::instance().find(b.component);
    // An unknown type name ends in the same null component as a missing one, so one log line
    // covers both.
    Component* c = type ? target->GetComponent(*type) : nullptr;
    if (!c) {
        Log::warningf("{}: {}.{} skipped: object \"{}\" has no {}", where, b.component, b.operation, target->path(),
                      b.component);
        return false;
    }
    const OpInfo* op = c->type() ? c->type()->findOp(b.operation) : nullptr;
    // A missing operation takes the path without an argument as well, because callOperation does
    // the logging; testing `op` first also keeps op->arg off a null pointer.
    if (!op || op->arg == ArgKind::None) return c->callOperation(b.operation);  // logs when missing
    return c->callOperation(b.operation, b.argument);
}

void invokeBindings(const std::vector<UIBinding>& bindings, std::string_view where) {
    // A call may change the list (a binding that rewires the button): walk a copy.
    const std::vector<UIBinding> calls = bindings;
    // The index goes into the log name: the third binding of "Menu" is reported as "Menu[2]".
    for (std::size_t i = 0; i < calls.size(); ++i) invokeBinding(calls[i], fmt::format("{}[{}]", where, i));
}

}  // namespace engine
