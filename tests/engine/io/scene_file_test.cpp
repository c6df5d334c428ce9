// Scene files and templates: what a file builds, template instances with
// overrides, references, and the faults a broken file is refused with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"
#include "engine/reflect/Reflect.h"
#include "../../support/test_temp_dir.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };
// The pointer is never used; its type alone picks this overload for Mood. The table is built once,
// and its numbers must match the enumerators, Calm 0 and Angry 1, since the files give the names.
inline const EnumTable& hrEnumTable(Mood*) {
    static const EnumTable table{{"Calm", 0}, {"Angry", 1}};
    return table;
}

// A plain record, used as the element of Crane's route. It is registered as a record and not as a
// component, so naming it as a component's type in a file is a fault that one of the cases below
// expects.
struct Stop {
    glm::vec3 at{0.0f};
    float wait = 0.0f;
    // A reference inside a list element, so that resolving has to reach into records and not just
    // a component's own fields.
    Handle<GameObject> marker;
};
HR_REGISTER_RECORD(Stop, [](auto& t) {
    t.field("at", &Stop::at);
    t.field("wait", &Stop::wait);
    t.field("marker", &Stop::marker);
});

// The small component that references look for: tests ask for it by name on an object, and expect
// a fault where an object has none.
class Hook : public Behaviour {
public:
    float weight = 0.0f;
    Handle<GameObject> owner;
};
HR_REGISTER_TYPE(Hook, [](auto& t) {
    t.field("weight", &Hook::weight);
    t.field("owner", &Hook::owner);
});

// Carries a field of each kind the scene tests set: numbers, a flag, text, vectors, a rotation, an
// enum, a list of numbers, a list of records, and handles to objects, a transform and components.
// The defaults matter, because tests tell a field that was set from one left alone by them, as
// with count staying 0 on A2.
class Crane : public Behaviour {
public:
    int count = 0;
    float speed = 0.0f;
    double reach = 0.0;
    bool loop = false;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 tint{0.0f};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
    Mood mood = Mood::Calm;
    std::vector<int> ids;
    std::vector<Stop> route;
    Handle<GameObject> target;
    Handle<Transform> anchor;
    Handle<Hook> hook;
    Handle<Crane> peer;
    // The same type as `target`, but files also fill it with {"template": ...}, which yields a
    // template asset instead of an object of the scene.
    Handle<GameObject> prefab;
    // Lift and Raise do nothing; they exist for their signatures, one without an argument and one
    // with an integer, which the operation checks compare with the text of a call.
    void Lift() {}
    void Raise(int) {}
};
HR_REGISTER_TYPE(Crane, [](auto& t) {
    // The quoted names are what files and fault messages use. A field left out here would be
    // reported as unknown even though the class has it.
    t.field("count", &Crane::count);
    t.field("speed", &Crane::speed);
    t.field("reach", &Crane::reach);
    t.field("loop", &Crane::loop);
    t.field("label", &Crane::label);
    t.field("size", &Crane::size);
    t.field("offset", &Crane::offset);
    t.field("tint", &Crane::tint);
    t.field("facing", &Crane::facing);
    t.field("mood", &Crane::mood);
    t.field("ids", &Crane::ids);
    t.field("route", &Crane::route);
    t.field("target", &Crane::target);
    t.field("anchor", &Crane::anchor);
    t.field("hook", &Crane::hook);
    t.field("peer", &Crane::peer);
    t.field("prefab", &Crane::prefab);
    t.op("Lift", &Crane::Lift);
    t.op("Raise", &Crane::Raise);
});

// Makes the parent folders first, because an output stream doesn't create them. The stream is a
// temporary, so the text is flushed and the file closed before the function returns.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A content folder with the templates the cases below use.
struct SceneFileTest : ::testing::Test {
    // The order of these three members matters: the loader is built from the world and the
    // folder's path, so both must exist before it, and they are destroyed after it.
    TestTempDir dir;
    World world;
    SceneFileLoader loader{world, dir.path()};

