// C4: charges put down by taps, set off in the order they were put down by the detonator, the
// detonator's hop away from the boss, and what a charge's blast does.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/weapons/thrown/C4TriggerScript.h"
#include "game/weapons/thrown/C4WeaponManager.h"
#include "game/weapons/thrown/C4WeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture selects C4 through the weapon handler and tests the manager that the handler then
// holds. Charges are put down through the manager's CreateWeapon and kept in its charges set; the
// detonator button, or the manager's own destruction, sets them off. Results are read from the
// static detonatedCount, from the boss's health and from handles that turn false once a charge is
// freed.
class C4Test : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        // The counter is static and outlives a test, while the tests compare it with absolute
        // numbers such as 3, so it has to start at zero here.
        C4WeaponScript::detonatedCount = 0;
        handler_->SelectWeapon(WeaponID::C4);
        Step();
        // If the handler holds another kind of manager or none, the cast gives null and the
        // assertion reports it before a test uses the pointer.
        manager_ = dynamic_cast<C4WeaponManager*>(handler_->currentWeaponManager.Get());
        ASSERT_NE(manager_, nullptr);
    }
    void TearDown() override {
        // The flag is static too. The blast test turns it on, and without this line later tests in
        // the same process would inherit it.
        GameModel::isRatedR = false;
        ThrownFixture::TearDown();
    }
    // The touch begins and ends at the same point, which makes it a tap. When the manager refuses
    // to put a charge down it returns null, and the cast passes that null on for the tests to
    // check.
    C4WeaponScript* Place(float x, float y) {
        WeaponScript* made = manager_->CreateWeapon(nullptr, {x, y, 0.0f}, {x, y, 0.0f}, 0.0f, TouchType::Ended);
        return dynamic_cast<C4WeaponScript*>(made);
    }
    // The button's callback is called directly, so no touch input or hit testing is involved.
    void Press() { manager_->triggerButton->onPressed(*manager_->triggerButton); }
    std::string DetonatorSprite() const { return manager_->triggerSprite->spriteName(); }

    C4WeaponManager* manager_ = nullptr;
};

