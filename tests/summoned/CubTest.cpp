// The cub: only its flipper acts, and only one thing at a time (a flip, a meal or a flick); the
// walk turns when it is stuck; the seventh meal fires the six remembered weapons at the boss's
// head and pops a box that keeps its own copy of their pictures; the arm aims at the head
// whichever way the cub faces.
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/weapons/summoned/cub/CubGarbageBox.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/cub/CubWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

constexpr const char* kBanana = "prefabs/weapons/thrown/BananaWeapon";

class CubTest : public SummonedFixture {
protected:
    /// A cub from the game's prefab at (x, y), started.
    CubWeaponScript& Make(float x, float y = 0.0f) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("Cub"));
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({x, y, WeaponScript::kFrontDepth});
        Step();
        return *made->GetComponent<CubWeaponScript>();
    }
    /// A weapon object of the game's own at (x, y), floating.
    engine::GameObject& Item(const char* path, float x = 0.5f, float y = 0.5f) {
        engine::GameObject* made = engine::Object::Instantiate(engine::Resources::LoadPrefab(path));
        EXPECT_NE(made, nullptr) << path;
        made->transform().SetPosition({x, y, WeaponScript::kFrontDepth});
        return *made;
    }
    /// An eaten object is destroyed at the end of its frame: its handle reads null from then on.
    static bool Gone(const engine::Ref<engine::GameObject>& object) { return !object || object->IsMarkedForDestroy(); }
    /// A contact of OTHER on the cub's own collider named OWN ("Flipper", or "" for the body's).
    static engine::Collision On(CubWeaponScript& cub, engine::GameObject& other, std::string_view own) {
        engine::Collision hit = Contact(other);
        engine::GameObject* part = own.empty() ? &cub.gameObject() : summoned::FindPart(&cub.gameObject(), own);
        hit.contacts.front().thisCollider = part != nullptr ? part->GetComponent<engine::Collider>() : nullptr;
        return hit;
    }
    static float Eat(const CubWeaponScript& cub) { return cub.eatTime[0]; }
    void Feed(CubWeaponScript& cub, engine::GameObject& item) {
        cub.OnCollisionStay(On(cub, item, CubWeaponScript::kFlipperName));
        ASSERT_TRUE(cub.isEating);
        StepSeconds(Eat(cub) + 0.2f);  // the meal, and the flipper back down
    }
    int LiveBananas() {
        int n = 0;
        for (WeaponScript* w : Live<WeaponScript>()) n += w->weaponID == WeaponID::Banana ? 1 : 0;
        return n;
    }
};

TEST_F(CubTest, OnlyTheFlipperActsAndOnlyOneThingAtATime) {
    BossScript& boss = StillBoss(0.6f, 0.0f);
    boss.body->GetComponent<engine::Rigidbody>()->isKinematic = false;
    CubWeaponScript& cub = Make(0.3f);
    engine::GameObject& part = boss.body->gameObject();
    auto& bossBody = *boss.body->GetComponent<engine::Rigidbody>();

    // A boss part on the body: nothing.
    cub.OnCollisionStay(On(cub, part, ""));
    EXPECT_FALSE(cub.isFlipperUp);
    EXPECT_EQ(SummonedTally::Get().cubFlips, 0);

    // On the flipper: flipped up, the boss pushed up; ignored again until the flipper is down.
    bossBody.SetVelocity(Vector3::zero);
    cub.OnCollisionStay(On(cub, part, CubWeaponScript::kFlipperName));
    EXPECT_TRUE(cub.isFlipperUp);
    Step();
    EXPECT_GT(bossBody.velocity().y, 1.0f);
    cub.OnCollisionStay(On(cub, part, CubWeaponScript::kFlipperName));
    EXPECT_EQ(SummonedTally::Get().cubFlips, 1);
    EXPECT_EQ(cub.flipperObject->GetComponent<engine::SpriteRenderer>()->spriteName(), cub.flipperUpSprite);
    StepSeconds(0.8f);
    EXPECT_FALSE(cub.isFlipperUp);
    EXPECT_EQ(cub.flipperObject->GetComponent<engine::SpriteRenderer>()->spriteName(), cub.flipperDownSprite);

    // While it eats, a boss part on the flipper is ignored.
    const engine::Ref<engine::GameObject> banana(Item(kBanana));
    cub.OnCollisionStay(On(cub, *banana, CubWeaponScript::kFlipperName));
    ASSERT_TRUE(cub.isEating);
    cub.OnCollisionStay(On(cub, part, CubWeaponScript::kFlipperName));
    EXPECT_EQ(SummonedTally::Get().cubFlips, 1);
    StepSeconds(Eat(cub) + 0.1f);
    EXPECT_FALSE(cub.isEating);
    EXPECT_TRUE(Gone(banana)) << "eaten";
    EXPECT_EQ(cub.barCount, 1);
    EXPECT_TRUE(cub.barSlots[0]->activeSelf());
    EXPECT_FALSE(cub.barSlots[1]->activeSelf());
}

