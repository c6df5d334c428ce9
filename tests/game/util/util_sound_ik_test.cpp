// The sound-effect player and the hand IK behaviours.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "game/util/EnableIK.h"
#include "game/util/IKHandler.h"
#include "game/util/SoundManager.h"
#include "util_test_world.h"

#include <array>
#include <string>

using namespace gametest;

namespace {

// A clip that is one steady level, so a mixed frame tells which clip sounds.
AudioClipRef level(const std::string& name, float value) {
    // Each sample holds the same value, so any frame read while the clip runs gives `value`, and
    // clips sounding together give the sum of their values.
    AudioClip clip;
    clip.name = name;
    clip.samples.assign(4410, value);
    return AudioClips::add(std::move(clip));
}

// Builds a SoundManager with two separate sources and five clips of different loudness, so a test
// can tell from one number which clip was played and on which source.
struct SoundTest : UtilWorld {
    GameObject* holder = nullptr;
    SoundManager* sm = nullptr;
    AudioSource* music = nullptr;
    AudioSource* sfx = nullptr;

    void SetUp() override {
        UtilWorld::SetUp();
        // The holder stays inactive until the last line of SetUp, so the manager's creation code
        // runs with its sources and clips already in place.
        holder = &dormant("SoundManager");
        music = world.createObject("Music", &holder->transform()).AddComponent<AudioSource>();
        sfx = world.createObject("Sfx", &holder->transform()).AddComponent<AudioSource>();
        sm = holder->AddComponent<SoundManager>();
        sm->mainAudioSource = music;
        sm->sfxAudioSource = sfx;
        sm->uiButtonClick = level("test.click", 0.1f);
        sm->positive = level("test.positive", 0.2f);
        sm->negative = level("test.negative", 0.3f);
        sm->negative2 = level("test.negative2", 0.4f);
        sm->achievements = level("test.achievements", 0.5f);
        holder->SetActive(true);
    }
    // The level of the first mixed frame of `source`.
    static float heard(AudioSource& source) {
        // One frame of two channels is mixed at full volume into a zeroed buffer. Both channels
        // carry the same steady level, so the first one is enough.
        std::array<float, 2> out{};
        source.mixInto(out.data(), 1, 1.0f);
        return out[0];
    }
};

}  // namespace

TEST_F(SoundTest, EachOperationPlaysItsClipOnceOnTheEffectsSource) {
    // The operation names do not match the field names throughout: CompleteSound plays
    // `achievements` (0.5) and FailSound plays `negative2` (0.4), while `negative` (0.3) belongs
    // to NegativeButtonClickSound.
    const std::pair<const char*, float> cases[] = {{"ButtonClickSound", 0.1f},
                                                   {"PositiveButtonClickSound", 0.2f},
                                                   {"NegativeButtonClickSound", 0.3f},
                                                   {"CompleteSound", 0.5f},
                                                   {"FailSound", 0.4f}};
    for (const auto& [op, value] : cases) {
        // The operation is called by its name and through the static Instance, so this also checks
        // that the name is registered and that Instance was set at creation.
        ASSERT_TRUE(SoundManager::Instance->callOperation(op)) << op;
        EXPECT_TRUE(sfx->isPlaying()) << op;
        EXPECT_NEAR(heard(*sfx), value, 1e-4f) << op;
        EXPECT_FALSE(music->isPlaying()) << op;
        // One-shots add up, so the last clip has to be ended before the next case. Without this
        // the second case would read 0.1 + 0.2 = 0.3 instead of 0.2.
        sfx->Stop();
    }
    sm->ButtonClickSound();
    sm->PositiveButtonClickSound();
    // 0.1 for the click plus 0.2 for the positive click: the second one-shot joins the first and
    // does not cut it off.
    EXPECT_NEAR(heard(*sfx), 0.3f, 1e-4f) << "one-shots overlap";
}

TEST_F(SoundTest, TheLastOneCreatedIsTheInstanceUntilItIsGone) {
    EXPECT_EQ(SoundManager::Instance.get(), sm);
    GameObject& next = world.createObject("NextScene");
    auto* newer = next.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance.get(), newer);
    // Destroying the newer manager does not hand the role back to `sm`, although `sm` still
    // exists. Callers must therefore be ready for an empty Instance.
    DestroyImmediate(next);
    EXPECT_FALSE(SoundManager::Instance) << "reads empty, never dangles";
}