    // Writes good and broken templates side by side before each test. A broken one does no harm to
    // a test that doesn't name it, since the loader reads a template when something asks for it.
    void SetUp() override {
        const auto t = dir.path() / "templates";
        // Paths in a template start below its root, so "Door/Left" is a grandchild, while "" and
        // "." both mean the root itself. The two spellings are used in different fields so that
        // both get tested.
        writeFile(t / "Ambulance.json", R"({
            "name": "Ambulance", "tag": "Vehicle",
            "components": [{"type": "Crane", "fields": {"target": "Door/Left", "anchor": ""}}],
            "children": [{"name": "Door", "children": [
                {"name": "Left", "components": [{"type": "Hook", "fields": {"weight": 1, "owner": "."}}]},
                {"name": "Right"}]}]
        })");
        // A template holding an instance of another, with a reference into it.
        writeFile(t / "Fleet.json", R"({
            "name": "Fleet",
            "components": [{"type": "Crane", "fields": {"target": "Ambulance/Door/Left"}}],
            "children": [{"template": "Ambulance"}]
        })");
        // The shortest cycle, a template that has itself as a child. CycA and CycB make the same
        // mistake through one more step.
        writeFile(t / "Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
        writeFile(t / "CycA.json", R"({"name": "CycA", "children": [{"template": "CycB"}]})");
        writeFile(t / "CycB.json", R"({"name": "CycB", "children": [{"template": "CycA"}]})");
        // The value of "tag" is absent on the second line, so the fault can be checked for its
        // line number as well as its file.
        writeFile(t / "Broken.json", "{\"name\": \"Broken\",\n \"tag\": }");
        // The file name and the root's name disagree, which is refused: templates are looked up by
        // file name.
        writeFile(t / "Misnamed.json", R"({"name": "Other"})");
        // A template in a subfolder is asked for as "Props/Tree", but its root carries just the
        // last part, "Tree".
        writeFile(t / "Props" / "Tree.json", R"({"name": "Tree", "children": [{"name": "Leaves"}]})");
        // A spawner of its own kind refers to itself; that is no cycle.
        writeFile(
            t / "Spawner.json",
            R"({"name": "Spawner", "components": [{"type": "Crane", "fields": {"prefab": {"template": "Spawner"}}}]})");
    }

    // Loads and commits; fails the test with every fault when refused.
    LoadReport loadOk(const std::string& text) {
        // A refused load is recorded with EXPECT, so the test goes on and the commit still runs. A
        // later lookup of an object that was never built then ends the test by throwing.
        LoadReport r = loader.loadSceneText(text, "scene.json");
        EXPECT_TRUE(r.ok) << r.text();
        world.commitStaged();
        return r;
    }
    // Finds an object by path, inactive ones too, because several tests switch objects off in the
    // file. It throws when there is none, so a caller never gets a reference made from null. An
    // ASSERT can't do this job: it returns without a value, and this function has to return a
    // reference.
    GameObject& object(std::string_view path) {
        GameObject* go = world.findIncludingInactive(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) throw std::runtime_error("missing " + std::string(path));
        return *go;
    }
};

}  // namespace