TEST_F(C4Test, TheDetonatorSetsTheChargesOffInTheirOrderAndSkipsTheGoneWithoutAPause) {
    struct Case {
        const char* what;
        int gone;  // index of a charge removed before the press, or -1
        std::vector<float> times;
    };
    // Times are seconds after the press, 0.3 apart. With the third charge gone the fourth moves up
    // to 0.6 and no double gap is left, so the run is one interval shorter.
    const Case cases[] = {
        {"all five", -1, {0.0f, 0.3f, 0.6f, 0.9f, 1.2f}},
        {"the third gone first", 2, {0.0f, 0.3f, 0.6f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C4WeaponScript::detonatedCount = 0;
        std::vector<engine::Ref<GameObject>> placed;
        for (int i = 0; i < 5; ++i) {
            // The five charges stand in a row at x = -1.5, -0.9, -0.3, 0.3 and 0.9.
            C4WeaponScript* charge = Place(-1.5f + 0.6f * static_cast<float>(i), 0.6f);
            ASSERT_NE(charge, nullptr);
            placed.emplace_back(&charge->gameObject());
        }
        Step();
        if (c.gone >= 0) {
            // The charge is removed and not exploded, so it leaves detonatedCount at zero and the
            // counts below still run from 1 to 4.
            placed[static_cast<std::size_t>(c.gone)]->GetComponent<WeaponScript>()->DestroyWeapon();
            Step();
            EXPECT_EQ(manager_->charges.size(), 4u) << "a charge that goes leaves the set";
        }
        Press();
        EXPECT_EQ(DetonatorSprite(), manager_->pressedSpriteName);
        EXPECT_EQ(Place(0.0f, -0.2f), nullptr) << "nothing is put down while they go off";
        float elapsed = 0.0f;
        for (std::size_t k = 0; k < c.times.size(); ++k) {
            // Each check falls 0.05 s before the next blast is due, and the clock then moves 0.1 s
            // to land just after it. For the first charge: next is 0.3, the wait is 0.25, the
            // count must be 1, and elapsed ends at 0.35. For the second the wait is 0.6 - 0.05 -
            // 0.35 = 0.2. The last charge has no successor, so 0.3 is added to its own time to
            // cover the closing interval.
            const float next = k + 1 < c.times.size() ? c.times[k + 1] : c.times[k] + 0.3f;
            const float before = next - 0.05f - elapsed;
            StepSeconds(before);
            elapsed += before;
            EXPECT_EQ(C4WeaponScript::detonatedCount, static_cast<int>(k) + 1) << "just before " << next << " s";
            StepSeconds(0.1f);
            elapsed += 0.1f;
        }
        EXPECT_FALSE(manager_->detonating);
        EXPECT_EQ(DetonatorSprite(), manager_->normalSpriteName);
        EXPECT_TRUE(manager_->charges.empty());
        for (const auto& object : placed) EXPECT_FALSE(object);
    }
}

TEST_F(C4Test, NoChargeGoesOnTheDetonatorAndAnEmptyPressComesStraightBack) {
    const Vector3 at = manager_->transform().position();
    EXPECT_NEAR(at.x, manager_->managerPosition.x, 1e-4f);
    EXPECT_EQ(Place(at.x, at.y), nullptr) << "a tap on the detonator";
    // A tap half a unit to the left and half a unit up is accepted, so the refused area around the
    // detonator is smaller than that.
    EXPECT_NE(Place(at.x - 0.5f, at.y + 0.5f), nullptr) << "beside it";
    // The charge just placed is taken away again and a step passes, so that the press below finds
    // an empty set.
    manager_->charges.front()->DestroyWeapon();
    Step();
    Press();
    EXPECT_FALSE(manager_->detonating) << "no charges: the run ends in the same frame";
    EXPECT_EQ(DetonatorSprite(), manager_->normalSpriteName);
}

TEST_F(C4Test, TheBossBumpingTheDetonatorSendsItToTheOtherSide) {
    BossScript& boss = MakeBoss();
    GameObject* body = nullptr;
    // The collision script is searched for among the manager's children. It receives the contact,
    // but what moves is the manager's transform.
    for (auto* trigger : manager_->gameObject().GetComponentsInChildren<C4TriggerScript>()) body = &trigger->gameObject();
    ASSERT_NE(body, nullptr);
    // The manager is put clearly off centre, so that crossing to the other side shows as a change
    // from 0.9 to -0.9. Height has to stay at -0.8, so only x is mirrored.
    manager_->transform().SetPosition({0.9f, -0.8f, -0.56f});
    auto* trigger = body->GetComponent<C4TriggerScript>();
    trigger->OnCollisionEnter(Hit(Wall(1.0f, -0.8f), 4.0f));
    EXPECT_NEAR(manager_->transform().position().x, 0.9f, 1e-4f) << "a wall does not move it";
    trigger->OnCollisionEnter(Hit(boss.body->gameObject(), 4.0f));
    EXPECT_NEAR(manager_->transform().position().x, -0.9f, 1e-4f);
    EXPECT_NEAR(manager_->transform().position().y, -0.8f, 1e-4f);
}

TEST_F(C4Test, ABlastHurtsTheHeadInRangeAndCutsOffNothingAtNoChance) {
    GameModel::isRatedR = true;
    // One boss serves all three rows, so it gets enough health to outlast the blasts.
    BossScript& boss = MakeBoss(10000.0f);
    struct Case {
        const char* what;
        Vector3 at;
        float force;
        bool hurts;
    };
    // The second row changes only the distance and the third only the force, so each shows that
    // one of the two is enough to spare the boss.
    const Case cases[] = {
        {"beside the head", {0.3f, 0.35f, 0.0f}, 600.0f, true},
        {"out of range", {3.0f, 0.35f, 0.0f}, 600.0f, false},
        {"a dud", {0.3f, 0.35f, 0.0f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C4WeaponScript* charge = Place(c.at.x, c.at.y);
        ASSERT_NE(charge, nullptr);
        charge->explosionForce = c.force;
        // Both values are set after the charge is placed and before it explodes. With the chance
        // at zero, the loop at the end of the test must find no limb severed.
        charge->severChance = {0.0f, 0.0f};
        const engine::Ref<GameObject> object = &charge->gameObject();
        const float hp = boss.currentHP;
        charge->Explode();
        charge->Explode();  // twice in a frame: once only
        Step();
        EXPECT_FALSE(object);
        if (c.hurts) {
            EXPECT_LT(boss.currentHP, hp);
        } else {
            EXPECT_FLOAT_EQ(boss.currentHP, hp);
        }
    }
    // Three rows give three detonations. The charge out of range and the dud count like the first,
    // and the second Explode call on the same charge adds nothing.
    EXPECT_EQ(C4WeaponScript::detonatedCount, 3);
    for (bool severed : boss.severedLimbs) EXPECT_FALSE(severed);
}

TEST_F(C4Test, ADeselectedManagerWaitsForItsChargesAndSetsTheRestOffWhenItGoes) {
    BossScript& boss = MakeBoss(10000.0f);
    // Kinematic parts aren't moved by gravity or forces, so head and body are still beside the
    // charges after the long wait.
    for (BodyPart* part : {boss.head, boss.body}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    const engine::Ref<GameObject> managerObject = &manager_->gameObject();
    std::vector<engine::Ref<GameObject>> placed;
    // Two charges lie near the boss, close to the spot that hurts him in the blast test, and the
    // third is far off. All three must go off, whether or not they can reach him.
    for (float x : {0.2f, 0.3f, 2.5f}) placed.emplace_back(&Place(x, 0.35f)->gameObject());
    handler_->SelectWeapon(WeaponID::Landmine);
    Step();
    manager_->DeselectWeaponManager();
    // The wait runs half a second past the linger time, so a manager that went by time alone would
    // be gone by now.
    Wait(C4WeaponManager::kLingerSeconds + 0.5f);
    ASSERT_TRUE(managerObject) << "charges are left";
    const float hp = boss.currentHP;
    engine::Object::Destroy(managerObject.Get());
    // A single step is allowed. At the detonator's pace of 0.3 s between charges, three of them
    // could not all go off within it.
    Step();
    EXPECT_EQ(C4WeaponScript::detonatedCount, 3) << "all at once";
    for (const auto& object : placed) EXPECT_FALSE(object);
    EXPECT_LT(boss.currentHP, hp);
}

}  // namespace
}  // namespace game::testing
