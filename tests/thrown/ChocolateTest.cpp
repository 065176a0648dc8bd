// Chocolate's seven looks and the smears that match them, scaled by the part they land on, the
// screen splat dressed on its own copy, and the upgraded throw's bonus objects.
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/weapons/thrown/ChocolateWeaponManagerScript.h"
#include "game/weapons/thrown/ChocolateWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests give a piece a look, let it hit a part or detonate, and then search the children of
// that part or of the camera for smears, comparing sprite name and scale. Smears are recognised by
// their object name and stay on the boss, so counts are taken before and after. The last test
// instead throws through the manager the handler holds and counts objects over many throws, since
// bonuses come by chance.
class ChocolateTest : public ThrownFixture {
protected:
    // An object without a sprite renderer gives an empty name, so a comparison fails with a
    // readable message and no null pointer is followed.
    static std::string SpriteOf(const GameObject& object) {
        const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        return sprite != nullptr ? sprite->spriteName() : std::string();
    }
    /// The smears stuck to PART, newest last.
    static std::vector<GameObject*> SmearsOn(GameObject& part) {
        std::vector<GameObject*> out;
        for (engine::Transform* child : part.transform().children()) {
            if (child->gameObject().name().find("ChocolateSmear") != std::string::npos) out.push_back(&child->gameObject());
        }
        return out;
    }
};

TEST_F(ChocolateTest, EachLookLeavesItsOwnSmearScaledByThePart) {
    BossScript& boss = MakeBoss();
    // The test makes the left hand itself and assigns it to the boss, to have a part that scales
    // smears differently from the head.
    boss.leftHand = MakePart(boss.gameObject(), boss, "LeftHand", BodyPartType::LeftHand, {0.3f, 0.0f, -0.5f});
    struct Case {
        int look;
        const char* smear;
    };
    // Looks and smears don't pair one to one: looks 2 and 4 share smear 2, and look 6 uses smear
    // 4. A smear number can't simply be taken from the look number.
    for (const Case c : {Case{1, "ChocolateSmear1"}, Case{2, "ChocolateSmear2"}, Case{3, "ChocolateSmear3"},
                         Case{4, "ChocolateSmear2"}, Case{6, "ChocolateSmear4"}}) {
        SCOPED_TRACE(c.look);
        for (GameObject* part : {&boss.head->gameObject(), &boss.leftHand->gameObject()}) {
            auto& piece = Spawn<ChocolateWeaponScript>("ChocolateWeapon", {2.0f, 1.0f, -0.54f});
            piece.SetLook(c.look);
            EXPECT_EQ(SpriteOf(piece.gameObject()), "Chocolate" + std::to_string(c.look));
            const auto before = SmearsOn(*part).size();
            piece.OnCollisionEnter(Hit(*part, 40.0f));
            const auto smears = SmearsOn(*part);
            // The boss is shared by all looks, so exactly one new smear is expected on top of the
            // old ones. The assertion also guards the call to back() below.
            ASSERT_EQ(smears.size(), before + 1);
            EXPECT_EQ(SpriteOf(*smears.back()), c.smear);
            // The head takes a smear at full size and the hand at half size.
            const float expected = part == &boss.head->gameObject() ? 1.0f : 0.5f;
            EXPECT_NEAR(smears.back()->transform().localScale().x, expected, 1e-4f);
            Step();
        }
    }
}

