// The crypt's residents as the hall builds them: each wired to its pieces and standing where it
// works on every screen shape (the risen palm on the floor, the zombie arms out of sight at rest
// and reaching over the floor in a swipe, the coffin's door behind the boss until the first tap
// and in front of him after it); a boss held in the real coffin comes out wearing the monster, and
// a boss resting by a real zombie hand is swiped and hurt through the hall's own triggers.
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/hauntedhouse/HauntedHouseCoffinScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandWeaponScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/guns/ArrowWeaponScript.h"
#include "tests/haunted_house/HauntedHouseFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

/// From a standing boss's middle to the outer edge of a hand.
constexpr float kBossHalfWidth = 0.26f;

class HauntedHouseCrypt : public HauntedHouseFixture {
protected:
    void SetUp() override {
        hauntedhouse::cryptTally = {};
        HauntedHouseFixture::SetUp();
    }
    HauntedHouseSkeletonHandScript& Skeleton() const { return *Resident<HauntedHouseSkeletonHandScript>("HauntedHouseSkeletonHand"); }
    HauntedHouseCoffinScript& Coffin() const { return *Resident<HauntedHouseCoffinScript>("HauntedHouseCoffin"); }
    HauntedHouseZombieHandScript& Zombie(const char* name = "HauntedHouseZombieHand") const {
        return *Resident<HauntedHouseZombieHandScript>(name);
    }
    float FloorTop() const { return Find("Floor")->GetComponent<engine::Collider>()->bounds().max().y; }
    void Respawn(ScreenLayout layout) {
        stage_ = dynamic_cast<HauntedHouseStageScript*>(Spawn(StageID::HauntedHouse, layout));
        ASSERT_TRUE(stage_);
    }
    void RaiseSkeleton() {
        HauntedHouseSkeletonHandScript& hand = Skeleton();
        hand.hiddenTimeBase = hand.hiddenTimeJitter = 0.0f;
        hand.StopAllCoroutines();
        hand.StartCoroutine("MoveHandUp");
        StepSeconds(0.6f);
        ASSERT_FALSE(hand.isDown);
    }
    static int SpriteId(const engine::GameObject& object) { return object.GetComponent<engine::SpriteRenderer>()->spriteId(); }
    static int IdOf(const engine::GameObject& object, const char* name) {
        return object.GetComponent<engine::SpriteRenderer>()->GetSpriteIdByName(name);
    }
};