// Sets nearly every key once and reads each back. Crane refers to Marker, which comes later in the
// file, so references can only be resolved after all objects have been built.
TEST_F(SceneFileTest, BuildsObjectsChildrenComponentsAndEveryKindOfField) {
    const LoadReport r = loader.loadSceneText(R"(
        // Comments are allowed.
        {
          "objects": [
            {"name": "Yard", "tag": "Site", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "children": [
               {"name": "Crane", "active": false, "components": [
                 {"type": "Crane", "enabled": false, "fields": {
                    "count": 4, "speed": 2.5, "reach": 7.25, "loop": true, "label": "big",
                    "size": [1, 2], "offset": [0, 1, 0], "tint": "#ff000080", "facing": [0, 180, 0],
                    "mood": "Angry", "ids": [3, 1, 2],
                    "route": [{"at": [1, 0, 0], "wait": 0.5, "marker": "Yard/Marker"},
                              {"at": [2, 0, 0], "marker": null}],
                    "target": "Yard/Marker", "anchor": "Yard",
                    "hook": {"path": "Yard/Marker", "component": "Hook"},
                    "peer": "Yard/Crane",
                    "prefab": {"template": "Bucket"}}}]},
               {"name": "Marker", "components": [{"type": "Hook", "fields": {"weight": 3}}]}
             ]},
            {"name": "Empty"}
          ],
          "templates": {
            "Bucket": {"components": [{"type": "Hook", "fields": {"owner": ""}}], "children": [{"name": "Rim"}]}
          }
        })",
                                              "scene.json");
    ASSERT_TRUE(r.ok) << r.text();
    // Two roots, Yard and Empty. The file's own template is reported separately and isn't counted
    // here.
    ASSERT_EQ(r.roots.size(), 2u);
    EXPECT_EQ(world.objectCount(), 0u) << "staged objects join the scene only when committed";
    world.commitStaged();

    GameObject& yard = object("Yard");
    EXPECT_EQ(yard.tag(), "Site");
    EXPECT_EQ(yard.layer(), 3);
    EXPECT_EQ(yard.transform().localPosition(), glm::vec3(1, 2, 3));
    // Angles are compared with a tolerance, while the position and scale are whole numbers that
    // must come back exactly.
    EXPECT_NEAR(yard.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(yard.transform().localScale(), glm::vec3(2));
    // Empty gives only a name, so it shows the defaults: the tag "Untagged" and being active.
    EXPECT_EQ(object("Empty").tag(), "Untagged");
    EXPECT_TRUE(object("Empty").activeInHierarchy());

    GameObject& craneObject = object("Yard/Crane");
    GameObject& marker = object("Yard/Marker");
    // The object and its component are switched off separately, by "active" and "enabled". Neither
    // keeps the fields from being filled in.
    EXPECT_FALSE(craneObject.activeSelf());
    auto* crane = craneObject.GetComponent<Crane>();
    ASSERT_NE(crane, nullptr);
    EXPECT_FALSE(crane->enabled());
    EXPECT_EQ(crane->count, 4);
    EXPECT_FLOAT_EQ(crane->speed, 2.5f);
    EXPECT_DOUBLE_EQ(crane->reach, 7.25);
    EXPECT_TRUE(crane->loop);
    EXPECT_EQ(crane->label, "big");
    EXPECT_EQ(crane->size, glm::vec2(1, 2));
    EXPECT_EQ(crane->offset, glm::vec3(0, 1, 0));
    // The fourth pair of hex digits is the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(crane->tint.w, 128.0f / 255.0f, 1e-6f);
    // The file gives angles in degrees, and the field holds a quaternion, so the value is turned
    // back into angles to compare it.
    EXPECT_NEAR(eulerFromQuat(crane->facing).y, 180.0f, 1e-3f);
    EXPECT_EQ(crane->mood, Mood::Angry);
    EXPECT_EQ(crane->ids, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(crane->route.size(), 2u);
    EXPECT_EQ(crane->route[0].at, glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(crane->route[0].wait, 0.5f);
    EXPECT_EQ(crane->route[0].marker.get(), &marker);
    // null in the file leaves the handle empty and is no fault, unlike a path that leads nowhere.
    EXPECT_FALSE(crane->route[1].marker);

    EXPECT_EQ(crane->target.get(), &marker);
    // The same kind of path fills handles of different types. For a Transform it gives the named
    // object's transform, and for a component type it gives that component on the object.
    EXPECT_EQ(crane->anchor.get(), &yard.transform());
    // The long form names the component along with the path. The short form on `peer` leaves it to
    // the field's type.
    EXPECT_EQ(crane->hook.get(), marker.GetComponent<Hook>());
    // Crane refers to itself while inactive, so resolving a path must not skip objects that are
    // switched off.
    EXPECT_EQ(crane->peer.get(), crane);
    EXPECT_FLOAT_EQ(marker.GetComponent<Hook>()->weight, 3.0f);

    // The file's own template is a template asset; its reference "" is its root.
    ASSERT_TRUE(crane->prefab);
    GameObject& bucket = *crane->prefab;
    EXPECT_TRUE(bucket.isTemplate());
    EXPECT_EQ(bucket.name(), "Bucket");
    EXPECT_EQ(bucket.GetComponent<Hook>()->owner.get(), &bucket);
    ASSERT_EQ(r.localTemplates.size(), 1u);
    EXPECT_EQ(r.localTemplates[0].get(), &bucket);
}

// Two copies of one template, one changed and one not, and a template that holds a third.
// Comparing A1 with A2 and with the asset shows that an override, or a reference, doesn't leak
// from one copy into another.
TEST_F(SceneFileTest, InstancesCopyTheTemplateApplyOverridesAndRemapInnerReferences) {
    loadOk(R"({"objects": [
        {"template": "Ambulance", "name": "A1", "position": [5, 0, 0],
         "components": [{"type": "Hook", "fields": {"weight": 9}}],
         "children": [{"name": "Siren"}],
         "overrides": [
           {"path": "Door/Left", "active": false, "tag": "Door", "components": [{"type": "Hook", "fields": {"weight": 4}}]},
           {"path": "Door/Right", "components": [{"type": "Crane", "add": true, "fields": {"target": "A2"}}]},
           {"path": "", "components": [{"type": "Crane", "fields": {"count": 2}}]}
         ]},
        {"template": "Ambulance", "name": "A2"},
        {"template": "Fleet"}
    ]})");

    GameObject& a1 = object("A1");
    GameObject& a2 = object("A2");
    // The tag comes from the template because the instance gives none, whereas the name and
    // position given on the instance win.
    EXPECT_EQ(a1.tag(), "Vehicle");
    EXPECT_EQ(a1.transform().localPosition(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(a1.activeInHierarchy());
    EXPECT_FALSE(a1.isTemplate());

    // References inside the template point into each copy.
    auto* crane1 = a1.GetComponent<Crane>();
    auto* crane2 = a2.GetComponent<Crane>();
    // The file says "Door/Left" once, in the template. Each copy must end up with its own Left, or
    // a change made through A1's crane would reach the template or A2.
    EXPECT_EQ(crane1->target.get(), &object("A1/Door/Left"));
    EXPECT_EQ(crane2->target.get(), &object("A2/Door/Left"));
    EXPECT_EQ(crane1->anchor.get(), &a1.transform());
    EXPECT_EQ(object("A1/Door/Left").GetComponent<Hook>()->owner.get(), &a1) << "\".\" is the template's root";

    // Overrides change only their instance.
    GameObject& left1 = object("A1/Door/Left");
    EXPECT_FALSE(left1.activeSelf());
    EXPECT_EQ(left1.tag(), "Door");
    EXPECT_FLOAT_EQ(left1.GetComponent<Hook>()->weight, 4.0f);
    EXPECT_EQ(crane1->count, 2);
    // A2 keeps the default 0, since only A1's override with the empty path, which is its root,
    // sets the count to 2.
    EXPECT_EQ(crane2->count, 0);
    EXPECT_TRUE(object("A2/Door/Left").activeSelf());
    EXPECT_FLOAT_EQ(object("A2/Door/Left").GetComponent<Hook>()->weight, 1.0f);
    // An added component; its scene reference starts at a scene root.
    auto* added = object("A1/Door/Right").GetComponent<Crane>();
    ASSERT_NE(added, nullptr);
    // A2 stands after A1 in the file, so a reference written in an override also waits until all
    // objects exist.
    EXPECT_EQ(added->target.get(), &a2);
    // The crane added to A1's Right must not appear on A2's, which was copied from the same
    // template.
    EXPECT_EQ(object("A2/Door/Right").GetComponent<Crane>(), nullptr);
    // Components and children given on the instance.
    EXPECT_FLOAT_EQ(a1.GetComponent<Hook>()->weight, 9.0f);
    EXPECT_NE(world.findIncludingInactive("A1/Siren"), nullptr);

    // A template inside a template.
    GameObject& fleet = object("Fleet");
    // Fleet's path runs through the instance inside it. Copying has to remap it across both
    // levels, and the inner Ambulance keeps its own reference to the same object.
    EXPECT_EQ(fleet.GetComponent<Crane>()->target.get(), &object("Fleet/Ambulance/Door/Left"));
    EXPECT_EQ(object("Fleet/Ambulance").GetComponent<Crane>()->target.get(), &object("Fleet/Ambulance/Door/Left"));

    // The template asset itself is untouched, never active and kept by name.
    GameObject* asset = world.findTemplate("Ambulance");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->isTemplate());
    EXPECT_FALSE(asset->activeInHierarchy());
    // Asked through the asset's transform with a path below its root, because the asset isn't part
    // of the scene and a scene lookup would find a copy.
    GameObject* assetLeft = &asset->transform().Find("Door/Left")->gameObject();
    EXPECT_TRUE(assetLeft->activeSelf());
    EXPECT_FLOAT_EQ(assetLeft->GetComponent<Hook>()->weight, 1.0f);
    EXPECT_EQ(asset->GetComponent<Crane>()->target.get(), assetLeft);
    // The same pointer must come back, otherwise handles to the asset held by different components
    // would refer to different objects.
    EXPECT_EQ(loader.loadTemplate("Ambulance"), asset) << "built once, then taken from the world";
}

TEST_F(SceneFileTest, TemplatesInSubfoldersAndTemplatesReferringToThemselves) {
    loadOk(R"({"objects": [{"template": "Props/Tree", "position": [0, 0, 4]}, {"template": "Spawner"}]})");
    EXPECT_NE(world.find("Tree/Leaves"), nullptr) << "the root is named after its file";

    GameObject* asset = loader.loadTemplate("Spawner");
    ASSERT_NE(asset, nullptr);
    // The reference is made while its own template is still being built. It only needs the root,
    // so it resolves to the asset instead of counting as a cycle, as a child instance would.
    EXPECT_EQ(asset->GetComponent<Crane>()->prefab.get(), asset);
    GameObject& copy = object("Spawner");
    EXPECT_EQ(copy.GetComponent<Crane>()->prefab.get(), &copy) << "a copy's reference to its own root is remapped";
}

TEST_F(SceneFileTest, APathWithSeveralMatchesTakesTheFirstInFileOrder) {
    loadOk(R"({"objects": [
        {"name": "Box", "children": [{"name": "Lid"}]},
        {"name": "Box", "children": [{"name": "Lid"}, {"name": "Hinge"}]},
        {"name": "User", "components": [{"type": "Crane", "fields": {"target": "Box/Lid", "anchor": "Box/Hinge", "prefab": "Box"}}]}
    ]})");
    // Roots keep the order of the file: two objects named Box, then User. They are taken by index
    // here because a path can't tell the two apart.
    const auto& roots = world.roots();
    ASSERT_EQ(roots.size(), 3u);
    auto* crane = roots[2]->GetComponent<Crane>();
    EXPECT_EQ(crane->target.get(), &roots[0]->transform().GetChild(0)->gameObject());
    EXPECT_EQ(crane->prefab.get(), roots[0]);
    // The first Box has no Hinge, so the search goes on to the second. Stopping at the first
    // object with the right first name would leave "Box/Hinge" unresolved.
    EXPECT_EQ(crane->anchor.get(), roots[1]->transform().GetChild(1)) << "the first object the whole path fits";
}