// Through the physics: a listed weapon object flying into the flipper's tip is eaten; one flying
// into the cub's back only bumps it. (A plain object: a real banana bursts on whatever it hits.)
TEST_F(CubTest, AnObjectFlyingIntoTheFlipperIsEatenAndOneIntoItsBackIsNot) {
    StillBoss(3.0f);
    engine::GameObject& edible = MakeWeaponPrefab("Morsel", WeaponID::Banana);
    struct Case {
        const char* name;
        float from;  // the banana's start, in x from the cub, flying toward it
        bool eaten;
    };
    for (const Case& c : {Case{"into the flipper", 0.4f, true}, Case{"into its back", -0.4f, false}}) {
        SCOPED_TRACE(c.name);
        CubWeaponScript& cub = Make(0.0f);
        // Held where it is, not walking (held still, it would count as stuck and turn round).
        cub.GetComponent<engine::Rigidbody>()->isKinematic = true;
        cub.StopCoroutine("WalkAround");
        const engine::Ref<engine::GameObject> banana(engine::Object::Instantiate(&edible));
        banana->transform().SetPosition({c.from, -0.075f, WeaponScript::kFrontDepth});
        banana->GetComponent<engine::Rigidbody>()->SetVelocity({c.from > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f});
        StepSeconds(0.4f);
        EXPECT_EQ(cub.isEating, c.eaten);
        StepSeconds(Eat(cub) + 0.2f);
        EXPECT_EQ(Gone(banana), c.eaten);
        EXPECT_EQ(cub.barCount, c.eaten ? 1 : 0);
        engine::Object::Destroy(&cub.gameObject());
        if (!Gone(banana)) engine::Object::Destroy(banana.Get());
        Step();
    }
}

TEST_F(CubTest, AWeaponOffItsListIsFlickedUpUnlessTaggedNotTo) {
    StillBoss(2.0f);
    engine::GameObject& other = MakeWeaponPrefab("Stranger", WeaponID::Machete);
    struct Case {
        const char* name;
        const char* tag;
        bool flicked;
    };
    for (const Case& c : {Case{"plain", "Weapon", true}, Case{"tagged", "Unflickable", false}}) {
        SCOPED_TRACE(c.name);
        CubWeaponScript& cub = Make(0.0f);
        engine::GameObject& item = *engine::Object::Instantiate(&other);
        item.SetTag(c.tag);
        auto& body = *item.GetComponent<engine::Rigidbody>();
        cub.OnCollisionStay(On(cub, item, CubWeaponScript::kFlipperName));
        Step();
        EXPECT_EQ(body.velocity().y > 1.0f, c.flicked);
        EXPECT_EQ(cub.isFlipperUp, c.flicked);
        EXPECT_FALSE(item.IsMarkedForDestroy());
        EXPECT_EQ(cub.barCount, 0);
        EXPECT_FALSE(cub.isEating);
        engine::Object::Destroy(&cub.gameObject());
        engine::Object::Destroy(&item);
        Step();
    }
}

TEST_F(CubTest, ItWalksTheWayItFacesAndTurnsAtTheNextStepWhenStuck) {
    StillBoss(2.0f);
    CubWeaponScript& cub = Make(0.3f);
    auto& body = *cub.GetComponent<engine::Rigidbody>();
    cub.stepsBeforeTurn = 100;
    const float step = cub.walkStepTime[0];
    StepSeconds(step * 1.5f);
    EXPECT_GT(body.velocity().x, 0.0f);
    EXPECT_TRUE(cub.isFacingStartSide);
    // Held where it is (against a wall): at the next step it turns and walks the other way.
    body.isKinematic = true;
    StepSeconds(step);
    body.isKinematic = false;
    EXPECT_FALSE(cub.isFacingStartSide);
    EXPECT_LT(cub.transform().localScale().x, 0.0f);
    StepSeconds(step / 2.0f + 0.05f);
    EXPECT_LT(body.velocity().x, 0.0f);
    EXPECT_EQ(cub.stepsTaken, 1);
}

TEST_F(CubTest, TheArmAimsAtTheHeadWhicheverWayTheCubFaces) {
    BossScript& boss = StillBoss(0.0f, 0.0f);
    CubWeaponScript& cub = Make(-0.6f, -0.2f);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        if (mirrored) cub.SwitchDirection();
        cub.Update();
        engine::Transform& arm = cub.aimObject->transform();
        const Vector3 drawn = (arm.TransformPoint({0.0f, 1.0f, 0.0f}) - arm.position()).normalized();
        Vector3 want = boss.headTransform()->position() - arm.position();
        want.z = 0.0f;
        want = want.normalized();
        EXPECT_NEAR(drawn.x, want.x, 1e-3f);
        EXPECT_NEAR(drawn.y, want.y, 1e-3f);
    }
}

