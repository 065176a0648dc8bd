// The wizard's rage: when it comes, what it does to the face, and how it ends.

#include "tests/boss/BossFixture.h"

#include "engine/render/ParticleEmitter.h"
#include "game/boss/BossWizardScript.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"

namespace game::testing {
namespace {

// Plays the wizard through a cycle of knock-outs and wake-ups, since the rage is decided at a
// wake-up and ended by the next knock-out. The tests either run that cycle until the rage comes or
// set the knock-out count to six first, which skips the waiting. The rage's effect is a separate
// object, so the tests hold their own reference to it and watch it fade, or vanish together with
// the wizard.
class BossWizard : public BossScene {
protected:
    BossWizardScript& SpawnWizard() {
        BossHandler* roster = AddClassroomAndRoster();
        BossScript* boss = roster->SpawnBoss(BossID::Wizard, {0.0f, 0.0f, -0.5f});
        auto* wizard = dynamic_cast<BossWizardScript*>(boss);
        EXPECT_NE(wizard, nullptr) << "the wizard's prefab carries its own class";
        Step();
        return *wizard;
    }
    static void KnockOutAndWake(BossWizardScript& wizard) {
        wizard.KillBoss(false);
        wizard.WakeUpBoss(false);
    }
};

TEST_F(BossWizard, RageNeverFollowsTheFirstTwoKnockOutsAndAlwaysTheSixth) {
    for (int seed = 1; seed <= 20; ++seed) {
        // A fixed seed for each round makes a failing draw repeatable; the seed is printed with
        // the failure.
        engine::Random::InitState(seed);
        BossWizardScript& wizard = SpawnWizard();
        KnockOutAndWake(wizard);
        KnockOutAndWake(wizard);
        EXPECT_FALSE(wizard.isRaging) << seed;
        int knockOuts = 2;
        // The cap of ten keeps the loop finite: if the rage never came, the count would end at 10
        // and fail the check against six instead of hanging.
        while (!wizard.isRaging && knockOuts < 10) {
            KnockOutAndWake(wizard);
            ++knockOuts;
        }
        EXPECT_LE(knockOuts, 6) << seed;
        // Waking into a rage sets the count back, so the next rage has to be earned from zero.
        EXPECT_EQ(wizard.knockOutCount, 0);
        engine::Object::Destroy(wizard.gameObject());
        Step();
    }
}

TEST_F(BossWizard, TheRageKeepsItsAngryFaceUntilTheNextKnockOutThenFades) {
    BossWizardScript& wizard = SpawnWizard();
    wizard.knockOutCount = 6;
    wizard.WakeUpBoss(false);
    ASSERT_TRUE(wizard.isRaging);
    EXPECT_EQ(wizard.currentExpression, BossExpression::Angry);
    // This copy outlives whatever the wizard does with its own field; it tests false once the
    // object is destroyed.
    const engine::Ref<engine::GameObject> effect = wizard.rageEffect;
    ASSERT_TRUE(effect);
    // Two different ways of changing the face are tried, and neither may replace the angry one
    // during a rage.
    wizard.SetBossExpression(BossExpression::Laughing, true, 2.0f);
    wizard.PlaySurpriseAction();
    EXPECT_EQ(wizard.currentExpression, BossExpression::Angry);
    StepSeconds(0.5f);
    EXPECT_LT((effect->transform().position() - wizard.head->transform().position()).magnitude(), 0.05f)
        << "the glow stays on the head";

    wizard.KillBoss(false);
    EXPECT_FALSE(wizard.isRaging);
    EXPECT_EQ(wizard.knockOutCount, 0) << "a rage knock-out does not count";
    // The knock-out only stops new particles; the object itself must still exist here and is gone
    // within the three seconds that follow.
    EXPECT_FALSE(effect->GetComponentInChildren<engine::ParticleEmitter>(true)->emit);
    StepSeconds(3.0f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(wizard.currentExpression, BossExpression::KnockedOut);
}

TEST_F(BossWizard, ARagingWizardTakesItsEffectWithItWhenRemoved) {
    BossWizardScript& wizard = SpawnWizard();
    wizard.knockOutCount = 6;
    wizard.WakeUpBoss(false);
    const engine::Ref<engine::GameObject> effect = wizard.rageEffect;
    ASSERT_TRUE(effect);
    engine::Object::Destroy(wizard.gameObject());
    Step();
    // Removal skips the slow fade: a single step is enough for the effect to go.
    EXPECT_FALSE(effect);
}

TEST_F(BossWizard, NoRageOnTheCalmStage) {
    PlayScene& play = AddPlayScene();
    AddFloor();
    engine::GameObject& stageObject = scene_->CreateGameObject("Stage");
    auto* stage = stageObject.AddComponent<StageScript>();
    play.stageHandler->currentStage = stage;
    Step();
    auto* wizard = dynamic_cast<BossWizardScript*>(play.bossHandler->SpawnBoss(BossID::Wizard, {0.0f, 0.0f, -0.5f}));
    ASSERT_NE(wizard, nullptr);
    Step();
    // Every draw is below a count of six: only the stage decides.
    for (const auto& [id, rages] : {std::pair{2, false}, std::pair{1, true}, std::pair{0, true}}) {
        stage->stageID = static_cast<StageID>(id);
        wizard->isRaging = false;
        // Set again for each stage, because a rage in the round before has put the count back to
        // zero.
        wizard->knockOutCount = 6;
        wizard->WakeUpBoss(false);
        EXPECT_EQ(wizard->isRaging, rages) << "stage " << id;
        // Ends the rage the regular way, so that no effect is carried into the next stage's round.
        if (wizard->isRaging) wizard->KillBoss(false);
    }
}

}  // namespace
}  // namespace game::testing
