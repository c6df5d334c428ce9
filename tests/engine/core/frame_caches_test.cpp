// What the world keeps between calls: world poses brought up to date after
// changes anywhere up the hierarchy, transform versions, the per-frame call
// lists of behaviours with per-frame code, and the tag and type look-ups.
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One frame's length, also used below as the physics step.
constexpr double kDt = 1.0 / 60.0;

// The world matrix worked out from scratch, from the local poses.
glm::mat4 fromScratch(const Transform& t) {
    // Read from right to left: a point is scaled, then turned, then moved. Only local values are
    // used, so a stale cached world pose cannot leak into the expected result.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    // Climbs to the root by recursion, with the parent's matrix on the left.
    return t.parent() ? fromScratch(*t.parent()) * local : local;
}

// Checks one transform and then everything below it. A failed ASSERT leaves just the current call,
// so that branch is cut short while its siblings are still checked.
void expectPoseFromScratch(const Transform& t, const std::string& when) {
    const glm::mat4 m = fromScratch(t);
    const glm::mat4 got = t.localToWorldMatrix();
    // glm matrices are indexed by column first, so c is the column and r the row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) ASSERT_NEAR(got[c][r], m[c][r], 1e-4f) << t.gameObject().name() << " after " << when;
    // The fourth column holds the world position.
    const glm::vec3 p = t.position();
    EXPECT_NEAR(glm::length(p - glm::vec3(m[3])), 0.0f, 1e-4f) << t.gameObject().name() << " after " << when;
    // A direction ignores scale, so it is compared with the normalised first column. That works
    // for turned children too because the test scales uniformly: uneven scale under a rotation
    // would shear the axes.
    const glm::vec3 x = t.TransformDirection({1, 0, 0});
    EXPECT_NEAR(glm::length(x - glm::normalize(glm::vec3(m[0]))), 0.0f, 1e-4f) << t.gameObject().name() << " after " << when;
    for (const Transform* c : t.children()) expectPoseFromScratch(*c, when);
}

TEST(TransformCache, WorldPosesFollowEveryChangeUpTheHierarchy) {
    World world;
    GameObject& root = world.createObject("Root");
    GameObject& arm = world.createObject("Arm", &root.transform());
    GameObject& hand = world.createObject("Hand", &arm.transform());
    GameObject& other = world.createObject("Other");
    GameObject& child = world.createObject("Child", &other.transform());
    Transform &r = root.transform(), &a = arm.transform(), &h = hand.transform(), &o = other.transform();
    // With these offsets the hand starts at (0, 1, 2) in the world, and Other stands apart at (5,
    // 0, 0).
    a.setLocalPosition({0, 1, 0});
    h.setLocalPosition({0, 0, 2});
    o.setLocalPosition({5, 0, 0});

    // The changes run in this order on the same objects, each building on the last. Between them
    // they cover a move, turn or scale of an ancestor, a world-space write, and parent changes
    // with and without keeping the world pose. The names end up in the failure messages.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"reading the hand first", [&] { (void)h.position(); }},
        {"moving the root", [&] { r.setLocalPosition({3, 0, -2}); }},
        {"turning the arm", [&] { a.setLocalEulerAngles({0, 90, 0}); }},
        {"scaling the root", [&] { r.setLocalScale({2, 2, 2}); }},
        {"setting the hand's world position", [&] { h.setPosition({1, 1, 1}); }},
        {"turning the root by world axes", [&] { r.Rotate({0, 1, 0}, 30.0f, Space::World); }},
        {"moving the hand under Other, keeping its pose", [&] { h.SetParent(&o); }},
        {"moving Other", [&] { o.Translate({0, 0, 4}); }},
        {"moving the arm under Other's child as it is", [&] { a.SetParent(&child.transform(), false); }},
        {"moving Other again", [&] { o.setLocalPosition({-1, 2, 0}); }},
        {"making the arm a root", [&] { a.SetParent(nullptr); }},
    };
    for (const auto& [when, change] : changes) {
        (void)h.position();  // each change comes after the poses were read
        // The poses have just been read, so cached values exist and the change must make them
        // stale. A missed invalidation would show as the old pose.
        change();
        // Three starting points cover all five objects whatever the parents are by now: the arm
        // begins under Root, moves under Child and ends as a root, while the hand goes from the
        // arm to Other.
        expectPoseFromScratch(r, when);
        expectPoseFromScratch(o, when);
        expectPoseFromScratch(a, when);
    }
    // A copy under a parent stands where its parent puts it.
    GameObject& copy = world.instantiate(arm, &o, false);
    // The copy is now below Other, so the walk reaches it as well.
    expectPoseFromScratch(o, "a copy under Other");
    EXPECT_NEAR(glm::length(copy.transform().position() - glm::vec3(fromScratch(copy.transform())[3])), 0.0f, 1e-4f);
}

