// The fish market's octopus can: opened for good by a tap, the tentacle's peeks only while the
// boss shows his own hair, the landmine that comes in from above (and nothing else), the launch
// by a drag and the flaming one by itself, the octopus's flight on the play plane, the wig's 10 s
// on his head and its burning within 3 s of a flaming launch.
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/stages/fishmarket/FishMarketOctopusCanScript.h"
#include "game/stages/fishmarket/FishMarketOctopusHairScript.h"
#include "game/stages/fishmarket/FishMarketOctopusScript.h"
#include "tests/fish_market/FishMarketFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class FishMarketOctopus : public FishMarketFixture {
protected:
    FishMarketOctopusCanScript& Can() const { return *Find("OctopusCan")->GetComponent<FishMarketOctopusCanScript>(); }
    std::vector<FishMarketOctopusScript*> Octopuses() const {
        std::vector<FishMarketOctopusScript*> out;
        for (auto* o : scene_->FindObjectsOfType<FishMarketOctopusScript>()) {
            if (!o->gameObject().IsMarkedForDestroy()) out.push_back(o);
        }
        return out;
    }
    FishMarketOctopusHairScript* Wig() const {
        for (engine::Transform* child : boss_->head->transform().children()) {
            if (auto* wig = child->gameObject().GetComponent<FishMarketOctopusHairScript>()) return wig;
        }
        return nullptr;
    }
    /// A live object of weapon ID at AT (a small trigger collider, no body) that the can may take.
    engine::GameObject& WeaponAt(int id, const Vector3& at) {
        engine::GameObject& go = scene_->CreateGameObject("Dropped");
        go.transform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>()->radius = 0.03f;
        auto* body = go.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        go.AddComponent<WeaponScript>()->weaponID = static_cast<WeaponID>(id);
        return go;
    }
    /// The first live octopus meets the boss's head (unless its flight got it there already).
    void LandFirst() {
        if (std::vector<FishMarketOctopusScript*> flying = Octopuses(); !flying.empty()) {
            flying[0]->OnTriggerEnter(*boss_->head->GetComponent<engine::Collider>());
        }
        Step(2);
    }
    /// The can opened and its first peek begun (the tentacle just out).
    void OpenAndPeek() {
        Tap(Can());
        StepSeconds(Can().waveInterval + 0.1f);
    }
};