TEST_F(ChocolateTest, ABlastSmearsTheBossAndDressesTheScreenSplatNotItsPrefab) {
    BossScript& boss = MakeBoss();
    boss.leftHand = MakePart(boss.gameObject(), boss, "LeftHand", BodyPartType::LeftHand, {0.3f, 0.0f, -0.5f});
    play_scene_->cameraScript = mainCamera_->gameObject().AddComponent<CameraScript>();
    Step();
    auto& piece = Spawn<ChocolateWeaponScript>("ChocolateWeapon", {0.2f, 0.2f, -0.54f});
    piece.SetLook(6);
    // A chance of 1 makes the screen splat certain.
    piece.screenSplatChance = 1.0f;
    const GameObject* prefab = piece.objectRemainsPrefabs.front().Get();
    // The prefab's sprite is noted before the blast. The prefab is shared, so dressing it in place
    // of the spawned copy would change smears made from it later.
    const std::string prefabSprite = SpriteOf(*prefab);
    piece.DetonationExplosion();
    EXPECT_EQ(SpriteOf(*prefab), prefabSprite) << "the shared prefab keeps its own smear";
    GameObject* onScreen = nullptr;
    for (engine::Transform* child : mainCamera_->transform().children()) {
        if (child->gameObject().name().find("ChocolateSmear") != std::string::npos) onScreen = &child->gameObject();
    }
    ASSERT_NE(onScreen, nullptr);
    EXPECT_EQ(SpriteOf(*onScreen), "ChocolateSmear4");
    const auto onHand = SmearsOn(boss.leftHand->gameObject());
    ASSERT_EQ(onHand.size(), 1u);
    // A blast smears the hand at 0.7, larger than the 0.5 left by a direct hit in the test above.
    EXPECT_NEAR(onHand.front()->transform().localScale().x, 0.7f, 1e-4f);
}

TEST_F(ChocolateTest, OnlyAnUpgradedThrowBringsABonusAndABonusIsNotCounted) {
    handler_->SelectWeapon(WeaponID::Chocolate);
    Step();
    auto* manager = dynamic_cast<ChocolateWeaponManagerScript*>(handler_->currentWeaponManager.Get());
    ASSERT_NE(manager, nullptr);
    // The limits are set to -1 so that hundreds of throws in a row are all accepted.
    manager->maxWeaponCount = {-1, -1};
    // Objects already marked for destruction are left out, since they can remain in the scene
    // until the frame ends.
    const auto count = [&](const char* name) {
        int n = 0;
        for (auto* object : scene_->FindObjectsOfType<engine::SpriteRenderer>()) {
            n += object->gameObject().name().find(name) != std::string::npos && !object->gameObject().IsMarkedForDestroy();
        }
        return n;
    };
    const Vector3 from{0.0f, 1.0f, 0.0f};
    const Vector3 to{0.1f, 1.0f, 0.0f};
    // At the upgraded rates of about 0.1 and 0.18, 200 throws without a single bonus would be
    // practically impossible, so zero shows that the plain level gives none.
    for (int i = 0; i < 200; ++i) manager->CreateWeapon(nullptr, from, to, 10.0f, TouchType::Ended);
    EXPECT_EQ(count("ChocolateBunny") + count("ChocolateCoin"), 0);
    EXPECT_EQ(manager->GetWeaponCount(), 200);
    // The plain pieces are cleared before the upgraded run, because GetWeaponCount is compared
    // with that run's throws alone.
    for (auto* piece : scene_->FindObjectsOfType<ChocolateWeaponScript>()) piece->DestroyWeapon();
    Step();
    manager->weaponLevel = WeaponLevel::Upgraded;
    const int throws = 1000;
    for (int i = 0; i < throws; ++i) manager->CreateWeapon(nullptr, from, to, 10.0f, TouchType::Ended);
    const int bunnies = count("ChocolateBunny");
    const int coins = count("ChocolateCoin");
    // The tolerances leave room for chance: 65 to 135 bunnies and 140 to 220 coins pass out of
    // 1000. Both margins are over three standard deviations, which are about 9.5 and 12.
    EXPECT_NEAR(bunnies / static_cast<double>(throws), 0.1, 0.035);
    EXPECT_NEAR(coins / static_cast<double>(throws), 0.18, 0.04);
    // Each bonus makes the count one lower than the throws. With 100 bunnies and 180 coins the
    // manager would report 720.
    EXPECT_EQ(manager->GetWeaponCount(), throws - bunnies - coins);
}

}  // namespace
}  // namespace game::testing
