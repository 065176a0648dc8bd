// The HUD frame: the menu opening and closing with its hit box, the touch blocker, the tabs
// and categories, and the layout tables for each screen shape.
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UISystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/play/StageDropItemScript.h"
#include "game/state/StageInfo.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/LocalTitle.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

bool BlockerOn(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::TouchBlocker>()->enabled();
}

// The log of the whole start, from the scene's building on.
class HudStartTest : public HudTest {
protected:
    void SetUp() override {
        log_ = std::make_unique<engine::LogCapture>();
        HudTest::SetUp();
    }
    std::unique_ptr<engine::LogCapture> log_;
};

// The HUD starts before the stage is chosen: it asks for no stage then, and the boss tab's stage
// title and icon still show the stage once it comes.
TEST_F(HudStartTest, TheStartAsksForNoStageBeforeOneIsChosenAndTheTitleStillShows) {
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning, "is no stage"), 0);
    const StageInfo* classroom = model_->catalogues.GetStageInfo(StageID::Classroom);
    ASSERT_NE(classroom, nullptr);
    ASSERT_TRUE(hud_->stageNameText);
    EXPECT_FALSE(hud_->stageNameText->Text().empty());
    EXPECT_EQ(hud_->stageNameText->Text(), LocalTitle(classroom->title));
    ASSERT_TRUE(hud_->stageIcon);
    EXPECT_NE(hud_->stageIcon->spriteName().find("Classroom"), std::string::npos);
}

TEST_F(HudTest, TheMenuSlidesOutWithItsHitBoxAndBackWhenClosed) {
    const HUDPositions& p = hud_->positions;
    EXPECT_FALSE(HUD::IsMenuOpen());
    EXPECT_FALSE(BlockerOn(hud_->touchHitBox));
    ExpectNear(Local(hud_->menuPanel.Get()), p.menuHiddenPosition);

    hud_->OpenMenu();
    EXPECT_TRUE(HUD::IsMenuOpen());
    EXPECT_TRUE(BlockerOn(hud_->touchHitBox));
    ExpectNear(Local(hud_->closeMenuButton), p.closeButtonShownPosition);
    Run(25);
    ExpectNear(Local(hud_->menuPanel.Get()), p.menuShownPosition);
    ExpectNear(Local(hud_->coinCounter), p.coinCounterMenuPosition);
    ExpectNear(Local(hud_->diamondCounter), p.diamondCounterMenuPosition);
    ExpectNear(Local(hud_->swapWeaponButton), p.swapWeaponButtonHiddenPosition);

    // A touch on the open menu belongs to the interface, not to the stage.
    const engine::Camera* camera = built_.playScene->hudCamera.Get();
    const engine::Vector3 onMenu = camera->WorldToScreenPoint(hud_->menuPanel->transform().position());
    EXPECT_NE(engine::UISystem::HitTest({onMenu.x, onMenu.y}), nullptr);

    hud_->CloseMenu();
    EXPECT_FALSE(HUD::IsMenuOpen());
    EXPECT_FALSE(BlockerOn(hud_->touchHitBox));
    ExpectNear(Local(hud_->closeMenuButton), p.closeButtonHiddenPosition);
    Run(25);
    ExpectNear(Local(hud_->menuPanel.Get()), p.menuHiddenPosition);
    ExpectNear(Local(hud_->coinCounter), p.coinCounterShownPosition);
    ExpectNear(Local(hud_->swapWeaponButton), p.swapWeaponButtonShownPosition);
    EXPECT_EQ(hud_->menuOpens, 1);
}

TEST_F(HudTest, TheMenuButtonIsATapAndOpeningTwiceOnlySwitchesTheTab) {
    hud_->menuButton->onPressed(*hud_->menuButton);
    EXPECT_TRUE(HUD::IsMenuOpen());
    hud_->OpenMenuToTab(HUDTab::Bosses);
    EXPECT_EQ(hud_->menuOpens, 1);
    EXPECT_EQ(hud_->currentHUDTab, HUDTab::Bosses);
    hud_->closeMenuButton->onPressed(*hud_->closeMenuButton);
    EXPECT_FALSE(HUD::IsMenuOpen());
}

