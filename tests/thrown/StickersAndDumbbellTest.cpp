// Stickers placed by tap (one per new touch, on the ground or stuck to a boss part with a delayed
// blast, the picture by level) and the dumbbell that hurts at every hard enough contact.
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/weapons/thrown/DumbbellWeaponScript.h"
#include "game/weapons/thrown/StickersWeaponManager.h"
#include "game/weapons/thrown/StickersWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The stickers are placed through their weapon manager, as a tap would place them, while the
// dumbbell gets hand-built contacts passed straight to its collision handler. Manager() comes
// first in a sticker test, because Touch() needs the manager it returns. Results are read from the
// spawned script, the boss's HP and the speed of a nearby body.
class StickersAndDumbbellTest : public ThrownFixture {
protected:
    // Runs a step between the selection and the read of the current manager. The cast also checks
    // that the stickers are served by their own manager type.
    StickersWeaponManager& Manager() {
        handler_->SelectWeapon(WeaponID::Stickers);
        Step();
        auto* manager = dynamic_cast<StickersWeaponManager*>(handler_->currentWeaponManager.Get());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    /// The sticker placed by a touch of TYPE at POINT on TOUCHED, or null.
    StickersWeaponScript* Touch(StickersWeaponManager& manager, TouchType type, const Vector3& point,
                                GameObject* touched = nullptr) {
        // The manager's action hands nothing back here, so the new sticker is found by difference:
        // the first one in the scene after the touch that was not listed before it.
        const auto before = scene_->FindObjectsOfType<StickersWeaponScript>();
        manager.WeaponManagerAction(touched, point, point, type);
        for (auto* sticker : scene_->FindObjectsOfType<StickersWeaponScript>()) {
            if (std::find(before.begin(), before.end(), sticker) == before.end()) return sticker;
        }
        return nullptr;
    }
};

TEST_F(StickersAndDumbbellTest, OnlyANewTouchPlacesAStickerOnceTheCooldownIsOver) {
    StickersWeaponManager& manager = Manager();
    const Vector3 at{2.0f, 1.0f, 0.0f};
    ASSERT_NE(Touch(manager, TouchType::Began, at), nullptr);
    EXPECT_EQ(Touch(manager, TouchType::Moved, at), nullptr);
    EXPECT_EQ(Touch(manager, TouchType::Ended, at), nullptr);
    EXPECT_EQ(Touch(manager, TouchType::Began, at), nullptr);  // still cooling down
    // 0.3 s outlasts the cooldown that swallowed the touch just before.
    Wait(0.3f);
    StickersWeaponScript* second = Touch(manager, TouchType::Began, at);
    ASSERT_NE(second, nullptr);
    const float tilt = second->transform().eulerAngles().z;
    // Angles read back from 0 to 360, so a tilt to the negative side shows up near 360: with a
    // maxTilt of 10, a tilt of -4 reads 356 and passes by the second half. The 0.01 absorbs
    // rounding.
    EXPECT_TRUE(tilt <= manager.maxTilt + 0.01f || tilt >= 360.0f - manager.maxTilt - 0.01f) << tilt;
}

TEST_F(StickersAndDumbbellTest, AStickerOnTheGroundLiesBehindAndOnTheBossSticksHurtsAndBlasts) {
    BossScript& boss = MakeBoss();
    StickersWeaponManager& manager = Manager();
    const float hp = boss.currentHP;
    StickersWeaponScript* ground = Touch(manager, TouchType::Began, {3.0f, 1.0f, 0.0f});
    ASSERT_NE(ground, nullptr);
    EXPECT_FLOAT_EQ(ground->transform().position().z, WeaponScript::kBackDepth);
    EXPECT_FLOAT_EQ(boss.currentHP, hp);
    // Without this wait the next touch would fall into the cooldown and place nothing.
    Wait(0.3f);

    GameObject& head = boss.head->gameObject();
    // Passing the head as the touched object is what makes this one stick; the ground sticker was
    // placed with null.
    StickersWeaponScript* stuck = Touch(manager, TouchType::Began, head.transform().position(), &head);
    ASSERT_NE(stuck, nullptr);
    EXPECT_EQ(stuck->transform().parent(), &head.transform());
    EXPECT_FLOAT_EQ(stuck->transform().position().z, WeaponScript::kFrontDepth);
    EXPECT_LT(boss.currentHP, hp);
    // The blast a moment later pushes what is near the sticker.
    GameObject& near = MakeBox("Crate", head.transform().position().x + 0.3f, head.transform().position().y);
    auto* body = near.AddComponent<engine::Rigidbody>();
    // With gravity off, only a push can give the crate speed.
    body->useGravity = false;
    Step();
    // Still at rest after one step, which shows that the blast is delayed and not part of the
    // placing.
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);
    Wait(0.12f);
    EXPECT_GT(body->velocity().magnitude(), 0.05f);
}

TEST_F(StickersAndDumbbellTest, ANormalStickerShowsTheFirstThreePicturesAnUpgradedOneAnyOfFive) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        std::set<int> seen;
        // Enough draws to see each picture: if five are equally likely, the chance that 80 draws
        // miss one of them is about one in ten million.
        for (int i = 0; i < 80; ++i) {
            auto& sticker = Spawn<StickersWeaponScript>("StickersWeapon", {1.0f, 1.0f, -0.5f}, level);
            seen.insert(sticker.alternateImageIndex);
            const std::string& sprite = sticker.GetComponent<engine::SpriteRenderer>()->spriteName();
            EXPECT_EQ(sprite, sticker.alternateSpriteNames[static_cast<std::size_t>(sticker.alternateImageIndex)]);
            sticker.DestroyWeapon();
        }
        EXPECT_EQ(seen.size(), level == 0 ? 3u : 5u);
        // The count and the largest index work together: three distinct indexes from zero up, all
        // below 3, can only be 0, 1 and 2.
        EXPECT_LT(*seen.rbegin(), level == 0 ? 3 : 5);
    }
}

TEST_F(StickersAndDumbbellTest, TheDumbbellHurtsAtEveryContactFromAThirdOfItsThreshold) {
    BossScript& boss = MakeBoss();
    auto& dumbbell = Spawn<DumbbellWeaponScript>("DumbbellWeapon", {3.0f, 3.0f, -0.54f});
    dumbbell.GetComponent<engine::Rigidbody>()->isKinematic = true;  // it stays out of his way
    GameObject& body = boss.body->gameObject();
    struct Case {
        float sqrSpeed;
        bool hurts;
    };
    // Hit() takes the root, so 4 means a relative speed of 2. The same contact comes twice in a
    // row with no step between, to show that no pause is needed before it hurts again.
    for (const Case c : {Case{3.0f, false}, Case{4.0f, true}, Case{4.0f, true}, Case{12.0f, true}}) {
        SCOPED_TRACE(c.sqrSpeed);
        // Read anew in each round, so each contact is judged by its own damage.
        const float hp = boss.currentHP;
        dumbbell.OnCollisionEnter(Hit(body, c.sqrSpeed));
        EXPECT_EQ(boss.currentHP < hp, c.hurts) << hp << " " << boss.currentHP;
    }
}

}  // namespace
}  // namespace game::testing
