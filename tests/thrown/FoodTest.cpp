// The food base: the impact threshold, remains on the boss's face and parts and on props that take
// them, and whether the object is used up, disarmed or stays armed.
#include "game/play/DetonatableObjectScript.h"
#include "game/weapons/thrown/FoodWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives a food object one prefab each for the face, the boss's other parts and props, so the name
// of a copy tells which list it came from. A hit or a set-off makes the copies children of what
// they stick to, where RemainsOn finds them. Destruction is only marked at first, which is why a
// used-up food object can still be questioned in the same step.
class FoodTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        face_ = &Remains("FaceSplat");
        part_ = &Remains("PartSplat");
        prop_ = &Remains("PropSplat");
    }
    GameObject& Remains(const char* name) { return scene_->CreatePrefab(name); }
    FoodWeaponScript& Food(bool destroyOnHit = true, bool keepArmed = false) {
        GameObject& go = scene_->CreateGameObject("Food");
        go.transform().SetPosition({2.0f, 2.0f, -0.54f});
        go.AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* food = go.AddComponent<FoodWeaponScript>();
        food->damage = {10.0f, 10.0f};
        food->faceRemainsPrefabs = {face_};
        food->partRemainsPrefabs = {part_};
        food->objectRemainsPrefabs = {prop_};
        food->destroyOnHit = destroyOnHit;
        food->keepArmedAfterHit = keepArmed;
        Step();
        return *food;
    }
    /// Remains made from PREFAB (by name) and stuck under PARENT.
    static std::vector<GameObject*> RemainsOn(GameObject& parent, const GameObject& prefab) {
        std::vector<GameObject*> out;
        for (engine::Transform* child : parent.transform().children()) {
            // Matching the start of the name allows a copy to carry a suffix. None of the three
            // prefab names begins another, so the kinds cannot be mixed up.
            if (child->gameObject().name().starts_with(prefab.name())) out.push_back(&child->gameObject());
        }
        return out;
    }
    GameObject* face_ = nullptr;
    GameObject* part_ = nullptr;
    GameObject* prop_ = nullptr;
};

