// The weapon-part pickup and its interface icon: touched, it becomes an icon that arrives,
// is revealed by a first tap and kept by a second; it never expires and comes back to the boss
// when knocked off the stage.
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIButton.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/play/WeaponPartItemScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Drives a weapon-part pickup and its icon through a running play scene, stepping time forward and
// reading the results back from the scene's objects. A test starts from a pickup or an icon prefab
// and then lets frames pass, because the collection, the icon's arrival and its departure all take
// time. The pickup hands its part and tint to the icon, and the held count rises once a revealed
// icon is tapped. Some state is static and outlives a test, so the collected event is cleared
// before the base fixture is taken down.
class WeaponPartPickupTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());  // the icon's flights
        // DropPart reads the prefab from this slot, so it has to be filled before a test drops
        // anything.
        play_scene_->weaponPartDropPrefab = engine::Resources::LoadPrefab("prefabs/play/WeaponPartPickup");
        Step();
    }
    void TearDown() override {
        // The event is static and a test may subscribe a lambda that captures its locals by
        // reference; left subscribed, it would be called in a later test after those locals are
        // gone.
        StageDropItemWeaponPartScript::onPartCollected.Clear();
        PlayFixture::TearDown();
    }
    StageDropItemWeaponPartScript& DropPart(const engine::Vector3& at) {
        engine::GameObject* prefab = play_scene_->weaponPartDropPrefab.Get();
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* made = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
        auto* part = made->GetComponent<StageDropItemWeaponPartScript>();
        EXPECT_NE(part, nullptr);
        // Without gravity the pickup stays where the test put it, so a touch aimed at the same
        // coordinates still hits it.
        made->GetComponent<engine::Rigidbody>()->useGravity = false;
        PlayScene::AddDropItemToArray(part);
        return *part;
    }
    WeaponPartItemScript* Icon() const { return scene_->FindObjectOfType<WeaponPartItemScript>(); }
    static std::string Shown(const engine::Ref<engine::SpriteRenderer>& sprite) {
        return sprite ? sprite->spriteName() : std::string("(none)");
    }
};

TEST_F(WeaponPartPickupTest, ATouchedPartBecomesAnIconRevealedByOneTapAndKeptByTheNext) {
    StageDropItemWeaponPartScript& pickup = DropPart({0.5f, -0.3f, PlayScene::kDropDepth});
    pickup.weaponPartID = WeaponPartID::Spring;
    // Taken as a baseline, so the later checks hold whatever number of parts the player starts
    // with.
    const int springs = PartsHeld(WeaponPartID::Spring);
    pickup.partColors = {engine::Color::red};
    int told = 0;
    StageDropItemWeaponPartScript::onPartCollected.Subscribe([&](engine::GameObject* from, engine::GameObject* icon) {
        EXPECT_EQ(from, &pickup.gameObject());
        EXPECT_NE(icon, nullptr);
        ++told;
    });
    Step();
    // The Ref turns false once the object is destroyed, while the plain reference would dangle;
    // after the wait below, only this handle may be asked about the pickup.
    const engine::Ref<engine::GameObject> pickupObject = &pickup.gameObject();
    EXPECT_EQ(pickup.transform().localScale(), StageDropItemWeaponPartScript::dropScale);
    play_scene_->TouchBegan(0, Screen(0.5f, -0.3f));
    EXPECT_TRUE(pickup.isCollected);
    StepSeconds(0.6f);
    EXPECT_FALSE(pickupObject);
    EXPECT_EQ(told, 1);

    WeaponPartItemScript* icon = Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->weaponPartID, WeaponPartID::Spring);
    EXPECT_EQ(Shown(icon->partSprite), WeaponPartItemScript::kPlaceholderSprite);
    ASSERT_TRUE(icon->colorSprite);
    EXPECT_EQ(icon->colorSprite->color, engine::Color::red) << "the pickup's tint reaches the icon";
    EXPECT_EQ(PartsHeld(WeaponPartID::Spring), springs) << "collecting the pickup does not give the part yet";

    auto* button = icon->GetComponent<engine::UIButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->onPressed);
    button->onPressed(*button);  // still arriving: ignored
    EXPECT_EQ(icon->clickState, WeaponPartItemScript::kArriving);
    // The margin of 0.05 s carries the clock past the end of the arrival flight, after which taps
    // begin to count.
    StepSeconds(WeaponPartItemScript::moveTime + 0.05f);
    EXPECT_EQ(icon->clickState, WeaponPartItemScript::kWaitingForReveal);
    // The touch was at x = 0.5, so reaching 0 shows that the icon really flew to the middle.
    EXPECT_NEAR(icon->transform().position().x, 0.0f, 1e-3f);

    button->onPressed(*button);
    EXPECT_EQ(icon->clickState, WeaponPartItemScript::kRevealed);
    EXPECT_EQ(Shown(icon->partSprite), "Part_Spring");
    EXPECT_EQ(PartsHeld(WeaponPartID::Spring), springs);
    button->onPressed(*button);
    // A further press in the same frame, before the icon has gone, must not give a second part:
    // the count ends at springs + 1, not springs + 2.
    button->onPressed(*button);
    EXPECT_EQ(PartsHeld(WeaponPartID::Spring), springs + 1);
    const engine::Ref<WeaponPartItemScript> iconRef = icon;
    StepSeconds(WeaponPartItemScript::moveTime + 0.05f);
    EXPECT_FALSE(iconRef) << "the kept icon flies off and goes";
}