TEST_F(SceneFileTest, NotesForTheReaderAreSkippedAtTheTopAndOnObjects) {
    const LoadReport r = loadOk(R"({
        "note": ["The yard.", "Written by hand."],
        "objects": [{"note": "the crane's stand", "name": "Yard", "children": [{"note": "a hook", "name": "Hook"}]},
                    {"note": "an instance carries one too", "template": "Ambulance"}]})");
    // A note is skipped as a key and makes no object: there is one root for Yard and one for the
    // instance.
    EXPECT_EQ(r.roots.size(), 2u);
    EXPECT_EQ(object("Yard/Hook").name(), "Hook");
}

// Runs many broken files through one loader and one world. After each, the world must be as empty
// as before, so a case also checks that the previous one left nothing behind.
TEST_F(SceneFileTest, EveryFaultIsNamedAndTheFileIsRefusedWhole) {
    struct Case {
        std::string text;
        const char* fragment;
    };
    // 600 lists inside each other, placed as the value of one field near the end of the table, so
    // the depth limit is met deep inside an otherwise ordinary file.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    // Each text has at least one fault, with a part of the message it must give. Two inputs look
    // alike but fail at different stages: 1e39 fits a double but not a float, whose largest value
    // is about 3.4e38, so the field refuses it, while 1e400 fits neither and the parser refuses
    // it. Broken is listed twice because it gives two faults, one for the template's file and one
    // for the scene that uses it. "" and "." both name the root, so setting ids through each is
    // the same field set twice.
    const Case cases[] = {
        {"{\n  \"objects\": [\n    {\"name\": \"A\",, }\n  ]\n}", "scene.json: JSON syntax error at line 3, column"},
        {"[]", "scene.json: expected {\"objects\": [...]}"},
        {"{}", "scene.json: objects: missing"},
        {R"({"objects": [], "objets": 1})", "scene.json: unknown key \"objets\" (did you mean \"objects\"?)"},
        {R"({"objects": [{"tag": "X"}]})", "scene.json: objects[0]: name: missing"},
        {R"({"objects": [{"name": ""}]})", "name: expected a text that isn't empty"},
        {R"({"objects": [{"name": "A/B"}]})", "may not contain \"/\""},
        {R"({"objects": [{"name": "Robot", "postion": [0, 0, 0]}]})",
         "scene.json: Robot: unknown key \"postion\" (did you mean \"position\"?)"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane"}, {"type": "Crame"}]}]})",
         "scene.json: Robot: components[1]: unknown type \"Crame\" (did you mean \"Crane\"?)"},
        {R"({"objects": [{"name": "Robot", "components": [{"fields": {}}]}]})", "Robot: components[0]: type: missing"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Stop"}]}]})", "\"Stop\" is not a component type"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Transform"}]}]})",
         "every object has its Transform"},
        {R"({"objects": [{"name": "Robot", "position": [1e39, 0, 0]}]})", "number 1e+39 is outside the float range"},
        {R"({"objects": [{"name": "Robot", "position": [1e400, 0, 0]}]})", "number overflow parsing '1e400'"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "add": true}]}]})",
         "unknown key \"add\" (\"add\" belongs in overrides)"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"speed": "fast"}}]}]})",
         "scene.json: Robot: Crane.speed: expected a number, got \"fast\""},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"sped": 1}}]}]})",
         "scene.json: Robot: Crane.sped: unknown field of Crane (did you mean \"speed\"?)"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"mood": "Happy"}}]}]})",
         "Robot: Crane.mood: unknown value \"Happy\" (one of: Calm, Angry)"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"route": [{"at": [0, 0, 0]}, {"wait": "x"}]}}]}]})",
         "Robot: Crane.route: [1]: wait: expected a number, got \"x\""},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "enabled": 1}]}]})",
         "Robot: components[0]: enabled: expected true or false"},
        {R"({"objects": [{"name": "Zone", "layer": 40}]})", "scene.json: Zone: layer: 40 is out of range 0..31"},
        {R"({"objects": [{"name": "Zone", "layer": 1.5}]})", "Zone: layer: expected an integer 0..31, got 1.5"},
        {R"({"objects": [{"name": "Zone", "active": "yes"}]})", "Zone: active: expected true or false"},
        {R"({"objects": [{"name": "Zone", "position": [1, 2]}]})", "Zone: position: expected a list of 3 numbers"},
        {R"({"objects": [{"name": "Zone", "rotation": "north"}]})", "Zone: rotation: expected a list of 3 numbers"},
        {R"({"objects": [{"name": "Zone", "children": [3]}]})", "Zone/children[0]: expected an object"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"target": "Yard/Nowhere"}}]}]})",
         "scene.json: Robot: Crane.target: no object \"Yard/Nowhere\" in the scene"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"hook": "Robot"}}]}]})",
         "Robot: Crane.hook: object \"Robot\" has no Hook"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"peer": {"path": "Robot", "component": "Hook"}}}]}]})",
         "Robot: Crane.peer: object \"Robot\" has no Hook"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"target": {"pth": "Robot"}}}]}]})",
         "Crane.target: unknown key \"pth\" in a reference"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"prefab": {"template": "Nope"}}}]}]})",
         "Crane.prefab: no template \"Nope\""},
        {R"({"objects": [{"template": "Nope"}]})", "scene.json: Nope: template: no template \"Nope\""},
        {R"({"objects": [{"template": "../scenes/x"}]})", "is not a template name"},
        {R"({"objects": [{"template": "Loop"}]})",
         "templates/Loop.json: Loop/Loop: template: template cycle: Loop -> Loop"},
        {R"({"objects": [{"template": "CycA"}]})", "template cycle: CycA -> CycB -> CycA"},
        {R"({"objects": [{"template": "X"}], "templates": {"X": {"children": [{"template": "Y"}]}, "Y": {"children": [{"template": "X"}]}}})",
         "template cycle: X -> Y -> X"},
        {R"({"objects": [{"template": "Broken"}]})", "templates/Broken.json: JSON syntax error at line 2"},
        {R"({"objects": [{"template": "Broken"}]})", "scene.json: Broken: template: template \"Broken\" has faults"},
        {R"({"objects": [{"template": "Misnamed"}]})",
         "the root of a template is named after it: expected \"Misnamed\""},
        {R"({"objects": [{"template": "Ambulance", "overrides": [{"path": "Door/Lft", "active": false}]}]})",
         "scene.json: Ambulance: overrides[0]: path: no object \"Door/Lft\" in template \"Ambulance\""},
        {R"({"objects": [{"template": "Ambulance", "overrides": [{"path": "Door", "components": [{"type": "Hook"}]}]}]})",
         "no Hook on \"Door\" to change (\"add\": true adds one)"},
        {R"({"objects": [{"template": "Ambulance", "overrides": [{"path": "Door", "actve": false}]}]})",
         "Ambulance: overrides[0]: unknown key \"actve\" (did you mean \"active\"?)"},
        {R"({"objects": [{"template": "Ambulance", "overrides": [
              {"path": "", "components": [{"type": "Crane", "fields": {"ids": [1]}}]},
              {"path": ".", "components": [{"type": "Crane", "fields": {"ids": [2]}}]}]}]})",
         "Ambulance: Crane.ids: set more than once in this file"},
        {R"({"objects": [{"name": "Plain", "overrides": []}]})", "Plain: overrides: only an instance of a template"},
        {R"({"note": 3, "objects": []})", "scene.json: note: expected a text or a list of texts, got 3"},
        {R"({"objects": [{"name": "Zone", "note": ["a", 1]}]})", "scene.json: Zone: note[1]: expected a text, got 1"},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "note": "x"}]}]})",
         "Robot: components[0]: unknown key \"note\""},
        {R"({"objects": [{"name": "Robot", "components": [{"type": "Crane", "fields": {"ids": )" + deep + "}}]}]}",
         "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LoadReport r = loader.loadSceneText(c.text, "scene.json");
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.roots.empty());
        bool found = false;
        // Any of the faults may match, since one mistake can bring others with it.
        for (const auto& f : r.faults) found = found || f.find(c.fragment) != std::string::npos;
        EXPECT_TRUE(found) << "wanted: " << c.fragment << "\ngot:\n" << r.text();
        // Committing after a refusal would move anything still staged into the scene, where the
        // count below would show it.
        world.commitStaged();
        EXPECT_EQ(world.objectCount(), 0u) << "nothing of a refused file enters the scene";
        // X is the name of the file's own template in one of the cycle cases; for the others this
        // holds trivially.
        EXPECT_EQ(world.findTemplate("X"), nullptr) << "nor do its own templates stay";
    }
}