TEST_F(HudTest, TheTouchBlockerHoldsForItsTimeOnly) {
    EXPECT_FALSE(BlockerOn(hud_->touchBlocker));
    hud_->BlockTouchForTime(0.5f);
    EXPECT_TRUE(BlockerOn(hud_->touchBlocker));
    Run(20);
    EXPECT_TRUE(BlockerOn(hud_->touchBlocker));
    Run(10);
    EXPECT_FALSE(BlockerOn(hud_->touchBlocker));
    hud_->BlockTouch(true);
    EXPECT_TRUE(BlockerOn(hud_->touchBlocker));
    hud_->BlockTouch(false);
    EXPECT_FALSE(BlockerOn(hud_->touchBlocker));
}

TEST_F(HudTest, TabsSwapTheirContainersLabelsAndMarker) {
    const HUDPositions& p = hud_->positions;
    hud_->SelectHUDTab(HUDTab::Bosses);
    ExpectNear(Local(hud_->bossTabContainer.Get()), p.tabShownPosition);
    ExpectNear(Local(hud_->weaponTabContainer.Get()), p.tabHiddenPosition);
    EXPECT_EQ(hud_->bossTabLabel->color, hud_->tabLabelSelectedColor);
    EXPECT_EQ(hud_->weaponTabLabel->color, hud_->tabLabelColor);
    ExpectNear(Local(hud_->tabMarker.Get()), Local(hud_->bossTabButton) + engine::Vector3(0, 0, -0.05f));

    // The tab buttons act through the tab they carry.
    hud_->weaponTabButton->onPressed(*hud_->weaponTabButton);
    EXPECT_EQ(hud_->currentHUDTab, HUDTab::Weapons);
    ExpectNear(Local(hud_->weaponTabContainer.Get()), p.tabShownPosition);
    ExpectNear(Local(hud_->bossTabContainer.Get()), p.tabHiddenPosition);
    ExpectNear(Local(hud_->tabMarker.Get()), Local(hud_->weaponTabButton) + engine::Vector3(0, 0, -0.05f));
}

TEST_F(HudTest, ACategoryShowsItsListAloneAndLightsItsButton) {
    const HUDPositions& p = hud_->positions;
    const int guns = engine::ToInt(WeaponCategory::Guns);
    hud_->weaponCategoryButtons[static_cast<std::size_t>(guns)]->onPressed(
        *hud_->weaponCategoryButtons[static_cast<std::size_t>(guns)]);
    EXPECT_EQ(hud_->currentWeaponCategory, WeaponCategory::Guns);
    for (std::size_t k = 0; k < hud_->weaponCategoryLists.size(); ++k) {
        SCOPED_TRACE(k);
        const bool chosen = static_cast<int>(k) == guns;
        ExpectNear(Local(hud_->weaponCategoryLists[k]), chosen ? p.categoryListShownPosition : p.categoryListHiddenPosition);
        const auto* sprite = hud_->weaponCategoryButtons[k]->gameObject().GetComponent<engine::SpriteRenderer>();
        const std::string name = std::string("Category_") + std::string(engine::EnumName(static_cast<WeaponCategory>(k)));
        EXPECT_EQ(sprite->spriteName(), chosen ? name + "_Selected" : name);
    }
}

// --- layout -------------------------------------------------------------------------------------

struct LayoutCase {
    const char* shape;
    int layout, platform;
    float aspect;
    engine::Vector3 menuShown, menuButtonHidden, heartHidden, coinShown;
};

