// UI and render components read from scene files: a screen that loads and
// works, and bindings whose faults refuse the file naming what is wrong.
#include <gtest/gtest.h>

#include "engine/io/SceneFile.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIInput.h"
#include "ui_test_scene.h"

using namespace engine;
using namespace uitest;

namespace {

// The component that bindings in the scene text aim at. The loader finds it by type name and its
// operations by the names registered below. Take records its argument in taken, so a test can tell
// both that a click arrived and that the JSON string was turned into an int.
class UIBindingProbe : public Behaviour {
public:
    // Starts at -1, which no test passes in, so 5 after the tap can only come from Take.
    int taken = -1;
    void Take(int n) { taken = n; }
    void Go() {}
};

// The strings are what a binding's "operation" is matched against. A name left out here, such as
// "Fly", makes the load fail.
HR_REGISTER_TYPE(UIBindingProbe, [](auto& t) {
    t.op("Take", &UIBindingProbe::Take);
    t.op("Go", &UIBindingProbe::Go);
});

// A scene with a probe, a bare object and a button whose onClick is `binding`.
std::string sceneWith(const std::string& binding) {
    // The binding is pasted in as raw JSON between the brackets of onClick, so it must be one
    // complete object. Target and Bare are siblings of the canvas and are named by bindings
    // without a path, while the button is reached as Canvas/Play.
    return R"({"objects": [
        {"name": "Target", "components": [{"type": "UIBindingProbe"}]},
        {"name": "Bare"},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 2}}],
         "children": [
           {"name": "Play", "components": [
              {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
              {"type": "Image", "fields": {"sprite": "circle:#ffffff", "color": "#ffcc00"}},
              {"type": "Button", "fields": {"onClick": [)" +
           binding + R"(]}}]},
           {"name": "Bar", "components": [
              {"type": "RectTransform", "fields": {"anchoredPosition": [0, 200]}},
              {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}}]}
         ]}
    ]})";
}

}  // namespace

TEST(UISceneFile, AScreenReadFromAFileLaysOutAndItsButtonCallsItsBinding) {
    ScreenGuard screen;
    World world;
    SceneFileLoader loader(world);
    const LoadReport r = loader.loadSceneText(
        sceneWith(R"({"target": "Target", "component": "UIBindingProbe", "operation": "Take", "argument": "5"})"),
        "menu.json");
    // Stops the test on a failed load, because the lines below dereference what find returns
    // without a null check.
    ASSERT_TRUE(r.ok) << r.text();
    // Has to come before the lookups, which read the loaded objects from the world.
    world.commitStaged();

    GameObject& play = *world.find("Canvas/Play");
    EXPECT_EQ(play.GetComponent<Image>()->sprite->name(), "circle:#ffffff");
    EXPECT_EQ(world.find("Canvas/Bar")->GetComponent<Image>()->fillAmount(), 0.5f);
    EXPECT_TRUE(world.system<UIInput>().tap(play));
    EXPECT_EQ(world.find("Target")->GetComponent<UIBindingProbe>()->taken, 5);
}

TEST(UISceneFile, BindingFaultsRefuseTheFileNamingWhatIsWrong) {
    struct Case {
        const char* binding;
        const char* fault;
    };
    // Each fault is a fragment that the load report must contain. The cases cover the type, the
    // target's components, the operation, the argument's form and presence, a missing operation
    // and an unknown target.
    const Case cases[] = {
        {R"({"target": "Target", "component": "NoSuchType", "operation": "Go"})",
         "unknown component type \"NoSuchType\""},
        {R"({"target": "Bare", "component": "UIBindingProbe", "operation": "Go"})",
         "object \"Bare\" has no UIBindingProbe"},
        {R"({"target": "Target", "component": "UIBindingProbe", "operation": "Fly"})", "has no operation \"Fly\""},
        {R"({"target": "Target", "component": "UIBindingProbe", "operation": "Take", "argument": "abc"})",
         "UIBindingProbe.Take"},
        {R"({"target": "Target", "component": "UIBindingProbe", "operation": "Go", "argument": "1"})",
         "takes no argument"},
        {R"({"target": "Bare", "component": "GameObject", "operation": "SetActive", "argument": "maybe"})",
         "true or false"},
        {R"({"target": "Target", "component": "UIBindingProbe"})", "binding has no operation"},
        {R"({"target": "Nowhere", "component": "UIBindingProbe", "operation": "Go"})", "Nowhere"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps objects of an earlier load from resolving a later
        // binding.
        World world;
        SceneFileLoader loader(world);
        const LoadReport r = loader.loadSceneText(sceneWith(c.binding), "menu.json");
        EXPECT_FALSE(r.ok) << c.binding;
        // The report must also give the path of the object that holds the binding, not just the
        // fault.
        EXPECT_NE(r.text().find("Canvas/Play"), std::string::npos) << r.text();
        EXPECT_NE(r.text().find(c.fault), std::string::npos) << "wanted: " << c.fault << "\ngot: " << r.text();
    }
    // The counterpart to the "maybe" case: the same binding with "false" loads. "GameObject"
    // addresses the object itself, so Bare needs no component for it.
    World world;
    SceneFileLoader loader(world);
    EXPECT_TRUE(loader
                    .loadSceneText(sceneWith(R"({"target": "Bare", "component": "GameObject", "operation": "SetActive",
                                                 "argument": "false"})"),
                                   "menu.json")
                    .ok);
}