TEST_F(SoundTest, AMissingSourceOrClipIsSkippedWithOneLine) {
    sm->negative2 = nullptr;
    sm->FailSound();
    // The second call checks that the missing clip is logged once and not at each attempt.
    sm->FailSound();
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(logLinesWith("no clip in negative2"), 1);

    sm->sfxAudioSource = nullptr;
    sm->ButtonClickSound();
    // A different operation this time, yet still one line in total: the missing source is reported
    // once for the manager, not once for each sound.
    sm->CompleteSound();
    EXPECT_EQ(logLinesWith("no sfxAudioSource"), 1);
}

namespace {

struct IKTest : UtilWorld {
    GameObject* robot = nullptr;
    Animator* anim = nullptr;
    IKHandler* ik = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;

    void SetUp() override {
        UtilWorld::SetUp();
        left = &world.createObject("HandleL");
        left->transform().setPosition({-0.3f, 1.0f, 0.6f});
        right = &world.createObject("HandleR");
        right->transform().setPosition({0.3f, 1.0f, 0.6f});
        // The turn gives the right handle a rotation other than the identity, so the rotation
        // check below cannot pass on a default value.
        right->transform().setEulerAngles({0, 90, 0});
        robot = &world.createObject("Robot");
        anim = robot->AddComponent<Animator>();
        ik = robot->AddComponent<IKHandler>();
        ik->animator = anim;
        ik->leftHand = &left->transform();
        ik->rightHand = &right->transform();
    }
};

}  // namespace

TEST_F(IKTest, ActiveHandsFollowTheirTargetsAndSwitchedOffOnlyTheRightHandLetsGo) {
    ik->ikActive = true;
    // The handler writes its goals during the animator's IK pass, so a frame has to run before the
    // weights and positions can be read.
    world.step(kDt);
    for (auto goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
        EXPECT_EQ(anim->GetIKPositionWeight(goal), 1.0f);
        EXPECT_EQ(anim->GetIKRotationWeight(goal), 1.0f);
    }
    EXPECT_EQ(anim->GetIKPosition(AvatarIKGoal::LeftHand), left->transform().position());
    EXPECT_EQ(anim->GetIKPosition(AvatarIKGoal::RightHand), right->transform().position());
    EXPECT_EQ(anim->GetIKRotation(AvatarIKGoal::RightHand), right->transform().rotation());

    right->transform().setPosition({0.5f, 1.2f, 0.4f});
    world.step(kDt);
    EXPECT_EQ(anim->GetIKPosition(AvatarIKGoal::RightHand), right->transform().position()) << "every IK pass";

    ik->ikActive = false;
    world.step(kDt);
    EXPECT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(anim->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
    // Switching off resets the right hand's two weights to 0 and leaves the left hand's position
    // weight at 1. Code that relies on the left hand being free again has to release it by other
    // means.
    EXPECT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f) << "the left hand is not touched";
}

TEST_F(IKTest, EnableIKOnAHeldObjectSwitchesTheHandlerAboveIt) {
    GameObject& hand = world.createObject("Hand", &robot->transform());
    // The held object sits two levels below the handler, which shows that the search goes up past
    // the direct parent. It starts inactive so that the later SetActive calls are what trigger the
    // switching.
    GameObject& stretcher = dormant("HeldStretcher", &hand.transform());
    stretcher.AddComponent<EnableIK>();
    EXPECT_FALSE(ik->ikActive);
    stretcher.SetActive(true);
    EXPECT_TRUE(ik->ikActive);
    stretcher.SetActive(false);
    EXPECT_FALSE(ik->ikActive);

    GameObject& loose = world.createObject("Loose");
    loose.AddComponent<EnableIK>();  // no handler above: nothing to do
    // No expectation follows; the check is that both enabling and disabling run through without a
    // handler.
    loose.SetActive(false);
}

TEST_F(IKTest, AMissingTargetLeavesThatHandAlone) {
    ik->ikActive = true;
    ik->leftHand = nullptr;
    world.step(kDt);
    // A second frame shows that the missing target is logged once, not on each IK pass. The right
    // hand goes on working meanwhile.
    world.step(kDt);
    EXPECT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(logLinesWith("IKHandler 'Robot': leftHand has no target"), 1);
}
