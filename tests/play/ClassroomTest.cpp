// The classroom: its stage script's speaker choice and mumbles, and the speakers wearing down.
#include "engine/physics/Collision.h"
#include "game/stages/classroom/HighSchoolLeftSpeakerScript.h"
#include "game/stages/classroom/HighSchoolRightSpeakerScript.h"
#include "game/stages/classroom/HighSchoolStageScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Feeds hand-made contacts and stepped time to the classroom's scripts and reads their public
// state back. The speaker test calls OnCollisionEnter itself, and the velocity last set on the
// ball's body decides whether a call counts. The stage test passes the roll to SpeakerFor as an
// argument, so the choice needs no luck, while the mumbles come from a timer that moves on as the
// scene is stepped.
class ClassroomTest : public PlayFixture {};

TEST_F(ClassroomTest, ASpeakerBreaksAfterFiveHardHitsOneCooldownApart) {
    engine::GameObject& go = MakeBox("Speaker", 1.3f, 0.9f);
    auto* speaker = go.AddComponent<HighSchoolLeftSpeakerScript>();
    engine::GameObject& ball = MakeBox("Ball", 0, 0);
    auto* body = ball.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    Step();
    engine::Collision hit;
    hit.gameObject = &ball;
    hit.rigidbody = body;
    body->SetVelocity({5.0f, 0, 0});  // 25 <= 30: too soft
    speaker->OnCollisionEnter(hit);
    EXPECT_EQ(speaker->hitsLeft, 5);
    body->SetVelocity({6.0f, 0, 0});
    // At 6 the squared speed is 36, above 30, so one call per round takes a hit and hitsLeft goes
    // from 5 to 0.
    for (int i = 0; i < 5; ++i) {
        speaker->OnCollisionEnter(hit);
        speaker->OnCollisionEnter(hit);  // inside the cool-down: not counted
        StepSeconds(1.05f);
        // The ball was simulated during the wait, so its speed is set afresh before the next
        // round.
        body->SetVelocity({6.0f, 0, 0});
    }
    EXPECT_EQ(speaker->hitsLeft, 0);
    EXPECT_TRUE(speaker->IsBroken());
    EXPECT_EQ(go.layer(), HighSchoolLeftSpeakerScript::kBrokenLayer);
}

TEST_F(ClassroomTest, TheMumbleWavesSkipABrokenFirstSpeakerAndWaitWhileCovered) {
    engine::GameObject& root = scene_->CreateGameObject("Classroom");
    auto* stage = root.AddComponent<HighSchoolStageScript>();
    auto* first = MakeBox("First", -1, 1).AddComponent<HighSchoolSpeakerScript>();
    auto* second = MakeBox("Second", 1, 1).AddComponent<HighSchoolRightSpeakerScript>();
    stage->firstSpeaker = first;
    stage->secondSpeaker = second;
    stage->mumbleDelayMin = stage->mumbleDelayMax = 1.0f;
    Step();
    EXPECT_EQ(stage->SpeakerFor(0.9f), first);
    EXPECT_EQ(stage->SpeakerFor(0.3f), second);
    first->isBroken = true;
    // The same roll of 0.9 now goes to the second speaker, because the first is broken.
    EXPECT_EQ(stage->SpeakerFor(0.9f), second);
    StepSeconds(2.1f);
    EXPECT_EQ(stage->mumbles, 2) << "a fixed interval when the two delays are equal";
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, true);
    StepSeconds(3.0f);
    EXPECT_EQ(stage->mumbles, 2);
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, false);
    // The three covered seconds are not made up for afterwards: the count goes to 3, not 6.
    StepSeconds(1.1f);
    EXPECT_EQ(stage->mumbles, 3);
}

}  // namespace
}  // namespace game::testing