TEST(HudLayoutTest, EachScreenShapeTakesItsColumn) {
    const HUDPositions defaults;
    const LayoutCase cases[] = {
        {"16:9", 1, 0, 16.0f / 9.0f, defaults.menuShownPosition, defaults.menuButtonHiddenPosition,
         defaults.heartButtonHiddenPosition, defaults.coinCounterShownPosition},
        // The wide column's menu would pass the right edge at 16:10: the edges are followed.
        {"16:10", 3, 0, 1.6f, {1.6f - 0.68f, 0, 0}, {100.0f, 0.86f, 0.1f}, {0.46f - 1.6f, 1.4f, -0.4f},
         {1.6f - 0.58f, 0.853f, -0.4f}},
        // Wider than 16:9 the menu follows the right edge.
        {"21:9", 1, 0, 21.0f / 9.0f, defaults.menuShownPosition + engine::Vector3(21.0f / 9.0f - 16.0f / 9.0f, 0, 0),
         defaults.menuButtonHiddenPosition + engine::Vector3(21.0f / 9.0f - 16.0f / 9.0f, 0, 0),
         defaults.heartButtonHiddenPosition, defaults.coinCounterShownPosition},
        {"3:2", 0, 0, 1.5f, {0.827f, 0, 0}, {100.3f, 0.86f, 0.1f}, {-1.04f, 1.4f, -0.4f}, {0.922f, 0.853f, -0.4f}},
        // On the tablet the hidden places are the shown ones: nothing leaves the screen.
        {"4:3", 2, 0, 4.0f / 3.0f, {1.099f, 0.099f, 0}, {1.57f, 1.217f, 0.1f}, {-1.248f, 1.19f, -0.4f},
         {1.182f, 1.205f, -0.4f}},
        {"other platform 16:9", 1, 1, 16.0f / 9.0f, {16.0f / 9.0f - 0.68f, 0, 0}, {100.0f, 0.86f, 0.1f},
         {0.46f - 16.0f / 9.0f, 1.4f, -0.4f}, {16.0f / 9.0f - 0.58f, 0.853f, -0.4f}},
        {"other platform 2:1", 1, 1, 2.0f, defaults.menuShownPosition + engine::Vector3(2.0f - 16.0f / 9.0f, 0, 0),
         defaults.menuButtonHiddenPosition + engine::Vector3(2.0f - 16.0f / 9.0f, 0, 0),
         defaults.heartButtonHiddenPosition, defaults.coinCounterShownPosition},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.shape);
        const HUDPositions p = HUDPositions::For(c.layout, c.platform, c.aspect);
        ExpectNear(p.menuShownPosition, c.menuShown);
        ExpectNear(p.menuButtonHiddenPosition, c.menuButtonHidden);
        ExpectNear(p.heartButtonHiddenPosition, c.heartHidden);
        ExpectNear(p.coinCounterShownPosition, c.coinShown);
        EXPECT_EQ(p.objectivePanelHiddenPosition, HUDPositions::parked);
        EXPECT_GT(p.menuButtonShownPosition.z, p.menuShownPosition.z) << "the open panel covers the menu button";
    }
    const HUDPositions tablet = HUDPositions::For(2, 0, 4.0f / 3.0f);
    EXPECT_EQ(tablet.swapWeaponButtonHiddenPosition.y, 1.6f) << "hidden above the tablet's top edge";
    EXPECT_EQ(tablet.stripPieceScale, engine::Vector3(0, 0, 0));
}