TEST_F(CubTest, TheSeventhMealFiresTheSixRememberedAtTheHeadAndPopsABoxOfThem) {
    struct Case {
        const char* name;
        int unknown;  // meals of an object whose prefab cannot be found, among the six
    };
    for (const Case& c : {Case{"all six known", 0}, Case{"two with no prefab", 2}}) {
        SCOPED_TRACE(c.name);
        BossScript& boss = StillBoss(0.0f, 1.0f);  // out of the walking cub's reach
        CubWeaponScript& cub = Make(-0.8f);
        engine::GameObject& mystery = MakeWeaponPrefab("Mystery", WeaponID::Banana);
        for (int i = 0; i < 6; ++i) Feed(cub, i < c.unknown ? *engine::Object::Instantiate(&mystery) : Item(kBanana));
        EXPECT_EQ(cub.barCount, 6);
        EXPECT_EQ(LiveBananas(), 0);
        EXPECT_EQ(cub.eatenWeaponPrefabs[0].Get() != nullptr, c.unknown == 0);
        EXPECT_NE(cub.eatenWeaponPrefabs[5].Get(), nullptr);

        Feed(cub, Item(kBanana));  // the seventh: not remembered, it sets off the volley
        EXPECT_EQ(cub.barCount, 0);
        EXPECT_TRUE(cub.isFiring);
        StepSeconds(0.5f + 6 * 0.2f + 0.1f);
        EXPECT_FALSE(cub.isFiring);
        for (const auto& slot : cub.barSlots) EXPECT_FALSE(slot->activeSelf());
        const auto shots = Live<WeaponScript>();
        int fired = 0;
        for (WeaponScript* shot : shots) {
            if (shot->weaponID != WeaponID::Banana) continue;
            fired += 1;
            // Each left the arm toward the head.
            const Vector3 v = shot->GetComponent<engine::Rigidbody>()->velocity();
            const Vector3 to = boss.headTransform()->position() - cub.aimObject->transform().position();
            EXPECT_GT(v.x * to.x + v.y * to.y, 0.0f);
        }
        EXPECT_EQ(fired, 6 - c.unknown);
        EXPECT_EQ(Live<CubGarbageBox>().size(), 1u);
        EXPECT_EQ(SummonedTally::Get().cubVolleys, 1);

        for (auto* box : Live<CubGarbageBox>()) engine::Object::Destroy(&box->gameObject());
        for (WeaponScript* w : Live<WeaponScript>()) engine::Object::Destroy(&w->gameObject());
        engine::Object::Destroy(&boss.gameObject());
        Step();
        SummonedTally::Get() = {};
    }
}

TEST_F(CubTest, TheBoxShowsWhatItWasHandedAlsoAfterTheCubHasGone) {
    StillBoss(2.0f);
    CubWeaponScript& cub = Make(0.0f);
    const auto* banana = Item(kBanana).GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(banana != nullptr && banana->collection());
    // Slot 0 keeps an id of 0: it shows the box's own picture.
    for (int i = 1; i < CubWeaponScript::kRemembered; ++i) {
        cub.eatenSpriteIds[static_cast<std::size_t>(i)] = banana->spriteId();
        cub.eatenSpriteCollections[static_cast<std::size_t>(i)] = banana->collection();
    }
    cub.eatenSpriteCollections[0] = banana->collection();
    cub.PopOutBox();
    // The cub eats on and goes before the box shows its pictures.
    cub.eatenSpriteIds.fill(0);
    engine::Object::Destroy(&cub.gameObject());
    Step(3);
    const auto boxes = Live<CubGarbageBox>();
    ASSERT_EQ(boxes.size(), 1u);
    const CubGarbageBox& box = *boxes.front();
    ASSERT_EQ(box.garbageSprites.size(), 6u);
    for (std::size_t i = 0; i < box.garbageSprites.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::SpriteRenderer& slot = *box.garbageSprites[i];
        EXPECT_EQ(slot.spriteName(), i == 0 ? "CubGarbageScrap" : banana->spriteName());
        const Vector3 size = slot.GetBounds().size() * std::fabs(slot.transform().localScale().x);
        EXPECT_LE(std::max(size.x, size.y), CubGarbageBox::kLargestImage + 1e-4f);
        EXPECT_NEAR(std::fabs(slot.transform().localEulerAngles().z), 180.0f, 1e-2f);
    }
}

TEST_F(CubTest, AnEatenObjectsPrefabIsFoundByItsNameInTheWeaponFolders) {
    struct Case {
        const char* name;
        const char* prefab;  // "" for none
    };
    const Case cases[] = {
        {"BananaWeapon(Clone)", kBanana},
        {"BananaWeapon", kBanana},
        {"Quibbs(Clone)", "prefabs/weapons/summoned/Quibbs"},
        {"NoSuchThing(Clone)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& item = scene_->CreateGameObject(c.name);
        const engine::GameObject* want = *c.prefab != '\0' ? engine::Resources::LoadPrefab(c.prefab) : nullptr;
        EXPECT_EQ(CubWeaponScript::GetWeaponPrefab(item), want);
    }
}

}  // namespace
}  // namespace game::testing
