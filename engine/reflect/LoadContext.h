#pragma once
// What a field needs while a scene file or template is read: a place to
// report faults (the context adds file, object path and field) and a way to
// resolve references once every object of the file exists.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

class GameObject;

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Reports a fault at the current location.
    virtual void error(const std::string& message) = 0;
    // Runs `fixup` after every object of the file exists, at the current location.
    virtual void defer(std::function<void(LoadContext&)> fixup) = 0;
    // Resolves a reference: a path "A/B/C" in the scene, or {"template": "Name"}.
    // Returns null with `error` set when it resolves to nothing.
    virtual GameObject* resolveObject(const nlohmann::json& ref, std::string& error) = 0;
};

// Adds a step ("field", "[2]") to every message of an outer context.
class PrefixedContext : public LoadContext {
public:
    PrefixedContext(LoadContext& outer, std::string prefix) : outer_(outer), prefix_(std::move(prefix)) {}
    void error(const std::string& message) override { outer_.error(prefix_ + ": " + message); }
    void defer(std::function<void(LoadContext&)> fixup) override {
        outer_.defer([fixup = std::move(fixup), prefix = prefix_](LoadContext& c) {
            PrefixedContext inner(c, prefix);
            fixup(inner);
        });
    }
    GameObject* resolveObject(const nlohmann::json& ref, std::string& err) override {
        return outer_.resolveObject(ref, err);
    }

private:
    LoadContext& outer_;
    std::string prefix_;
};

// A context that only collects messages; references resolve to nothing.
class SimpleLoadContext : public LoadContext {
public:
    std::vector<std::string> errors;
    void error(const std::string& message) override { errors.push_back(message); }
    void defer(std::function<void(LoadContext&)> fixup) override { fixup(*this); }
    GameObject* resolveObject(const nlohmann::json&, std::string& err) override {
        err = "references cannot be resolved here";
        return nullptr;
    }
};

}  // namespace engine