TEST(TransformCache, VersionsMoveWithTheTransformOrAnAncestorOnly) {
    World world;
    GameObject& root = world.createObject("Root");
    GameObject& arm = world.createObject("Arm", &root.transform());
    GameObject& hand = world.createObject("Hand", &arm.transform());
    Transform &r = root.transform(), &a = arm.transform(), &h = hand.transform();

    const auto v = [](const Transform& t) { return t.version(); };
    // The baseline for the comparisons that follow. Only the order of versions matters, not their
    // actual values.
    std::uint64_t rv = v(r), av = v(a), hv = v(h);
    EXPECT_EQ(v(h), hv) << "reading changes nothing";
    r.setLocalPosition({1, 0, 0});
    EXPECT_GT(v(h), hv) << "a grandparent's move reaches the grandchild";
    EXPECT_GT(v(a), av);
    EXPECT_GT(v(r), rv);
    // Taken afresh, so that the earlier root move does not count towards the next checks.
    rv = v(r), av = v(a), hv = v(h);
    h.setLocalPosition({0, 1, 0});
    EXPECT_GT(v(h), hv);
    EXPECT_EQ(v(a), av) << "a child's move leaves its parent alone";
    EXPECT_EQ(v(r), rv);
    // Two changes in a row before a read, and a read in between, end the same.
    a.setLocalPosition({0, 0, 1});
    r.setLocalPosition({0, 0, 2});
    // This read comes after both ancestors changed, with none in between. The hand's version must
    // have caught up with the later of the two.
    const std::uint64_t afterBoth = v(h);
    // Equality is allowed: a child may carry the same version as the ancestor that moved it.
    EXPECT_GE(afterBoth, v(r));
    EXPECT_GE(afterBoth, v(a));
}

// ------------------------------------------------------------------ per-frame lists

std::vector<std::string> calls;

// Writes its label on each Update, so several walkers can be told apart in the shared call list.
class Walker : public Behaviour {
public:
    std::string label = "w";
    void Update() override { calls.push_back(label + ".Update"); }
};
// Has no per-frame code of its own, but its base does.
class Runner : public Walker {};
// Covers the other two per-frame calls. It has no Update, so it must not appear in that pass.
class Watcher : public Behaviour {
public:
    void LateUpdate() override { calls.push_back("Watcher.LateUpdate"); }
    void FixedUpdate() override { calls.push_back("Watcher.FixedUpdate"); }
};
// Has a first-frame call but no per-frame code.
class Idle : public Behaviour {
public:
    void Start() override { calls.push_back("Idle.Start"); }
};
// Switches a walker on and destroys another during its own Update.
class Switcher : public Behaviour {
public:
    // Handles rather than pointers: once the victim is destroyed its handle reads empty, and later
    // frames skip the kill.
    Handle<Walker> wake, kill;
    // Both actions change the set of behaviours while the world is walking through it, which is
    // the case under test.
    void Update() override {
        calls.push_back("Switcher.Update");
        if (Walker* w = wake.get()) w->setEnabled(true);
        if (Walker* k = kill.get()) world().destroyImmediate(*k);
    }
};
HR_REGISTER_TYPE(Walker, [](auto& t) { t.field("label", &Walker::label); });
HR_REGISTER_TYPE(Runner, [](auto&) {});
HR_REGISTER_TYPE(Watcher, [](auto&) {});
HR_REGISTER_TYPE(Idle, [](auto&) {});