TEST_F(HauntedHouseCrypt, EveryResidentIsWiredToItsPiecesAndStandsWhereItWorksOnEveryShape) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        Respawn(layout);
        const float floor = FloorTop();

        // The skeleton hand: five hidden fingers, curled; risen, straight, the palm's foot on the floor.
        HauntedHouseSkeletonHandScript& hand = Skeleton();
        ASSERT_EQ(hand.fingers.size(), 5u);
        ASSERT_TRUE(hand.palmSprite);
        ASSERT_TRUE(hand.fingerProjectilePrefab);
        EXPECT_NE(hand.fingerProjectilePrefab->GetComponent<ArrowWeaponScript>(), nullptr);
        for (const auto& finger : hand.fingers) {
            ASSERT_TRUE(finger);
            EXPECT_EQ(finger->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
            EXPECT_EQ(SpriteId(*finger), IdOf(*finger, "FingerDown"));
            EXPECT_NE(SpriteId(*finger), 0);
        }
        RaiseSkeleton();
        EXPECT_NEAR(hand.palmSprite->transform().position().y, floor, 0.04f) << "risen onto the floor";
        for (const auto& finger : hand.fingers) {
            EXPECT_EQ(SpriteId(*finger), IdOf(*finger, "FingerUp"));
            EXPECT_NE(SpriteId(*finger), 0);
            EXPECT_GT(finger->transform().position().y, floor);
        }

        // The coffin: its door behind the boss's depth until a tap brings it in front of him; a boss
        // set inside stands on the boss's depth.
        HauntedHouseCoffinScript& coffin = Coffin();
        ASSERT_TRUE(coffin.door && coffin.insidePoint && coffin.coffinParticles && coffin.monsterPrefab);
        EXPECT_NE(coffin.door->GetComponent<AutoShakeScript>(), nullptr);
        EXPECT_NE(coffin.coffinParticles->GetComponent<engine::ParticleEmitter>(), nullptr);
        EXPECT_GT(coffin.door->transform().position().z, -0.44f) << "he walks in front of the shut coffin";
        Tap(coffin);
        EXPECT_LT(coffin.door->transform().position().z, WeaponScript::kFrontDepth) << "and is boxed in behind the door";
        EXPECT_NEAR(coffin.insidePoint->transform().position().z - 0.03f, -0.5f, 1e-4f);
        // He is let out to its left: clear of the left wall, hands and all, and his middle well in
        // view on the narrowest (3:2) screen, which shows 1.5 either side of the room's middle.
        const float out = coffin.insidePoint->transform().position().x - HauntedHouseCoffinScript::kStepOut;
        const float wall = Find("LeftWall")->GetComponent<engine::Collider>()->bounds().max().x;
        EXPECT_GT(out - kBossHalfWidth, wall) << "let out into the wall";
        EXPECT_GT(out, -1.4f) << "let out at the edge of the view";

        // The zombie hands: wired; the hurting part out of a standing boss's reach at rest, over the
        // floor at the top of a swipe.
        for (const char* name : {"HauntedHouseZombieHand", "HauntedHouseZombieHand2"}) {
            SCOPED_TRACE(name);
            HauntedHouseZombieHandScript& zombie = Zombie(name);
            ASSERT_TRUE(zombie.hand && zombie.handSprite && zombie.groundPoint && zombie.drinkHoldPoint);
            ASSERT_TRUE(zombie.burialPrefab && zombie.releasePrefab);
            auto* hurt = zombie.weaponObject ? zombie.weaponObject->GetComponent<HauntedHouseZombieHandWeaponScript>() : nullptr;
            ASSERT_NE(hurt, nullptr);
            EXPECT_TRUE(hurt->hitHandler) << "its hits are counted";
            EXPECT_EQ(zombie.gameObject().layer(), PlayScene::kUnpickableLayer) << "a finger on the boss above it drags him";
            zombie.DoZombieAttack(zombie.hand->transform().position() + Vector3{0.2f, 0.0f, 0.0f});
            Step();
            EXPECT_LT(zombie.weaponObject->transform().position().y, floor - 0.05f);
            float top = -10.0f;
            for (int i = 0; i < 60; ++i) {
                Step();
                top = std::max(top, zombie.weaponObject->transform().position().y);
            }
            EXPECT_GT(top, floor + 0.1f);
            EXPECT_NEAR(zombie.weaponObject->transform().position().z, -0.5f, 0.02f);
        }
    }
}

TEST_F(HauntedHouseCrypt, ABossHeldInTheCoffinComesOutWearingTheMonster) {
    HauntedHouseCoffinScript& coffin = Coffin();
    Tap(coffin);
    StepSeconds(1.1f);
    ASSERT_TRUE(coffin.isOpen);
    auto* drag = boss_->head->gameObject().AddComponent<DraggableObject>();
    drag->isBeingDragged = true;
    PutHeadAt(coffin.insidePoint->transform().position() + Vector3{0.0f, 0.1f, -0.03f});
    StepSeconds(1.1f);
    ASSERT_TRUE(coffin.isBusy) << "the hall's own trigger meets the held head";
    drag->isBeingDragged = false;
    StepSeconds(1.8f);
    EXPECT_FALSE(coffin.isBusy);
    EXPECT_NE(boss_->head->transform().Find("CoffinMonster(Clone)"), nullptr);
    EXPECT_EQ(hauntedhouse::cryptTally.coffinMonsters, 1);
}

TEST_F(HauntedHouseCrypt, ABossRestingByAZombieHandIsSwipedAndHurt) {
    HauntedHouseZombieHandScript& zombie = Zombie();
    const float hp = boss_->currentHP;
    const Vector3 at = zombie.transform().position();
    PutHeadAt({at.x + 0.1f, FloorTop() + 0.45f, -0.5f});
    StepSeconds(2.5f);
    EXPECT_GE(hauntedhouse::cryptTally.zombieSwipes, 1);
    EXPECT_GE(zombie.hitCount, 1);
    EXPECT_LT(boss_->currentHP, hp);
}

}  // namespace
}  // namespace game::testing