TEST_F(WeaponPartPickupTest, ABossItemDropThrowsPartPickupsCarryingNoPartIntoTheRing) {
    MakeBoss();
    Step();
    play_scene_->DropRandomBossItem(2);
    play_scene_->DropRandomBossItem(0);
    StepSeconds(0.5f);
    std::vector<StageDropItemWeaponPartScript*> parts;
    for (const auto& item : PlayScene::dropItems) {
        // The array can hold other kinds of drop, and the cast gives null for those as well as for
        // an empty slot.
        if (auto* part = dynamic_cast<StageDropItemWeaponPartScript*>(item.Get())) parts.push_back(part);
    }
    ASSERT_EQ(parts.size(), 2u);
    for (const auto* part : parts) {
        EXPECT_EQ(part->weaponPartID, WeaponPartID::NoPart) << "the part is drawn when it is collected";
        EXPECT_EQ(part->itemType, StageDropItemScript::kWeaponPart);
    }
}

TEST_F(WeaponPartPickupTest, APartPickupNeverExpiresAndTheRingCollectsItWithItsOwnPart) {
    StageDropItemWeaponPartScript& pickup = DropPart({0.0f, -0.3f, PlayScene::kDropDepth});
    // Half the time waited below, so a pickup that obeyed its expiry time would be gone before the
    // check.
    pickup.expireTime = 0.5f;
    pickup.SetContents(WeaponPartID::Lens);
    const engine::Ref<engine::GameObject> object = &pickup.gameObject();
    StepSeconds(1.0f);
    ASSERT_TRUE(object);
    EXPECT_FALSE(pickup.isCollected);
    // The ring's eviction collects it as a touch would; nothing is drawn for a carried part.
    pickup.CollectNow();
    // The repeated call must change nothing; a second collection would leave two icons and fail
    // the size check below.
    pickup.CollectNow();
    StepSeconds(0.6f);
    EXPECT_FALSE(object);
    const auto icons = scene_->FindObjectsOfType<WeaponPartItemScript>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->weaponPartID, WeaponPartID::Lens);
}

TEST_F(WeaponPartPickupTest, APickupKnockedOffTheStageComesBackToTheBossHead) {
    BossScript& boss = MakeBoss();
    // At x = 11 the squared distance from the origin is at least 121, beyond the 100 that the loop
    // below tests for.
    StageDropItemWeaponPartScript& pickup = DropPart({11.0f, 0.0f, PlayScene::kDropDepth});
    auto* body = pickup.GetComponent<engine::Rigidbody>();
    int frames = 0;
    // The frame limit ends the loop even if the pickup is never brought back, so a failure shows
    // in the checks below instead of hanging the run.
    while (pickup.transform().position().sqrMagnitude() > 100.0f && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames * kStep, 1.05f);
    // Put at the head (the head's collider then pushes it out a little).
    EXPECT_LT((pickup.transform().position() - boss.head->transform().position()).magnitude(), 0.2f);
    // Without a boss it stays where it is.
    bossHandler_->RemoveBoss(&boss);
    pickup.transform().SetPosition({0.0f, 12.0f, PlayScene::kDropDepth});
    // A kinematic body ignores forces and collisions, so a change of height during the wait would
    // come from a script moving it.
    body->isKinematic = true;
    StepSeconds(1.1f);
    EXPECT_NEAR(pickup.transform().position().y, 12.0f, 0.01f);
}

TEST_F(WeaponPartPickupTest, AnIconShownRevealedIsKeptByOneTapAndOnlyOnce) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab(StageDropItemWeaponPartScript::kIconPrefab);
    ASSERT_NE(prefab, nullptr);
    auto* icon = engine::Object::Instantiate(prefab)->GetComponent<WeaponPartItemScript>();
    ASSERT_NE(icon, nullptr);
    const int gears = PartsHeld(WeaponPartID::Gear);
    // With true the icon skips the placeholder and shows its part at once, so the first tap
    // already keeps it.
    icon->InitScript(WeaponPartID::Gear, true);
    EXPECT_EQ(Shown(icon->partSprite), "Part_Gear");
    Step();
    icon->WeaponPartClickedHandler();
    EXPECT_EQ(icon->clickState, WeaponPartItemScript::kCollected);
    // The end of the arrival must not reopen a kept icon for another reveal and keep.
    StepSeconds(WeaponPartItemScript::moveTime - 0.1f);
    // The wait stops short of moveTime because a kept icon is destroyed at about that time, and
    // these calls still go through the raw pointer.
    icon->WeaponPartClickedHandler();
    icon->WeaponPartClickedHandler();
    EXPECT_EQ(PartsHeld(WeaponPartID::Gear), gears + 1);
}

TEST_F(WeaponPartPickupTest, AnIconWithoutAPartOrWithoutItsSpriteStaysInert) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab(StageDropItemWeaponPartScript::kIconPrefab);
    ASSERT_NE(prefab, nullptr);
    const int gears = PartsHeld(WeaponPartID::Gear);
    auto* noPart = engine::Object::Instantiate(prefab)->GetComponent<WeaponPartItemScript>();
    noPart->InitScript(WeaponPartID::NoPart, false);
    auto* noSprite = engine::Object::Instantiate(prefab)->GetComponent<WeaponPartItemScript>();
    noSprite->partSprite = nullptr;
    // The sprite is removed before this call, since it is here that the icon turns down the Gear
    // and stays at NoPart.
    noSprite->InitScript(WeaponPartID::Gear, false);
    StepSeconds(WeaponPartItemScript::moveTime + 0.1f);
    for (WeaponPartItemScript* icon : {noPart, noSprite}) {
        // Two taps would reveal and then keep a working icon, so an unchanged count shows that
        // neither tap had an effect.
        icon->WeaponPartClickedHandler();
        icon->WeaponPartClickedHandler();
        EXPECT_EQ(icon->weaponPartID, WeaponPartID::NoPart);
    }
    EXPECT_EQ(PartsHeld(WeaponPartID::Gear), gears);
}

}  // namespace
}  // namespace game::testing