TEST(FrameLists, OnlyBehavioursWithPerFrameCodeAreCalledInCreationOrder) {
    World world;
    // With the physics step as long as the frame, each step in this test holds one FixedUpdate.
    // With 0.02 s steps some frames would have none.
    world.time().fixedDeltaTime = static_cast<float>(kDt);
    GameObject& go = world.createObject("Crowd");
    go.AddComponent<Idle>();
    go.AddComponent<Runner>()->label = "runner";
    go.AddComponent<Watcher>();
    GameObject& late = world.createObject("Late");
    // Added before the two walkers, so its Update runs before their turn comes.
    Switcher* sw = late.AddComponent<Switcher>();
    Walker* asleep = late.AddComponent<Walker>();
    asleep->label = "woken";
    Walker* doomed = late.AddComponent<Walker>();
    doomed->label = "doomed";
    // Gets the first-frame calls out of the way, so that the lists compared below hold per-frame
    // calls alone.
    world.step(kDt);  // starts
    // Switched off after it has started, so waking it brings an Update and no Start.
    asleep->setEnabled(false);
    sw->wake = Handle<Walker>(asleep);
    sw->kill = Handle<Walker>(doomed);
    calls.clear();
    world.step(kDt);
    // The passes follow each other: physics steps, then updates, then late updates. Within the
    // update pass the order is that of creation. "doomed" is missing because it was destroyed
    // before its turn.
    const std::vector<std::string> expected = {"Watcher.FixedUpdate", "runner.Update", "Switcher.Update",
                                               "woken.Update", "Watcher.LateUpdate"};
    EXPECT_EQ(calls, expected) << "a behaviour switched on later in the same pass is called in it; a destroyed one not";
    calls.clear();
    // The second frame repeats the result: the woken walker stays listed, and the empty kill
    // handle does nothing.
    world.step(kDt);
    const std::vector<std::string> next = {"Watcher.FixedUpdate", "runner.Update", "Switcher.Update", "woken.Update",
                                           "Watcher.LateUpdate"};
    EXPECT_EQ(calls, next);
    // A copy made during the frame joins the lists.
    world.instantiate(go);
    // Cleared after the copy was made, so what follows was called in the next step.
    calls.clear();
    world.step(kDt);
    // Counts by the ending ".Update" with its dot, which leaves out FixedUpdate and LateUpdate.
    // The length test comes first because size() is unsigned and size() - 7 would wrap round for a
    // short name.
    const auto updates = std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.size() > 7 && c.compare(c.size() - 7, 7, ".Update") == 0;
    });
    EXPECT_EQ(updates, 4) << "the copy's runner as well as the runner, the switcher and the woken walker";
    // One Start: the copy's. The original had its own in the first step.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Idle.Start"), 1);
    // Two watchers now, the original and the copy.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Watcher.LateUpdate"), 2);
}

// ------------------------------------------------------------------ look-ups

TEST(LookUps, TagAndTypeLookUpsSeeEveryChangeSinceTheLastOne) {
    World world;
    GameObject& a = world.createObject("A");
    GameObject& b = world.createObject("B");
    // Asked before anything carries the tag, so that an empty answer could be remembered and has
    // to be corrected by the next change.
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    b.setTag("Player");
    EXPECT_EQ(world.findWithTag("Player"), &b) << "a new tag is seen after a look-up of it";
    a.setTag("Player");
    EXPECT_EQ(world.findWithTag("Player"), &a) << "the first created comes first";
    a.SetActive(false);
    EXPECT_EQ(world.findWithTag("Player"), &b) << "inactive objects are skipped without any other change";
    GameObject& c = world.createObject("C");
    c.setTag("Player");
    // Counts b and c, since a carries the tag but is inactive.
    EXPECT_EQ(world.findGameObjectsWithTag("Player").size(), 2u);
    world.destroyImmediate(b);
    EXPECT_EQ(world.findWithTag("Player"), &c);
    // Changing the tag away must remove the object from the old tag's result.
    c.setTag("Untagged");
    EXPECT_EQ(world.findWithTag("Player"), nullptr);

    EXPECT_EQ(world.findObjectOfType<Walker>(), nullptr);
    Walker* w = c.AddComponent<Walker>();
    EXPECT_EQ(world.findObjectOfType<Walker>(), w);
    Runner* r = world.createObject("D").AddComponent<Runner>();
    EXPECT_EQ(world.findObjectsOfType<Walker>().size(), 2u) << "a derived type counts as its base";
    EXPECT_EQ(world.findObjectOfType<Runner>(), r);
    // Destroys the component alone, and its object C lives on. The runner is the one walker left.
    world.destroyImmediate(*w);
    EXPECT_EQ(world.findObjectOfType<Walker>(), r);
    r->gameObject().SetActive(false);
    EXPECT_EQ(world.findObjectOfType<Walker>(), nullptr);
    // The argument asks for inactive objects too.
    EXPECT_EQ(world.findObjectOfType<Walker>(true), r);

    // A component added to an older object after a look-up takes its object's place in the order.
    GameObject& older = world.createObject("Older");
    GameObject& newer = world.createObject("Newer");
    // The younger object gets its component first, so order of adding and order of objects
    // disagree.
    Walker* second = newer.AddComponent<Walker>();
    EXPECT_EQ(world.findObjectOfType<Walker>(), second);
    Walker* first = older.AddComponent<Walker>();
    EXPECT_EQ(world.findObjectOfType<Walker>(), first);
    // The older object comes first although its component is the newer one. The runner on D is
    // left out because D is still inactive.
    EXPECT_EQ(world.findObjectsOfType<Walker>(), (std::vector<Walker*>{first, second}));
}