// Compares the whole list, so the order and the absence of extra faults count too. The faults
// found while building come in file order, and the reference that leads nowhere comes last
// although its object stands before Robot, because references are resolved afterwards.
TEST_F(SceneFileTest, FaultsAreAllCollectedWithTheFileName) {
    writeFile(dir.path() / "scenes" / "menu.json", R"({"objects": [
        {"name": "Canvas", "layer": 99, "children": [
            {"name": "PlayButton", "components": [{"type": "Crane", "fields": {"speed": "fast", "target": "Canvas/Nope"}}]}]},
        {"name": "Robot", "components": [{"type": "Hook"}, {"type": "Xyzzy"}]}
    ]})");
    // The path given here, relative to the content folder, is what each message begins with.
    // "Xyzzy" resembles no known type, so its message ends without a suggestion.
    const LoadReport r = loader.loadSceneFile("scenes/menu.json");
    EXPECT_EQ(r.faults, (std::vector<std::string>{
                            "scenes/menu.json: Canvas: layer: 99 is out of range 0..31",
                            "scenes/menu.json: Canvas/PlayButton: Crane.speed: expected a number, got \"fast\"",
                            "scenes/menu.json: Robot: components[1]: unknown type \"Xyzzy\"",
                            "scenes/menu.json: Canvas/PlayButton: Crane.target: no object \"Canvas/Nope\" in the scene",
                        }));
    // An absent file is reported as one fault, in the same way as a bad one, and not by throwing.
    EXPECT_EQ(loader.loadSceneFile("scenes/none.json").faults,
              (std::vector<std::string>{"scenes/none.json: can't read the file"}));
}