TEST_F(FoodTest, OnlyAContactAtTheThresholdCounts) {
    // Speeds are squared: 20 means a speed of about 4.47. At 19.9 nothing may happen and at 20.0
    // the hit must count, so the comparison includes the threshold itself.
    for (const auto& [sqrSpeed, counts] : {std::pair{19.9f, false}, std::pair{20.0f, true}}) {
        SCOPED_TRACE(sqrSpeed);
        BossScript& boss = MakeBoss();
        FoodWeaponScript& food = Food();
        const float before = boss.currentHP;
        food.OnCollisionEnter(Hit(boss.head->gameObject(), sqrSpeed));
        EXPECT_EQ(boss.currentHP < before, counts);
        EXPECT_EQ(food.gameObject().IsMarkedForDestroy(), counts);
        EXPECT_EQ(RemainsOn(boss.head->gameObject(), *face_).size(), counts ? 1u : 0u);
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(FoodTest, RemainsStickToTheFaceOrThePartNearTheHit) {
    struct Case {
        bool head;
        float spread;
    };
    // Spread is the largest offset from the part's centre on x and on y: up to 0.1 either way on
    // the head, 0.05 on the body.
    for (const Case c : {Case{true, 0.1f}, Case{false, 0.05f}}) {
        SCOPED_TRACE(c.head ? "head" : "body");
        BossScript& boss = MakeBoss();
        GameObject& part = c.head ? boss.head->gameObject() : boss.body->gameObject();
        Food().OnCollisionEnter(Hit(part, 30.0f));
        const auto onFace = RemainsOn(part, *face_);
        const auto onPart = RemainsOn(part, *part_);
        ASSERT_EQ(onFace.size() + onPart.size(), 1u);
        EXPECT_EQ(onFace.size(), c.head ? 1u : 0u);
        const GameObject* splat = c.head ? onFace.front() : onPart.front();
        const Vector3 at = splat->transform().position();
        const Vector3 centre = part.transform().position();
        EXPECT_LE(std::abs(at.x - centre.x), c.spread + 1e-5f);
        EXPECT_LE(std::abs(at.y - centre.y), c.spread + 1e-5f);
        EXPECT_FLOAT_EQ(at.z, FoodWeaponScript::kRemainsDepth);
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(FoodTest, APropTakesRemainsOnlyWhenItAcceptsThem) {
    for (const bool accepts : {false, true}) {
        SCOPED_TRACE(accepts);
        GameObject& prop = MakeBox("Prop", 2.2f, 2.0f);
        // A plain WeaponScript is enough to carry the flag. The food is used up in both rounds;
        // the flag decides whether remains stick.
        prop.AddComponent<WeaponScript>()->acceptsRemains = accepts;
        FoodWeaponScript& food = Food();
        food.OnCollisionEnter(Hit(prop, 25.0f));
        EXPECT_TRUE(food.gameObject().IsMarkedForDestroy());
        EXPECT_EQ(RemainsOn(prop, *prop_).size(), accepts ? 1u : 0u);
        engine::Object::Destroy(&prop);
        Step();
    }
}

TEST_F(FoodTest, ASurvivingFoodObjectIsDisarmedUnlessItKeepsArmed) {
    for (const bool keepArmed : {false, true}) {
        SCOPED_TRACE(keepArmed);
        BossScript& boss = MakeBoss();
        FoodWeaponScript& food = Food(false, keepArmed);
        // Health is compared with its value after the previous contact, so each contact is judged
        // by itself. All three come without a step between them: a disarmed object scores with the
        // first alone, an armed one with all three.
        float hp = boss.currentHP;
        int hits = 0;
        for (int i = 0; i < 3; ++i) {
            food.OnCollisionEnter(Hit(boss.body->gameObject(), 50.0f));
            if (boss.currentHP < hp) ++hits;
            hp = boss.currentHP;
        }
        EXPECT_EQ(hits, keepArmed ? 3 : 1);
        EXPECT_FALSE(food.gameObject().IsMarkedForDestroy());
        engine::Object::Destroy(&boss.gameObject());
        engine::Object::Destroy(&food.gameObject());
        Step();
    }
}

TEST_F(FoodTest, AFreshFoodObjectCannotBeGrabbedForItsFirstMoments) {
    GameObject& go = scene_->CreateGameObject("Food");
    // Food() adds no draggable, so the object is built here, with the draggable in place before
    // the food script joins it. One step later dragging is off, and 0.1 s past kDragDelay it is on
    // again.
    auto* draggable = go.AddComponent<DraggableObject>();
    go.AddComponent<FoodWeaponScript>();
    Step();
    EXPECT_FALSE(draggable->IsEnabledFlag());
    Wait(FoodWeaponScript::kDragDelay + 0.1f);
    EXPECT_TRUE(draggable->IsEnabledFlag());
}

TEST_F(FoodTest, ASetOffFoodSplatsEveryBossPartNearItAndGoes) {
    BossScript& boss = MakeBoss();
    FoodWeaponScript& food = Food();
    // The food lies 0.3 to the side of the body, yet the head's splat is expected within 0.1 of
    // the head's own x: remains are placed around the part they stick to, not around the food.
    food.transform().SetPosition(boss.body->transform().position() + Vector3{0.3f, 0.0f, -0.04f});
    // A chance of 0 keeps the random screen splat out, which leaves the remains on the boss to be
    // checked.
    food.screenSplatChance = 0.0f;
    Step();
    food.DetonationExplosion();
    EXPECT_TRUE(food.gameObject().IsMarkedForDestroy());
    const auto onFace = RemainsOn(boss.head->gameObject(), *face_);
    ASSERT_EQ(onFace.size(), 1u);
    EXPECT_NEAR(onFace[0]->transform().position().x, boss.head->transform().position().x, 0.1f);
    EXPECT_FLOAT_EQ(onFace[0]->transform().position().z, FoodWeaponScript::kRemainsDepth);
    EXPECT_EQ(RemainsOn(boss.body->gameObject(), *part_).size(), 1u);
    EXPECT_TRUE(RemainsOn(boss.body->gameObject(), *face_).empty());
}

TEST_F(FoodTest, ABlastSetsOffFoodThatCarriesADetonatable) {
    BossScript& boss = MakeBoss();
    GameObject& go = scene_->CreateGameObject("Egg");
    go.transform().SetPosition(boss.head->transform().position() + Vector3{0.2f, 0.0f, -0.04f});
    go.AddComponent<engine::Rigidbody>()->useGravity = false;
    // Only this component is told to go off; the splat on the face shows that the call reached the
    // food script on the same object.
    auto* detonatable = go.AddComponent<DetonatableObjectScript>();
    auto* food = go.AddComponent<FoodWeaponScript>();
    food->faceRemainsPrefabs = {face_};
    food->screenSplatChance = 0.0f;
    Step();
    // A Ref turns empty when its object is destroyed, so it can still be tested once the egg is
    // gone, unlike the raw food pointer.
    engine::Ref<GameObject> egg = &go;
    detonatable->DetonateNow();
    Wait(0.5f);
    EXPECT_FALSE(egg);
    EXPECT_EQ(RemainsOn(boss.head->gameObject(), *face_).size(), 1u);
}

}  // namespace
}  // namespace game::testing