// In play the round buttons and the coin counter stand in a band along the screen's top edge,
// whole, never out over the stage; the swap button hides wholly above the edge.
TEST(HudLayoutTest, ThePlayButtonsStandAlongTheTopEdgeOnEveryShape) {
    constexpr float kButtonRadius = 0.13f;
    constexpr float kBand = 0.2f;  // from the top edge to a button's centre, at most
    struct Case {
        const char* shape;
        int layout;
        float aspect, halfHeight;
    };
    for (const Case c : {Case{"16:9", 1, 16.0f / 9.0f, 1.0f}, Case{"21:9", 1, 21.0f / 9.0f, 1.0f},
                         Case{"16:10", 3, 1.6f, 1.0f}, Case{"3:2", 0, 1.5f, 1.0f}, Case{"4:3", 2, 4.0f / 3.0f, 1.333f}}) {
        SCOPED_TRACE(c.shape);
        const HUDPositions p = HUDPositions::For(c.layout, 0, c.aspect);
        const std::pair<const char*, engine::Vector3> shown[] = {
            {"menu", p.menuButtonShownPosition},       {"heart", p.heartButtonShownPosition},
            {"options", p.optionButtonShownPosition},  {"objectives", p.objectiveButtonPosition},
            {"random", p.randomWeaponButtonShownPosition}, {"swap", p.swapWeaponButtonShownPosition},
            {"coins", p.coinCounterShownPosition},
        };
        for (const auto& [name, at] : shown) {
            EXPECT_GE(at.y, c.halfHeight - kBand) << name << " hangs out over the stage";
            EXPECT_LE(at.y + kButtonRadius, c.halfHeight + 0.02f) << name << " is cut by the top edge";
        }
        EXPECT_GE(p.swapWeaponButtonHiddenPosition.y - kButtonRadius, c.halfHeight) << "hidden swap button";
    }
}

TEST_F(HudTest, TheLayoutPlacesTheElementsForTheScreenClass) {
    GameModel::hudScreenRatio = 2;
    hud_->InitHUDPosition();
    ExpectNear(Local(hud_->menuButton), {1.57f, 1.217f, 0.1f});
    ExpectNear(Local(hud_->coinCounter), {1.182f, 1.205f, -0.4f});
    ExpectNear(Local(hud_->resetButton), {-0.57f, -1.34f, -1.2f});
    GameModel::hudScreenRatio = 0;
    hud_->InitHUDPosition();
    ExpectNear(Local(hud_->menuButton), {1.29f, 0.86f, 0.1f});
    GameModel::hudScreenRatio = 1;
    hud_->InitHUDPosition();
    ExpectNear(Local(hud_->menuButton), HUDPositions().menuButtonShownPosition);
}

// Both cameras take the screen's shape and the HUD lays itself out for it.
void UseScreenShape(PlayScene& play, HUD& hud, float aspect, float halfHeight, int layout) {
    for (engine::Camera* camera : {play.mainCamera.Get(), play.hudCamera.Get()}) {
        camera->SetAspect(aspect);
        camera->orthographicSize = halfHeight;
    }
    GameModel::hudScreenRatio = layout;
    hud.InitHUDPosition();
}