// A scene file loaded again is not parsed again while its text is the same;
// any change to the text, even one keeping its size, is read afresh.
TEST_F(SceneFileTest, ASceneLoadedAgainBuildsWhatItsTextSaysNow) {
    const std::string first = R"({"objects": [{"name": "Alpha", "layer": 1}]})";
    const std::string second = R"({"objects": [{"name": "Bravo", "layer": 2}]})";
    // Equal sizes are the point of the test: a check that compared only lengths would take the
    // second text for the first and build Alpha again.
    ASSERT_EQ(first.size(), second.size());
    // The same text twice in a row, then a change, then back: this covers reuse, a fresh read, and
    // a return to a text seen before that is no longer the latest.
    for (const std::string* text : {&first, &first, &second, &first}) {
        // Clears the scene first, or objects from the round before would still be found.
        world.unloadScene();
        loadOk(*text);
        // Compares addresses, which is enough because the loop holds pointers to the two strings
        // themselves.
        const bool isFirst = text == &first;
        EXPECT_EQ(world.findIncludingInactive("Alpha") != nullptr, isFirst);
        EXPECT_EQ(world.findIncludingInactive("Bravo") != nullptr, !isFirst);
        EXPECT_EQ(object(isFirst ? "Alpha" : "Bravo").layer(), isFirst ? 1 : 2);
    }
    // Dropping the last two characters, ]}, leaves the list and the outer object open.
    const LoadReport broken = loader.loadSceneText(first.substr(0, first.size() - 2), "scene.json");
    EXPECT_FALSE(broken.ok) << "a damaged text is refused though a good one of that file was read before";
}

TEST_F(SceneFileTest, DamagedTextNeverCrashesTheLoader) {
    const std::string good = R"({"objects": [
        {"template": "Ambulance", "name": "A", "overrides": [{"path": "Door/Left", "components": [{"type": "Hook", "fields": {"owner": "B"}}]}]},
        {"name": "B", "layer": 2, "components": [{"type": "Crane", "fields": {"route": [{"marker": "A/Door"}], "hook": {"path": "A/Door/Left", "component": "Hook"}, "prefab": {"template": "T"}}}],
         "children": [{"name": "C", "rotation": [0, 45, 0]}]}
    ], "templates": {"T": {"components": [{"type": "Hook", "fields": {"owner": "."}}]}}})";
    // The undamaged text has to load, otherwise the refusals below would prove nothing. It uses an
    // instance, an override, forward references and a template of its own, so damage lands in many
    // kinds of places.
    ASSERT_TRUE(loader.loadSceneText(good, "scene.json").ok);
    // Thrown away instead of committed, so the scene stays empty and staged objects don't pile up
    // over the many loads.
    world.discardStaged();
    // Every cut short, and every character swapped for a few others.
    for (std::size_t n = 0; n + 1 < good.size(); ++n) {
        const LoadReport r = loader.loadSceneText(good.substr(0, n), "scene.json");
        // A shortened text can't be valid, because the outermost brace is closed by the very last
        // character. It must also say why it was refused.
        EXPECT_FALSE(r.ok) << n;
        EXPECT_FALSE(r.faults.empty()) << n;
    }
    // Puts five characters in turn at each position. Some results are still good files, such as
    // layer 2 turned into layer 0, so success is allowed; what isn't allowed is a refusal without
    // a fault.
    for (std::size_t i = 0; i < good.size(); ++i)
        for (char c : {'"', '{', ']', '0', '/'}) {
            std::string bad = good;
            bad[i] = c;
            const LoadReport r = loader.loadSceneText(bad, "scene.json");
            EXPECT_TRUE(r.ok || !r.faults.empty());
            // Needed here because a changed text may load and leave its objects staged.
            world.discardStaged();
        }
}