// A look-up in a large scene before the type's index exists: the same answer
// as the index gives, whether the match is near the top or far down.
TEST(LookUps, FindObjectOfTypeInALargeSceneBeforeAndAfterTheIndex) {
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(&world.createObject("O" + std::to_string(i)));
    // The first match from the top sits on an inactive object, so a search that stops there would
    // give the wrong answer.
    Walker* hidden = objects[3]->AddComponent<Walker>();
    objects[3]->SetActive(false);
    Walker* far = objects[150]->AddComponent<Walker>();
    Runner* runner = objects[10]->AddComponent<Runner>();
    // The first look-up of this type, and it includes inactive objects: the one at 3 comes before
    // those at 10 and 150.
    EXPECT_EQ(world.findObjectOfType<Walker>(true), hidden);
    EXPECT_EQ(world.findObjectOfType<Runner>(), runner);
    // Object 10 precedes object 150, although the walker on 150 was added earlier.
    EXPECT_EQ(world.findObjectOfType<Walker>(), runner) << "a derived type counts as its base";
    runner->gameObject().SetActive(false);
    EXPECT_EQ(world.findObjectOfType<Walker>(), far) << "inactive ones near the top are passed over";
    world.destroyImmediate(*objects[150]);
    EXPECT_EQ(world.findObjectOfType<Walker>(), nullptr);
    // What remains is the walker on 3 and the runner on 10, both inactive.
    EXPECT_EQ(world.findObjectsOfType<Walker>(true).size(), 2u);
    // Switching the object back on must be noticed with no component added or removed.
    objects[10]->SetActive(true);
    EXPECT_EQ(world.findObjectOfType<Walker>(), runner);
}

// A large unload drops the type lists; they are built again together on the
// next look-up of any of them, and what joins in between is in them once.
TEST(LookUps, TypeListsAfterALargeUnloadHoldEachComponentOnce) {
    World world;
    GameObject& crowd = world.createObject("crowd");
    // The members share one name, so they are picked by index below.
    for (int i = 0; i < 20; ++i) world.createObject("member", &crowd.transform());
    crowd.transform().GetChild(0)->gameObject().AddComponent<Walker>();
    crowd.transform().GetChild(1)->gameObject().AddComponent<Runner>();
    // Builds both type lists before the unload, so that there is something to drop.
    ASSERT_EQ(world.findObjectsOfType<Walker>().size(), 2u);
    ASSERT_EQ(world.findObjectsOfType<Runner>().size(), 1u);
    // Takes the children and their components along with the parent.
    world.destroyImmediate(crowd);  // more than a few objects at once

    Walker* early = world.createObject("early").AddComponent<Walker>();  // joins while the lists wait
    // This look-up is for the derived type and finds nothing, yet it rebuilds the lists. The early
    // walker is already in the scene by then and must not be entered a second time.
    EXPECT_TRUE(world.findObjectsOfType<Runner>().empty()) << "builds the walkers' list too";
    Runner* late = world.createObject("late").AddComponent<Runner>();
    // One entry each, in creation order, whether a component joined before the rebuild or after
    // it.
    EXPECT_EQ(world.findObjectsOfType<Walker>(), (std::vector<Walker*>{early, late}));
    EXPECT_EQ(world.findObjectsOfType<Runner>(), (std::vector<Runner*>{late}));
}

}  // namespace