// The hearts count stays on its own button on every screen shape, three digits included: clear of
// the objective and option buttons beside it and of the multiplier bar and the room under it.
TEST_F(HudTest, TheHeartsCountSitsOnItsOwnButtonOnEveryScreenShape) {
    struct Case {
        const char* shape;
        float aspect, halfHeight;
        int layout;
    };
    const Case cases[] = {{"4:3", 4.0f / 3.0f, 1.333f, 2}, {"16:9", 16.0f / 9.0f, 1.0f, 1}, {"21:9", 21.0f / 9.0f, 1.0f, 1}};
    player().level = 12;  // the objective button and the multiplier bar are on show
    ASSERT_TRUE(hud_->coinCounter);
    const engine::Ref<engine::SpriteText> count = hud_->coinCounter->reviveText;
    ASSERT_TRUE(count);
    ASSERT_TRUE(count->transform().IsChildOf(hud_->heartButton->transform()));
    struct Box {
        engine::Vector2 low, high;
        bool Inside(const Box& other) const {
            return low.x >= other.low.x && low.y >= other.low.y && high.x <= other.high.x && high.y <= other.high.y;
        }
        bool Overlaps(const Box& other) const {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
    };
    const auto around = [](const engine::Vector3& at, engine::Vector2 size) {
        return Box{{at.x - size.x / 2, at.y - size.y / 2}, {at.x + size.x / 2, at.y + size.y / 2}};
    };
    const auto buttonBox = [&](const engine::Ref<engine::UIButton>& button) {
        return around(button->transform().position(), button->hitSize);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        UseScreenShape(*built_.playScene, *hud_, c.aspect, c.halfHeight, c.layout);
        hud_->OpenMenu();
        Run(25);
        count->SetText("100");
        const Box label = around(count->transform().position(), {count->width(), count->height()});
        const Box heart = buttonBox(hud_->heartButton);
        EXPECT_TRUE(label.Inside(heart)) << "on the heart button";
        EXPECT_FALSE(label.Overlaps(buttonBox(hud_->objectiveButton)));
        EXPECT_FALSE(label.Overlaps(buttonBox(hud_->optionButton)));
        hud_->CloseMenu();
        Run(25);
    }
}

// Collected coins and pickups fly to the coin icon where the player sees it: the counter stands
// elsewhere on each screen shape and slides aside while the menu is open, and the main camera may
// have moved.
TEST_F(HudTest, ACollectedPickupFliesToTheCoinIconWhereverItIsDrawnAndTouchesNothing) {
    struct Case {
        const char* shape;
        float aspect, halfHeight;
        int layout;
        float cameraX;
        bool menuOpen;
        engine::Vector2 icon;  // the icon from the screen's centre, in half screen heights
    };
    const Case cases[] = {
        {"16:9", 16.0f / 9.0f, 1.0f, 1, 0.0f, false, {1.0f, 0.853f}},
        {"21:9 with the camera moved", 21.0f / 9.0f, 1.0f, 1, 0.4f, false, {1.0f, 0.853f}},
        {"4:3", 4.0f / 3.0f, 1.333f, 2, 0.0f, false, {0.982f / 1.333f, 1.205f / 1.333f}},
        // Left of the classroom's wall clock while the menu is open.
        {"16:9, menu open", 16.0f / 9.0f, 1.0f, 1, 0.0f, true, {-0.6f, 0.853f}},
    };
    PlayScene* play = built_.playScene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        play->mainCamera->transform().SetPosition({c.cameraX, 0.0f, 0.0f});
        UseScreenShape(*play, *hud_, c.aspect, c.halfHeight, c.layout);
        c.menuOpen ? hud_->OpenMenu() : hud_->CloseMenu();
        Run(25);

        const engine::Vector2 point = HUD::GetCoinPositionInPlayScene();
        EXPECT_NEAR(point.x / c.halfHeight, c.icon.x, 1e-3f);
        EXPECT_NEAR(point.y / c.halfHeight, c.icon.y, 1e-3f);

        // A stage pickup collected there ends its flight on the icon; from the flight's start it
        // has neither colliders nor a body, so nothing in the fight meets it on the way.
        PlayScene::ClearDropRing();
        play->DropCoinsOnGround(1.0f, {c.cameraX, -0.3f, PlayScene::kDropDepth});
        Run(2);
        const engine::Ref<StageDropItemScript> coin = PlayScene::dropItems[0];
        ASSERT_TRUE(coin);
        ASSERT_NE(coin->GetComponent<engine::Rigidbody>(), nullptr) << "it lies on the stage as a body";
        coin->CollectNow();
        engine::Vector3 last = coin->transform().position();
        int flying = 0;
        int flyingAsBody = 0;
        for (int frame = 0; frame < 100 && coin; ++frame) {
            last = coin->transform().position();
            if (coin->GetComponents<engine::Collider>().empty()) {
                ++flying;
                flyingAsBody += coin->GetComponent<engine::Rigidbody>() != nullptr ? 1 : 0;
            }
            Run(1);
        }
        EXPECT_GT(flying, 5) << "it flew";
        EXPECT_EQ(flyingAsBody, 0) << "frames of the flight with a body still in the physics";
        EXPECT_FALSE(coin) << "paid and gone";
        EXPECT_NEAR(last.x, point.x + c.cameraX, 0.05f);
        EXPECT_NEAR(last.y, point.y, 0.05f);
    }
    play->mainCamera->transform().SetPosition(engine::Vector3::zero);
}

}  // namespace
}  // namespace game::testing