// A large scene file (800 objects, one of them with 600 children): what it
// builds and the faults it is refused with read as for a small one.
TEST_F(SceneFileTest, ALargeFileBuildsAndFailsAsASmallOneDoes) {
    // Labels full of JSON's own characters, and comments between the objects.
    auto crane = [](int i) {
        // Crane i targets the next one, and 799 wraps round to Crane0, so almost all references
        // point forward. The label holds brackets, braces, escaped quotes and a // inside a
        // string: code that looked for the ends of objects without minding strings would split the
        // file in the wrong place.
        return "{\"name\": \"Crane" + std::to_string(i) +
               "\", \"components\": [{\"type\": \"Crane\", \"fields\": {\"count\": " + std::to_string(i) +
               ", \"label\": \"a [list], {an: object} and \\\"quotes\\\" // " + std::to_string(i) +
               "\", \"target\": \"Crane" + std::to_string((i + 1) % 800) + "\"}}]}";
    };
    // Object 0 is a yard of 600 parts on a line each; `brokenPart` stands
    // in for part 300.
    auto large = [&](const std::string& broken, const std::string& brokenPart = "") {
        // The first line is a comment with brackets and the word objects in it, and the note's
        // value is "objects" as well, so neither may be mistaken for the real list. These two
        // lines also set the line numbers: object i stands on line i + 3.
        std::string text = "// ] the objects: [\n{\"note\": \"objects\", \"objects\": [\n";
        for (int i = 0; i < 800; ++i) {
            if (i) text += ",\n";
            text += i == 400 ? broken : crane(i);
            // A block comment with closing brackets after objects 7, 107 and so on up to 707. It
            // adds no line break, so the line numbers checked below don't shift.
            if (i % 100 == 7) text += " /* ], { */ ";
        }
        text += ",\n{\"name\": \"Yard\", \"children\": [\n";
        for (int k = 0; k < 600; ++k) {
            if (k) text += ",\n";
            // k % 32 keeps the layer within 0..31, and the note of 100 closing brackets is one
            // more string that must not be read as structure.
            text += k == 300 && !brokenPart.empty() ? brokenPart
                                                    : "{\"name\": \"Part" + std::to_string(k) +
                                                          "\", \"layer\": " + std::to_string(k % 32) +
                                                          ", \"note\": \"" + std::string(100, ']') + "\"}";
        }
        return text + "\n]}\n], \"templates\": {\"T\": {\"name\": \"T\"}}}\n";
    };
    const std::string good = large(crane(400));
    // Guards the test itself: if the generated text shrank, it would no longer stand for a large
    // file.
    ASSERT_GT(good.size(), 100'000u);
    const LoadReport r = loadOk(good);
    // 800 cranes and Yard; the 600 parts are children and don't count as roots.
    ASSERT_EQ(r.roots.size(), 801u);
    ASSERT_EQ(object("Yard").transform().childCount(), 600);
    EXPECT_EQ(object("Yard").transform().GetChild(299)->gameObject().name(), "Part299");
    EXPECT_EQ(object("Yard/Part599").layer(), 599 % 32);
    // A sample of the places where splitting or joining could go wrong: the first, the one before
    // a block comment, those around object 400, and the last, whose target wraps round to the
    // first.
    for (int i : {0, 7, 399, 400, 401, 799}) {
        const std::string name = "Crane" + std::to_string(i);
        auto* c = object(name).GetComponent<Crane>();
        ASSERT_NE(c, nullptr) << name;
        // The reported roots follow the order of the file, so an index into them is the crane's
        // number.
        EXPECT_EQ(r.roots[static_cast<std::size_t>(i)]->name(), name);
        EXPECT_EQ(c->count, i);
        // The escaped quotes arrive as plain ones, and the // stays part of the label instead of
        // starting a comment.
        EXPECT_EQ(c->label, "a [list], {an: object} and \"quotes\" // " + std::to_string(i));
        EXPECT_EQ(c->target.get(), &object("Crane" + std::to_string((i + 1) % 800)));
    }
    EXPECT_EQ(r.localTemplates.size(), 1u);

    // A fault in one object is placed in the whole file; a broken field is
    // named as in any file.
    const LoadReport syntax = loader.loadSceneText(large("{\"name\": \"Crane400\", \"layer\": }"), "big.json");
    ASSERT_EQ(syntax.faults.size(), 1u);
    EXPECT_TRUE(syntax.faults[0].starts_with("big.json: JSON syntax error at line 403, column ")) << syntax.faults[0];
    const LoadReport inPart = loader.loadSceneText(large(crane(400), "{\"name\": \"Part300\", \"layer\" 4}"), "big.json");
    ASSERT_EQ(inPart.faults.size(), 1u);
    EXPECT_TRUE(inPart.faults[0].starts_with("big.json: JSON syntax error at line 1104, column ")) << inPart.faults[0];
    const LoadReport field = loader.loadSceneText(large("{\"name\": \"Crane400\", \"layer\": 40}"), "big.json");
    EXPECT_EQ(field.faults, (std::vector<std::string>{"big.json: Crane400: layer: 40 is out of range 0..31"}));
    // Cut short anywhere, it is refused (and nothing crashes).
    for (std::size_t n : {good.size() / 3, good.size() / 2 + 17, good.size() - 40, good.size() - 3}) {
        const LoadReport cut = loader.loadSceneText(good.substr(0, n), "big.json");
        EXPECT_FALSE(cut.ok) << n;
        ASSERT_FALSE(cut.faults.empty()) << n;
        EXPECT_TRUE(cut.faults[0].starts_with("big.json: JSON syntax error")) << cut.faults[0];
    }
    // Two lists of objects: the parser's own answer (the later one counts).
    const LoadReport twice = loadOk(R"({"objects": [{"name": "First"}], "objects": [{"name": "Second"}, {"name": "Third"}],)"
                                    R"( "note": ")" + std::string(70'000, 'x') + "\"}");
    // Only the later list is built, so First is gone and two roots remain. The note of 70,000
    // characters makes this file large too, so that repeated keys are tried on that path.
    ASSERT_EQ(twice.roots.size(), 2u);
    EXPECT_EQ(twice.roots[0]->name(), "Second");
}

