// The shipped scenes and the scene-file rule of OnOffObjects: every scene
// loads with its sound player, the play and menu scenes carry the adjuster,
// and an empty OnOffObjects entry is a content fault.
#include "engine/io/ContentPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/SceneFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "game/quality/QualitySettingsAdjusterScript.h"
#include "game/quality/camera_quality_set.h"
#include "game/util/SoundManager.h"
#include "game/util/SwitchListCheck.h"
#include "util_test_world.h"

using namespace gametest;

TEST(ShippedContent, NoOnOffObjectsListHasAnEmptyEntry) {
    const auto faults = checkShippedSwitchLists(ContentPaths::root());
    // The faults are joined into one text so that a failure prints the whole list, not just that
    // there was one.
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(ShippedContent, EverySceneHasItsSoundPlayerAndThePlayAndMenuScenesTheirQualitySetUp) {
    // PlayerPrefs is pointed at a store local to this test and taken off it at the end, because
    // the store is gone once the function returns.
    PrefsStore prefs;
    PlayerPrefs::use(&prefs);
    World world;
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        const LoadReport r = SceneManager::loadNow(i);
        ASSERT_TRUE(r.ok) << r.text();
        // One frame lets the scene's objects start before the sound player and adjuster are looked
        // for.
        world.step(kDt);
        ASSERT_TRUE(SoundManager::Instance) << "scene " << i;
        EXPECT_TRUE(SoundManager::Instance->sfxAudioSource) << "scene " << i;
        EXPECT_TRUE(SoundManager::Instance->uiButtonClick) << "scene " << i;

        auto* adjuster = world.findObjectOfType<QualitySettingsAdjusterScript>();
        using Type = QualitySettingsAdjusterScript::SceneType;
        // Scenes are told apart by build index: 1 is the menu and 4 the play scene. The others
        // must have no adjuster, so reordering the build list breaks these checks.
        if (i == 1) {
            ASSERT_TRUE(adjuster);
            EXPECT_EQ(adjuster->thisSceneType, Type::Mainmenu);
        } else if (i == 4) {
            ASSERT_TRUE(adjuster);
            EXPECT_EQ(adjuster->thisSceneType, Type::Gameplay);
            for (Camera* cam : Camera::allCameras(world))
                EXPECT_TRUE(cam->gameObject().GetComponent<camera_quality_set>()) << cam->gameObject().path();
            // Without this, the loop above would pass on a scene that had no cameras.
            EXPECT_FALSE(Camera::allCameras(world).empty());
        } else {
            EXPECT_FALSE(adjuster) << "scene " << i;
        }
    }
    PlayerPrefs::use(nullptr);
}

TEST_F(UtilWorld, AnEmptyOnOffObjectsEntryIsAContentFault) {
    SceneFileLoader loader(world);
    const LoadReport r = loader.loadSceneText(R"({"objects": [
        {"name": "A"},
        {"name": "Panel", "children": [
          {"name": "Switch", "components": [{"type": "OnOffObjects", "fields": {"objects": ["A", null, "A"]}}]}]},
        {"name": "Other", "components": [{"type": "OffOnObjects", "fields": {"objects": [null]}}]}
    ]})",
                                              "scenes/panel.json");
    ASSERT_TRUE(r.ok) << r.text() << " (the file itself loads; the check finds the fault)";
    std::vector<GameObject*> objects;
    // Collects the roots and their direct children only. That reaches Switch, which sits one level
    // down; deeper test data would need a full walk.
    for (const auto& root : r.roots) {
        objects.push_back(root.get());
        for (Transform* child : root->transform().children()) objects.push_back(&child->gameObject());
    }
    // One fault is expected from the whole file: the null at index 1 of the OnOffObjects list.
    // Naming "A" twice is allowed, and the null in the OffOnObjects list is not reported.
    EXPECT_EQ(checkSwitchLists("scenes/panel.json", objects),
              (std::vector<std::string>{
                  "scenes/panel.json: Panel/Switch: OnOffObjects: objects[1]: empty entry; every entry must name an "
                  "object"}));
    // The loaded roots stay staged in the world. They are dropped only here, after the last use of
    // the pointers gathered in `objects`.
    world.discardStaged();
}
