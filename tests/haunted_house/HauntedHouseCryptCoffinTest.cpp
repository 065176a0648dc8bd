// The coffin: a tap on a closed, idle coffin brings its door forward, moves it to its front layer
// and swings the door open, which counts as open a second later; holds of dragged boss parts and
// of Quibbs share one timer; a held boss comes out a monster (objective 40 only when he went in
// knocked out), Quibbs twice his size (54 when he goes in); a tap while the door is shut opens it
// once, whatever the transformation does after; the stage left mid-way gives both back.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "tests/haunted_house/HauntedHouseCryptFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CryptCoffin : public HauntedHouseCryptFixture {
protected:
    void SetUp() override {
        HauntedHouseCryptFixture::SetUp();
        coffin_ = &Coffin();
        boss_ = &DraggableBoss();
        Step();
    }
    /// Opens the coffin with a tap and waits until it counts as open.
    void OpenNow() {
        Tap(*coffin_);
        StepSeconds(1.1f);
        ASSERT_TRUE(coffin_->isOpen);
    }
    engine::Collider& Part() const { return *boss_->head->GetComponent<engine::Collider>(); }
    void Drag(engine::GameObject& object, bool dragged) { object.GetComponent<DraggableObject>()->isBeingDragged = dragged; }
    /// OTHER held in the coffin for SECONDS of physics steps, stopping when a transformation starts.
    void Hold(engine::Collider& other, float seconds) {
        const int steps = static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps && !coffin_->isBusy; ++i) coffin_->OnTriggerStay(other);
    }
    /// A Quibbs a finger drags.
    QuibbsWeaponScript& Creature(const Vector3& at = {0.5f, 0.0f, -0.48f}) {
        engine::GameObject& go = scene_->CreateGameObject("Quibbs");
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>()->useGravity = false;
        // The holds are told to the coffin directly; off, the collider keeps him from bumping
        // the boss (and cutting his head off) between them.
        auto* collider = go.AddComponent<engine::SphereCollider>();
        collider->radius = 0.08f;
        collider->enabled = false;
        auto* quibbs = go.AddComponent<QuibbsWeaponScript>();
        quibbs->weaponID = static_cast<WeaponID>(HauntedHouseCoffinScript::kCreatureWeapon);
        go.AddComponent<DraggableObject>();
        Drag(go, true);
        return *quibbs;
    }
    /// Unlocked, the test boss's loose parts would drift off: they are held still again.
    void PinBoss() const {
        for (BodyPart* part : {boss_->head.Get(), boss_->body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    }
    static float DoorTurn(const HauntedHouseCoffinScript& coffin) {
        float z = coffin.door->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    HauntedHouseCoffinScript* coffin_ = nullptr;
    BossScript* boss_ = nullptr;
};

TEST_F(CryptCoffin, ATapOnAClosedIdleCoffinBringsItForwardOnAPickableLayerAndOpensItOnce) {
    EXPECT_NEAR(coffin_->door->transform().localPosition().z, -0.01f, 1e-5f);
    Tap(*coffin_);
    EXPECT_NEAR(coffin_->door->transform().localPosition().z, -0.3f, 1e-5f);
    EXPECT_NE(HauntedHouseCoffinScript::kFrontLayer, PlayScene::kUnpickableLayer);
    EXPECT_EQ(coffin_->gameObject().layer(), HauntedHouseCoffinScript::kFrontLayer);
    EXPECT_EQ(coffin_->door->layer(), HauntedHouseCoffinScript::kFrontLayer);
    EXPECT_EQ(coffin_->insidePoint->layer(), HauntedHouseCoffinScript::kFrontLayer);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(HauntedHouseCoffinScript::kFrontLayer, 0) == false);
    StepSeconds(0.5f);
    EXPECT_FALSE(coffin_->isOpen) << "open only when the swing is done";
    Tap(*coffin_);  // a second tap inside the swing
    StepSeconds(1.0f);
    EXPECT_TRUE(coffin_->isOpen);
    EXPECT_NEAR(coffin_->door->transform().localPosition().x, 0.3f, 1e-3f);
    EXPECT_NEAR(DoorTurn(*coffin_), -25.0f, 0.05f);
    Tap(*coffin_);  // open: nothing more
    StepSeconds(1.2f);
    EXPECT_NEAR(coffin_->door->transform().localPosition().x, 0.3f, 1e-3f);
    EXPECT_NEAR(DoorTurn(*coffin_), -25.0f, 0.05f);
}

TEST_F(CryptCoffin, HoldsOfDraggedPartsAndOfQuibbsShareOneTimerThatOnlyAnExitWhileDraggedResets) {
    QuibbsWeaponScript& quibbs = Creature();
    engine::Collider& creature = *quibbs.GetComponent<engine::Collider>();
    struct Case {
        const char* what;
        bool openFirst;
        float part, creature;   // seconds held, the part first
        bool partLeaves;        // the part leaves, dragged, between the two holds
        bool letGoBetween;      // the part is let go inside between the two holds
        bool transforms;
    };
    for (const Case c : {Case{"a part held 1 s at the shut door", false, 1.0f, 0.0f, false, false, false},
                         Case{"0.9 s, out, 0.9 s", true, 0.9f, 0.9f, true, false, false},
                         Case{"0.5 s of a part and 0.5 s of Quibbs", true, 0.5f, 0.5f, false, false, true},
                         Case{"0.6 s, let go inside, 0.4 s more", true, 0.6f, 0.4f, false, true, true},
                         Case{"an undragged part, 2 s", true, -2.0f, 0.0f, false, false, false}}) {
        SCOPED_TRACE(c.what);
            coffin_->stayTimer = 0.0f;
        Drag(boss_->head->gameObject(), c.part > 0.0f);
        if (c.openFirst && !coffin_->isOpen) OpenNow();
        Hold(Part(), std::abs(c.part));
        if (c.partLeaves) coffin_->OnTriggerExit(Part());
        if (c.letGoBetween) {
            Drag(boss_->head->gameObject(), false);
            coffin_->OnTriggerExit(Part());  // an undragged part leaves without a reset
            Drag(boss_->head->gameObject(), true);
            Hold(Part(), c.creature);
        } else {
            Hold(creature, c.creature);
        }
        EXPECT_EQ(coffin_->isBusy, c.transforms);
        if (coffin_->isBusy) StepSeconds(2.5f);
        EXPECT_FALSE(coffin_->isBusy);
        PinBoss();
    }
    // The held time carries over the swing: the first step with the door open starts it.
    coffin_->CloseCoffin(0.0f);
    coffin_->stayTimer = 0.0f;
    Drag(boss_->head->gameObject(), true);
    Tap(*coffin_);
    Hold(Part(), 1.0f);
    EXPECT_FALSE(coffin_->isBusy);
    StepSeconds(1.0f);
    ASSERT_TRUE(coffin_->isOpen);
    coffin_->OnTriggerStay(Part());
    EXPECT_TRUE(coffin_->isBusy);
}

TEST_F(CryptCoffin, AHeldBossComesOutAMonsterAndOnlyAKnockedOutOneCompletesItsObjective) {
    Show(HauntedHouseCoffinScript::kMonsterObjective);
    for (const bool knockedOut : {false, true}) {
        SCOPED_TRACE(knockedOut ? "knocked out" : "awake");
        if (knockedOut) boss_->KillBoss();
        if (!coffin_->isOpen) OpenNow();
        Drag(boss_->head->gameObject(), true);
        Hold(Part(), 1.0f);
        ASSERT_TRUE(coffin_->isBusy);
        EXPECT_TRUE(boss_->isBusy) << "locked in the coffin";
        EXPECT_NEAR(boss_->transform().localScale().x, HauntedHouseCoffinScript::kInsideScale, 1e-5f);
        const Vector3 inside = coffin_->insidePoint->transform().position() + Vector3::back * 0.03f;
        EXPECT_NEAR(Vector3::Distance(boss_->transform().position(), inside), 0.0f, 1e-4f);
        EXPECT_EQ(coffin_->bossWasKnockedOut, knockedOut);
        StepSeconds(0.4f);
        EXPECT_FALSE(coffin_->isOpen) << "shut on him";
        EXPECT_TRUE(coffin_->door->GetComponent<AutoShakeScript>()->isShaking);
        EXPECT_TRUE(coffin_->coffinParticles->GetComponent<engine::ParticleSystem>()->isEmitting());
        EXPECT_EQ(StateOf(HauntedHouseCoffinScript::kMonsterObjective), ObjectiveState::Showing);
        StepSeconds(1.35f);
        EXPECT_FALSE(coffin_->isBusy);
        EXPECT_TRUE(coffin_->isOpen) << "open again for the next one";
        EXPECT_FALSE(coffin_->door->GetComponent<AutoShakeScript>()->isShaking);
        EXPECT_FALSE(boss_->body->GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_EQ(StateOf(HauntedHouseCoffinScript::kMonsterObjective),
                  knockedOut ? ObjectiveState::Completed : ObjectiveState::Showing);
        if (!knockedOut) {
            EXPECT_EQ(boss_->currentExpression, BossExpression::Pain);
            EXPECT_NE(boss_->head->transform().Find("Monster(Clone)"), nullptr) << "he wears the monster";
        }
        StepSeconds(0.5f);
        EXPECT_NEAR(boss_->transform().localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(boss_->transform().position().x, inside.x - 0.4f, 1e-3f);
        EXPECT_NEAR(boss_->transform().position().z, -0.5f, 1e-4f);
        PinBoss();
    }
    EXPECT_EQ(hauntedhouse::cryptTally.coffinMonsters, 2);
    EXPECT_EQ(PropHits("Coffin"), 2);
}

TEST_F(CryptCoffin, QuibbsHeldInItCompletesItsObjectiveAtOnceAndComesOutTwiceHisSize) {
    Show(HauntedHouseCoffinScript::kCreatureObjective);
    QuibbsWeaponScript& quibbs = Creature();
    OpenNow();
    Hold(*quibbs.GetComponent<engine::Collider>(), 1.0f);
    ASSERT_TRUE(coffin_->isBusy);
    EXPECT_EQ(StateOf(HauntedHouseCoffinScript::kCreatureObjective), ObjectiveState::Completed) << "when it starts";
    EXPECT_TRUE(quibbs.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_NEAR(quibbs.transform().localScale().x, HauntedHouseCoffinScript::kInsideScale, 1e-5f);
    EXPECT_EQ(coffin_->creature.Get(), &quibbs.gameObject());
    EXPECT_FALSE(boss_->isBusy) << "the boss is left alone";
    StepSeconds(1.75f);
    EXPECT_FALSE(coffin_->isBusy);
    EXPECT_FALSE(quibbs.GetComponent<engine::Rigidbody>()->isKinematic);
    StepSeconds(0.5f);
    EXPECT_NEAR(quibbs.transform().localScale().x, HauntedHouseCoffinScript::kCreatureOutScale, 1e-4f);
    EXPECT_NEAR(quibbs.transform().position().z, WeaponScript::kBackDepth, 1e-3f);
    EXPECT_EQ(hauntedhouse::cryptTally.coffinCreatures, 1);
}

TEST_F(CryptCoffin, ATapWhileATransformationHasTheDoorShutOpensItOnceAndNotAgainAtTheEnd) {
    OpenNow();
    Drag(boss_->head->gameObject(), true);
    Hold(Part(), 1.0f);
    ASSERT_TRUE(coffin_->isBusy);
    StepSeconds(1.2f);  // shut, shaking
    ASSERT_FALSE(coffin_->isOpen);
    const int layerBefore = coffin_->gameObject().layer();
    coffin_->door->transform().SetLocalPosition({0.0f, 0.0f, -0.2f});  // where the shut door stands
    Tap(*coffin_);  // opens at once, without the front placement
    EXPECT_NEAR(coffin_->door->transform().localPosition().z, -0.2f, 1e-5f);
    EXPECT_EQ(coffin_->gameObject().layer(), layerBefore);
    // The transformation reopens 0.5 s later, inside the tap's swing: the door must not go twice.
    StepSeconds(2.0f);
    EXPECT_FALSE(coffin_->isBusy);
    EXPECT_TRUE(coffin_->isOpen);
    EXPECT_NEAR(coffin_->door->transform().localPosition().x, 0.3f, 1e-3f);
    EXPECT_NEAR(DoorTurn(*coffin_), -25.0f, 0.05f) << "turned open once";
}

TEST_F(CryptCoffin, TheStageLeftMidTransformationGivesTheBossAndQuibbsBackAtTheirSize) {
    OpenNow();
    Drag(boss_->head->gameObject(), true);
    Hold(Part(), 1.0f);
    ASSERT_TRUE(coffin_->isBusy);
    StepSeconds(0.5f);
    engine::Object::Destroy(coffin_->gameObject());
    Step(2);
    EXPECT_FALSE(boss_->isBusy);
    EXPECT_FALSE(boss_->body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_NEAR(boss_->transform().localScale().x, 1.0f, 1e-5f);

    coffin_ = &Coffin();
    Step();
    QuibbsWeaponScript& quibbs = Creature();
    OpenNow();
    Hold(*quibbs.GetComponent<engine::Collider>(), 1.0f);
    ASSERT_TRUE(coffin_->isBusy);
    engine::Object::Destroy(coffin_->gameObject());
    Step(2);
    EXPECT_FALSE(quibbs.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_NEAR(quibbs.transform().localScale().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace game::testing