// Asks for templates directly, with no scene around them. The result is null on failure and the
// reason goes into the string passed by pointer, which other tests leave out.
TEST_F(SceneFileTest, LoadTemplateReportsMissingAndBrokenTemplates) {
    std::string error;
    EXPECT_EQ(loader.loadTemplate("Nope", &error), nullptr);
    EXPECT_NE(error.find("no template \"Nope\""), std::string::npos) << error;
    EXPECT_EQ(loader.loadTemplate("Broken", &error), nullptr);
    EXPECT_NE(error.find("templates/Broken.json: JSON syntax error"), std::string::npos) << error;
    // A failed template must not stay in the world, or a later lookup by name would find a
    // half-built one.
    EXPECT_EQ(world.findTemplate("Broken"), nullptr);
    GameObject* fleet = loader.loadTemplate("Fleet", &error);
    ASSERT_NE(fleet, nullptr) << error;
    EXPECT_NE(world.findTemplate("Ambulance"), nullptr) << "the inner template is kept too";
}

// Checks a whole content folder at once: the templates written by the fixture, most of them broken
// on purpose, and two scenes of which one is good.
TEST_F(SceneFileTest, CheckContentLoadsEveryFileAndKeepsNothing) {
    writeFile(dir.path() / "scenes" / "ok.json", R"({"objects": [{"template": "Fleet"}]})");
    writeFile(dir.path() / "scenes" / "bad.json", R"({"objects": [{"name": "Zone", "layer": 40}]})");
    // Takes only the folder, not this fixture's loader or world, so what it builds has to live
    // elsewhere.
    const LoadReport r = checkContent(dir.path());
    EXPECT_FALSE(r.ok);
    // Searches for a part of any fault, because the order in which files are visited isn't what
    // this test is about.
    auto has = [&](const std::string& s) {
        for (const auto& f : r.faults)
            if (f.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("scenes/bad.json: Zone: layer: 40 is out of range"));
    EXPECT_TRUE(has("templates/Broken.json: JSON syntax error"));
    EXPECT_TRUE(has("template cycle: CycA -> CycB -> CycA"));
    // The faulty root may be called by the name it has or by the name it should have; either is
    // accepted.
    EXPECT_TRUE(has("templates/Misnamed.json: Other: name:") || has("templates/Misnamed.json: Misnamed: name:"));
    // The good scene isn't mentioned, though it is checked beside files that fail.
    EXPECT_FALSE(has("ok.json"));
    // The check works in another world, and afterwards the current one must again be the
    // fixture's, or code that asks for World::current() would use the wrong world.
    EXPECT_EQ(&World::current(), &world);
    EXPECT_EQ(world.findTemplate("Fleet"), nullptr) << "the check builds in a world of its own";
}

// Checks calls by name against the registered operations of a type. It needs only the type's
// description, so there is no world, no object and no Crane, and nothing is called.
TEST(CheckOperation, NamesTheOperationAndChecksItsArgument) {
    const TypeInfo& crane = typeInfoOf<Crane>();
    struct Case {
        const char* op;
        const char* argument;
        const char* fault;  // empty: fine
    };
    // Arguments are given as text, with "" for none. "3" suits Raise because it reads as an
    // integer, while the same text is refused for Lift, which takes nothing.
    const Case cases[] = {
        {"Lift", "", ""},
        {"Raise", "3", ""},
        {"Lfit", "", "unknown operation \"Lfit\" of Crane (did you mean \"Lift\"?)"},
        {"Ply", "", "unknown operation \"Ply\" of Crane"},
        {"Raise", "high", "Crane.Raise: expected an integer, got \"high\""},
        {"Lift", "3", "Crane.Lift takes no argument, got \"3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::string error;
        const bool ok = checkOperationCall(crane, c.op, c.argument, error);
        // An empty `fault` means the call must be accepted, so one comparison covers both
        // outcomes; the message is looked at only for a refused call.
        EXPECT_EQ(ok, std::string(c.fault).empty());
        if (!ok) {
            EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        }
    }
    std::string error;
    // This variant gets no argument text and looks at the name alone, so Raise passes although a
    // call to it takes an integer.
    EXPECT_TRUE(checkOperation(crane, "Raise", error));
}
