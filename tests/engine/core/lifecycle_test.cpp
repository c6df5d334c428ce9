// Engine calls on behaviours: creation, enable/disable, first frame, per
// frame, destruction, and handles that read empty afterwards.
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all probes, so the order of calls across several objects can be read from one list. It
// outlives each test and is emptied in SetUp.
std::vector<std::string> journal;

// Writes its label and the name of each engine call it gets, so a whole sequence can be compared
// as one list.
class Probe : public Behaviour {
public:
    std::string label = "p";
    // The two handles give a copy something to remap: one points at an object, the other at a
    // component.
    Handle<GameObject> target;
    Handle<Probe> peer;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

HR_REGISTER_TYPE(Probe, [](auto& t) {
    t.field("label", &Probe::label);
    t.field("target", &Probe::target);
    t.field("peer", &Probe::peer);
});

constexpr double kDt = 1.0 / 60.0;

struct LifecycleTest : ::testing::Test {
    World world;
    void SetUp() override { journal.clear(); }
    // Adds a probe and empties the whole journal, entries of other probes included, so it belongs
    // before the actions under test. The creation calls still carried the default label "p",
    // because the real label is set after AddComponent.
    Probe& probeOn(GameObject& go, const std::string& label, bool enabled = true) {
        auto* p = go.AddComponent<Probe>();
        p->label = label;
        journal.clear();  // AddComponent on an active object already ran creation
        p->setEnabled(enabled);
        return *p;
    }
};

}  // namespace

TEST_F(LifecycleTest, CreationRunsOnceEvenWhileDisabledAndStartPrecedesFirstUpdate) {
    GameObject& holder = world.createObject("holder");
    // Inactive before the component is added, so the creation calls are held back until the object
    // is switched on.
    holder.SetActive(false);
    auto* p = holder.AddComponent<Probe>();
    p->setEnabled(false);
    EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive object";

    holder.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake"})) << "creation runs although the behaviour is disabled";

    journal.clear();
    world.step(kDt);
    EXPECT_TRUE(journal.empty()) << "a disabled behaviour gets no first frame";

    // OnEnable runs inside this call, while Start waits for the next step.
    p->setEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable"}));
    journal.clear();
    world.step(kDt);
    // A second step shows that Start is not repeated.
    world.step(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Start", "p.Update", "p.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent.transform());
    Probe& p = probeOn(child, "c");
    // The child is active already, so this adds no entry: the journal below begins with OnDisable.
    child.SetActive(true);

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch is untouched by its parent, and that is how it knows to come back.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(p.isActiveAndEnabled());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));

    // A child switched off on its own stays off when the parent comes back.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, InstantiateRunsCreationAndEnableBeforeReturningAndRemapsInnerReferences) {
    GameObject& tmpl = world.createTemplate("Car");
    GameObject& wheel = world.createTemplate("Wheel", &tmpl.transform());
    GameObject& outside = world.createObject("outside");
    auto* a = tmpl.AddComponent<Probe>();
    a->label = "car";
    a->target = &wheel;
    auto* b = wheel.AddComponent<Probe>();
    b->label = "wheel";
    // The wheel refers up to the car and the car down to the wheel, so remapping must work in both
    // directions, whichever is copied first.
    b->peer = a;
    b->target = &outside;
    EXPECT_TRUE(journal.empty()) << "templates get no engine calls";

    GameObject& copy = world.instantiate(tmpl, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // The parent comes before the child, and each probe gets OnEnable straight after its own
    // Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"car.Awake", "car.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
    EXPECT_EQ(copy.name(), "Car(Clone)");
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));

    auto* ca = copy.GetComponent<Probe>();
    // Find can return null, so it is tested before the object is taken from it.
    GameObject* cw = copy.transform().Find("Wheel") ? &copy.transform().Find("Wheel")->gameObject() : nullptr;
    ASSERT_NE(cw, nullptr);
    auto* cb = cw->GetComponent<Probe>();
    EXPECT_EQ(ca->target.get(), cw) << "a reference into the template points at the copy";
    EXPECT_EQ(cb->peer.get(), ca);
    EXPECT_EQ(cb->target.get(), &outside) << "a reference outside the template is kept";
    EXPECT_EQ(a->target.get(), &wheel) << "the template itself is untouched";

    journal.clear();
    world.step(kDt);
    // Both first-frame calls come before either Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"car.Start", "wheel.Start", "car.Update", "wheel.Update"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndDestroyImmediateDoesNot) {
    GameObject& later = world.createObject("later");
    GameObject& now = world.createObject("now");
    probeOn(later, "l");
    probeOn(now, "n");
    Handle<GameObject> laterHandle(&later), nowHandle(&now);
    // Runs the first-frame calls now, so that no Start appears in the lists below.
    world.step(kDt);

    journal.clear();
    Destroy(later);
    EXPECT_TRUE(laterHandle) << "stays readable until the end of the frame";
    DestroyImmediate(now);
    EXPECT_FALSE(nowHandle);
    // Entries of "now" alone: the other object has been marked but not touched yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"n.OnDisable", "n.OnDestroy"}));
    EXPECT_EQ(world.find("now"), nullptr);

    journal.clear();
    world.step(kDt);
    EXPECT_FALSE(laterHandle);
    // The marked object still gets the Update of this frame and is torn down after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"l.Update", "l.OnDisable", "l.OnDestroy"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterUnloadButSurvivorsStay) {
    GameObject& plain = world.createObject("plain");
    GameObject& keeper = world.createObject("keeper");
    Probe& p = probeOn(plain, "plain");
    // Exempts this object from the unload. Its handle must stay valid while that of the other
    // reads empty.
    DontDestroyOnLoad(keeper);
    Handle<Probe> ph(&p);
    Handle<GameObject> kh(&keeper);
    world.unloadScene();
    EXPECT_FALSE(ph);
    EXPECT_TRUE(kh);
    EXPECT_EQ(journal, (std::vector<std::string>{"plain.OnDisable", "plain.OnDestroy"}));
}

TEST_F(LifecycleTest, FindsByNamePathTagAndTypeSkippingInactiveObjects) {
    // Two objects share the name, and the first one is switched off later, so a search that stops
    // at the first match would fail.
    GameObject& a = world.createObject("Zone");
    GameObject& b = world.createObject("Zone");
    GameObject& c = world.createObject("Marker", &b.transform());
    a.setTag("WorkingCollider");
    b.setTag("WorkingCollider");
    probeOn(c, "m");
    a.SetActive(false);
    EXPECT_EQ(world.find("Zone"), &b);
    // The path goes through the active Zone, the one that has the Marker.
    EXPECT_EQ(world.find("Zone/Marker"), &c);
    EXPECT_EQ(world.findWithTag("WorkingCollider"), &b);
    EXPECT_EQ(world.findGameObjectsWithTag("WorkingCollider").size(), 1u);
    EXPECT_EQ(world.findIncludingInactive("Zone"), &a);
    // This free function takes no world argument, unlike the member look-ups above.
    EXPECT_EQ(FindObjectOfType<Probe>()->label, "m");
    // The Marker itself is not switched off, but its parent is. That is enough for the type
    // look-up to skip its probe unless inactive ones are asked for.
    b.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}