TEST_F(FishMarketOctopus, ATapOpensTheCanForGoodAndTheTentaclePeeksFiveOfEveryTwentySeconds) {
    FishMarketOctopusCanScript& can = Can();
    EXPECT_FALSE(can.isDragApplied) << "not draggable while the tentacle is in";
    Tap(can);
    EXPECT_TRUE(can.isOpen);
    EXPECT_FLOAT_EQ(can.closedCanObject->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(can.openCanObject->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    Tap(can);  // a tap on the open can does nothing
    EXPECT_TRUE(can.isOpen);
    StepSeconds(can.waveInterval - 0.2f);
    EXPECT_FALSE(can.readyToLaunch);
    StepSeconds(0.4f);
    EXPECT_TRUE(can.readyToLaunch);
    EXPECT_TRUE(can.isDragApplied);
    StepSeconds(4.9f);
    EXPECT_FALSE(can.readyToLaunch) << "back in after five seconds";
    EXPECT_FALSE(can.isDragApplied);
    EXPECT_NEAR(can.tentacleObject->transform().localPosition().y, 0.0f, 1e-3f) << "home again";
}

TEST_F(FishMarketOctopus, ADragOntoTheBossLaunchesTheOctopusWhichLandsAsAWigForTenSeconds) {
    Show(fishmarket::kWigObjective);
    OpenAndPeek();
    Can().ApplyStageObjectAction(&boss_->body->gameObject());
    ASSERT_EQ(Octopuses().size(), 1u);
    EXPECT_FLOAT_EQ(Octopuses()[0]->transform().position().z, FishMarketOctopusCanScript::kLaunchDepth);
    // The launch is aimed in the plane whatever the head's depth.
    EXPECT_FLOAT_EQ(FishMarketOctopusScript::LaunchVelocity({1.0f, 0.0f, -0.5f}, {-1.0f, 0.5f, -0.52f}).z, 0.0f);
    EXPECT_FLOAT_EQ(FishMarketOctopusScript::LaunchVelocity({1.0f, 0.0f, -0.5f}, {-1.0f, 0.5f, -0.52f}).x, -4.0f);
    // It lands when it meets a boss part.
    LandFirst();
    EXPECT_TRUE(Octopuses().empty());
    ASSERT_NE(Wig(), nullptr);
    EXPECT_EQ(StateOf(fishmarket::kWigObjective), ObjectiveState::Completed);
    EXPECT_EQ(fishmarket::tally.octopusLanded, 1);
    EXPECT_FALSE(FishMarketOctopusCanScript::ShowsOwnHair(&boss_->head->transform()));
    EXPECT_FALSE(Wig()->isBurning);
    // With the wig on, a drag launches nothing, and the next peek does not come.
    Can().ApplyStageObjectAction(&boss_->body->gameObject());
    EXPECT_TRUE(Octopuses().empty());
    engine::Ref<engine::GameObject> wig = &Wig()->gameObject();
    StepSeconds(9.8f);
    EXPECT_EQ(wig->transform().parent(), &boss_->head->transform());
    StepSeconds(0.3f);
    EXPECT_EQ(wig->transform().parent(), nullptr) << "falls off after ten seconds";
    EXPECT_TRUE(FishMarketOctopusCanScript::ShowsOwnHair(&boss_->head->transform()));
    StepSeconds(5.1f);
    EXPECT_FALSE(wig);
}

TEST_F(FishMarketOctopus, AnOctopusOntoAWiggedBossStaysLooseAndADragBetweenPeeksOrOntoNothingDoesNothing) {
    OpenAndPeek();
    Can().ApplyStageObjectAction(nullptr);
    Can().ApplyStageObjectAction(Find("Stall"));
    EXPECT_TRUE(Octopuses().empty());
    Can().ApplyStageObjectAction(&boss_->body->gameObject());
    Can().ApplyStageObjectAction(&boss_->body->gameObject());  // the same peek: a second one
    ASSERT_EQ(Octopuses().size(), 2u);
    LandFirst();
    LandFirst();
    EXPECT_EQ(Octopuses().size(), 1u) << "the second stays on the stage";
    EXPECT_EQ(fishmarket::tally.octopusLanded, 1);
}

TEST_F(FishMarketOctopus, OnlyALandmineComingDownIntoTheOpenCanSetsItAflame) {
    const Vector3 can = Can().transform().position();
    struct Case {
        const char* what;
        int id;
        float dy;
        bool open, taken;
    };
    for (const Case c : {Case{"from above", 7, 0.05f, true, true}, Case{"from below", 7, -0.05f, true, false},
                         Case{"level", 7, 0.0f, true, false}, Case{"closed can", 7, 0.05f, false, false},
                         Case{"another weapon", 2, 0.05f, true, false}}) {
        SCOPED_TRACE(c.what);
        Spawn(StageID::FishMarket);
        FishMarketOctopusCanScript& subject = Can();
        if (c.open) Tap(subject);
        engine::GameObject& mine = WeaponAt(c.id, can + Vector3{0.0f, c.dy, 0.0f});
        engine::Ref<engine::GameObject> ref = &mine;
        subject.OnTriggerEnter(*mine.GetComponent<engine::Collider>());
        EXPECT_EQ(subject.isFlaming, c.taken);
        StepSeconds(0.3f);
        EXPECT_EQ(!ref, c.taken) << "pulled in, shrunk and gone after 0.2 s";
        if (ref) engine::Object::Destroy(ref.Get());
    }
}

TEST_F(FishMarketOctopus, AFlamingLaunchGoesByItselfAndItsWigBurnsOnlyWithinThreeSeconds) {
    Show(fishmarket::kFlamingObjective);
    // Dropped in while the tentacle is out: the flaming launch a second later.
    OpenAndPeek();
    FishMarketOctopusCanScript& can = Can();
    engine::GameObject& mine = WeaponAt(7, can.transform().position() + Vector3{0.0f, 0.1f, 0.0f});
    can.OnTriggerEnter(*mine.GetComponent<engine::Collider>());
    EXPECT_FALSE(can.readyToLaunch);
    StepSeconds(0.9f);
    EXPECT_TRUE(Octopuses().empty());
    StepSeconds(0.2f);
    ASSERT_EQ(Octopuses().size() + static_cast<std::size_t>(fishmarket::tally.octopusLanded), 1u);
    EXPECT_FALSE(can.isFlaming);
    EXPECT_EQ(fishmarket::tally.flamingLaunches, 1);
    EXPECT_EQ(StateOf(fishmarket::kFlamingObjective), ObjectiveState::Completed);
    EXPECT_TRUE(stage_->addFlames());
    // Landing inside the window: a burning wig.
    LandFirst();
    ASSERT_NE(Wig(), nullptr);
    EXPECT_TRUE(Wig()->isBurning);
    EXPECT_EQ(fishmarket::tally.wigsBurnt, 1);
    // A landing after the window does not burn.
    engine::Object::Destroy(&Wig()->gameObject());
    Step();
    stage_->SetAddFlames();
    StepSeconds(3.1f);
    EXPECT_FALSE(stage_->addFlames());
    can.ApplyStageObjectAction(&boss_->body->gameObject());
    ASSERT_EQ(Octopuses().size(), 1u);
    LandFirst();
    ASSERT_NE(Wig(), nullptr);
    EXPECT_FALSE(Wig()->isBurning);
}

TEST_F(FishMarketOctopus, ALandmineBetweenPeeksLaunchesTwoSecondsIntoTheNextAndCountsEvenWithAWigOn) {
    Show(fishmarket::kFlamingObjective);
    FishMarketOctopusCanScript& can = Can();
    Tap(can);
    engine::GameObject& mine = WeaponAt(7, can.transform().position() + Vector3{0.0f, 0.1f, 0.0f});
    can.OnTriggerEnter(*mine.GetComponent<engine::Collider>());
    EXPECT_TRUE(can.isFlaming);
    StepSeconds(can.waveInterval + 2.0f + 0.9f);
    EXPECT_TRUE(Octopuses().empty());
    StepSeconds(0.3f);
    EXPECT_EQ(Octopuses().size(), 1u) << "two seconds into the peek, then a second's warm-up";
    // A flaming launch onto a boss already wigged makes no octopus, yet the launch counts: the
    // player's drop into the can is what the objective asks for.
    for (auto* o : Octopuses()) engine::Object::Destroy(&o->gameObject());
    engine::GameObject& wig = scene_->CreateGameObject("OldWig");
    wig.AddComponent<FishMarketOctopusHairScript>()->lifetime = 100.0f;
    wig.transform().SetParent(&boss_->head->transform());
    model_->catalogues.FindObjectiveInfo(fishmarket::kFlamingObjective)->objectiveState = ObjectiveState::Showing;
    can.isFlaming = true;
    can.StartCoroutine("LaunchFlamingOcto");
    StepSeconds(1.1f);
    EXPECT_TRUE(Octopuses().empty());
    EXPECT_EQ(StateOf(fishmarket::kFlamingObjective), ObjectiveState::Completed);
}

}  // namespace
}  // namespace game::testing
