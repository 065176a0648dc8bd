// The weapon tab: the rows' looks by level and kind, and where a tap on a row leads.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/state/WeaponUniqueness.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Checks the weapon rows against the state they are drawn from and against what a choice of weapon
// does to that state. The tests change the live WeaponInfo and the player first, then either build
// a separate row with NewRow, which takes its look as it is set up, or act on the HUD's own row
// through ClickWeaponAction. Most results hang on weaponLevel: below 0 the weapon isn't owned, 0
// is owned and 1 is upgraded. The last test works in the row's own space, comparing rectangles of
// its pieces in several languages.
class WeaponMenuTest : public HudTest {
protected:
    // The new row stands outside the HUD's lists, so whoever asks for one also destroys it.
    // InitScript draws the weapon as it is at that moment, so the weapon and the player have to be
    // set up before the call.
    WeaponMenuItemScript& NewRow(WeaponID id) {
        engine::GameObject* made = engine::Object::Instantiate(hud_->weaponItemPrefab.Get());
        auto* row = made->GetComponent<WeaponMenuItemScript>();
        row->InitScript(id, {});
        return *row;
    }
    // Pieces of a row are hidden by an alpha of 0 and stay in place, so a sprite that exists may
    // still not be visible.
    static bool Shown(const engine::Ref<engine::SpriteRenderer>& sprite) { return sprite->color.a > 0.0f; }
};

TEST_F(WeaponMenuTest, OnlyWeaponsWithTheirPrefabsGetRows) {
    EXPECT_NE(hud_->MenuItem(WeaponID::Machete), nullptr);
    EXPECT_NE(hud_->MenuItem(WeaponID::Pipe), nullptr);
    EXPECT_NE(hud_->MenuItem(WeaponID::Plank), nullptr);
    EXPECT_EQ(hud_->MenuItem(WeaponID::LicoriceWhip), nullptr) << "no manager prefab yet";
    EXPECT_EQ(hud_->MenuItem(WeaponID::BonusSlicingBlade), nullptr);
    // Two rows to a list item: left and right.
    engine::ScrollList* melee = hud_->weaponCategoryLists[0].Get();
    ASSERT_GE(melee->Count(), 1);
    EXPECT_EQ(melee->GetItem(0)->transform().children().size(), 2u);
}

// The first fields are the state put into the weapon and the player, the others the look expected
// of a row made from it.
struct LookCase {
    const char* name;
    bool workshop;
    int level, playerLevel;
    bool iconGrey, priceShown, maxed, lockedLabel;
    float badgeDepth;  // the price/workshop badge's local z, or NAN when not checked
};

TEST_F(WeaponMenuTest, EachLevelAndKindHasItsLook) {
    // The depth is read from a throwaway script, so the expectations follow the class's own
    // default. Before the workshop's level the badge is expected 2 further along z: with a default
    // of -1 it would be at 1.
    const float z = WeaponMenuItemScript().badgePosition.z;
    const LookCase cases[] = {
        {"coin weapon locked", false, -3, 1, true, true, false, false, NAN},
        {"coin weapon owned", false, 0, 1, false, false, false, false, NAN},
        {"upgraded", false, 1, 1, false, false, true, false, NAN},
        {"workshop weapon before the workshop", true, -3, 4, true, false, false, true, z + 2.0f},
        {"workshop weapon from the workshop level", true, -3, 5, true, false, false, false, z},
        {"workshop weapon assembling", true, -2, 9, true, false, false, false, z},
        {"workshop weapon owned", true, 0, 9, false, false, false, false, NAN},
        {"workshop weapon upgraded", true, 1, 9, false, false, true, false, NAN},
    };
    WeaponInfo& pipe = weapon(WeaponID::Pipe);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One weapon plays both kinds by having its flags turned, so its picture, name and price
        // stay the same through all the cases.
        pipe.weaponUniqueness = c.workshop ? 1 : 0;
        pipe.requiresParts = c.workshop;
        pipe.weaponLevel = c.level;
        player().level = c.playerLevel;
        WeaponMenuItemScript& row = NewRow(WeaponID::Pipe);
        EXPECT_EQ(row.iconSprite->color, c.iconGrey ? row.greyColor : row.shownColor);
        EXPECT_EQ(row.iconSprite->spriteName(), "WeaponIcon_Pipe");
        EXPECT_EQ(row.priceText->Text(), c.priceShown ? WeaponMenuItemScript::PriceText(pipe.costCoin) : "");
        // On a workshop weapon this sprite carries the workshop badge and not a price, so
        // priceShown says nothing about it there.
        if (!c.workshop) {
            EXPECT_EQ(Shown(row.priceIconSprite), c.priceShown);
        }
        EXPECT_EQ(Shown(row.maxedSprite), c.maxed);
        EXPECT_EQ(static_cast<bool>(row.lockedLabel), c.lockedLabel);
        if (c.workshop && c.level < 0) {
            EXPECT_EQ(row.priceIconSprite->spriteName(), row.workshopSpriteName);
        }
        // NAN equals nothing, not even itself, so a case that leaves the depth out has to be told
        // by isnan.
        if (!std::isnan(c.badgeDepth)) {
            EXPECT_FLOAT_EQ(row.priceIconSprite->transform().localPosition().z, c.badgeDepth);
        }
        EXPECT_EQ(row.nameText->Text(), pipe.weaponName[0]);
        engine::Object::Destroy(&row.gameObject());
    }
}

TEST_F(WeaponMenuTest, BuyingWithTooFewCoinsSpendsNothingAndTellsTheShortfall) {
    WeaponInfo& pipe = weapon(WeaponID::Pipe);
    pipe.weaponLevel = -3;
    pipe.isWeaponNew = true;
    // Exactly 40 coins short of the price, so the purchase has to be refused with the coins
    // untouched.
    player().SetCoins(pipe.costCoin - 40.0f);
    hud_->OpenMenu();
    // Counted beforehand, because other panels may be open already; the notice must add exactly
    // one.
    const std::size_t panels = OrloTool::OpenPanelCount();
    hud_->ClickWeaponAction(WeaponID::Pipe);
    EXPECT_EQ(pipe.weaponLevel, -3);
    EXPECT_EQ(player().coins, pipe.costCoin - 40.0f);
    EXPECT_EQ(OrloTool::OpenPanelCount(), panels + 1) << "the shortfall notice";
    EXPECT_FALSE(pipe.isWeaponNew) << "any choice of the weapon clears its new mark";
    EXPECT_TRUE(HUD::IsMenuOpen());
    EXPECT_EQ(hud_->weaponsBought, 0);
}

TEST_F(WeaponMenuTest, BuyingSelectsAndKeepsTheMenuOpenWhileChoosingAnOwnedOneClosesIt) {
    WeaponInfo& pipe = weapon(WeaponID::Pipe);
    pipe.weaponLevel = -3;
    player().SetCoins(pipe.costCoin + 10.0f);
    hud_->OpenMenu();
    hud_->ClickWeaponAction(WeaponID::Pipe);
    EXPECT_EQ(pipe.weaponLevel, 0);
    EXPECT_EQ(player().coins, 10.0f);
    EXPECT_TRUE(HUD::IsMenuOpen());
    // The purchase changes level and coins at once, but the weapon in hand is checked after two
    // frames.
    Run(2);
    EXPECT_EQ(built_.playScene->GetCurrentWeaponID(), WeaponID::Pipe);
    EXPECT_EQ(hud_->weaponsBought, 1);
    EXPECT_EQ(hud_->weaponSelectedFromMenu, WeaponID::Pipe);
    EXPECT_FALSE(Shown(hud_->MenuItem(WeaponID::Pipe)->priceIconSprite)) << "the row took the bought look";

    // The machete is made an owned weapon, so choosing it buys nothing and sends the player back
    // to the stage, whereas the purchase above left the menu open.
    weapon(WeaponID::Machete).weaponLevel = 0;
    hud_->ClickWeaponAction(WeaponID::Machete);
    EXPECT_FALSE(HUD::IsMenuOpen());
    Run(2);
    EXPECT_EQ(built_.playScene->GetCurrentWeaponID(), WeaponID::Machete);
}

TEST_F(WeaponMenuTest, UpgradeModeUpgradesOwnedWeaponsWhenTheCoinsReach) {
    WeaponInfo& pipe = weapon(WeaponID::Pipe);
    pipe.weaponLevel = 0;
    hud_->OpenMenu();
    // Another tab is chosen first, so that the switch to the weapon tab is really seen to come
    // from entering upgrade mode.
    hud_->SelectHUDTab(HUDTab::Bosses);
    hud_->EnterUpgradeMode();
    EXPECT_TRUE(hud_->isUpgradeMode);
    EXPECT_EQ(hud_->currentHUDTab, HUDTab::Weapons) << "upgrade mode shows the weapon tab";
    WeaponMenuItemScript* row = hud_->MenuItem(WeaponID::Pipe);
    EXPECT_TRUE(Shown(row->upgradeIconSprite));
    EXPECT_EQ(row->priceText->Text(), WeaponMenuItemScript::PriceText(pipe.costUpgrade));

    // One coin too few leaves everything as it was, upgrade mode included, so the player can still
    // choose another weapon.
    player().SetCoins(pipe.costUpgrade - 1.0f);
    hud_->ClickWeaponAction(WeaponID::Pipe);
    EXPECT_EQ(pipe.weaponLevel, 0);
    EXPECT_EQ(player().coins, pipe.costUpgrade - 1.0f);
    EXPECT_TRUE(hud_->isUpgradeMode);

    // Having exactly the cost is enough and leaves 0. The upgrade ends the mode but not the menu,
    // and the row now shows the maxed mark.
    player().SetCoins(pipe.costUpgrade);
    hud_->ClickWeaponAction(WeaponID::Pipe);
    EXPECT_EQ(pipe.weaponLevel, 1);
    EXPECT_EQ(player().coins, 0.0f);
    EXPECT_FALSE(hud_->isUpgradeMode);
    EXPECT_TRUE(HUD::IsMenuOpen());
    EXPECT_TRUE(Shown(row->maxedSprite));
    EXPECT_FALSE(Shown(row->upgradeIconSprite));

    hud_->EnterUpgradeMode();
    hud_->CloseMenu();
    EXPECT_FALSE(hud_->isUpgradeMode) << "closing the menu ends upgrade mode";
}

TEST_F(WeaponMenuTest, UpgradeModeWithNothingToUpgradeStaysOffButShowsTheWeaponTab) {
    // With every weapon at level 1 there is nothing left to upgrade, so the mode must not start,
    // though the tab changes all the same.
    for (auto& [id, info] : model_->catalogues.weaponInfoDict) info->weaponLevel = 1;
    hud_->OpenMenu();
    hud_->SelectHUDTab(HUDTab::Bosses);
    hud_->EnterUpgradeMode();
    EXPECT_FALSE(hud_->isUpgradeMode);
    EXPECT_EQ(hud_->currentHUDTab, HUDTab::Weapons);
}

// A rectangle in a row's own space, from a piece's local bounds moved by its local position.
struct Rect {
    float x0, y0, x1, y1;
    // Touching the border still counts as inside.
    bool Inside(const Rect& outer) const { return x0 >= outer.x0 && x1 <= outer.x1 && y0 >= outer.y0 && y1 <= outer.y1; }
    // The comparisons are strict, so pieces that merely share an edge don't overlap: 0 to 2 and 2
    // to 4 are apart.
    bool Overlaps(const Rect& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
};

Rect InRow(const engine::SpriteRenderer& sprite) {
    const engine::Bounds bounds = sprite.GetBounds();
    // The position is relative to the piece's parent, so the result is in the row's space just for
    // pieces that hang directly under the row.
    const engine::Vector3 at = sprite.transform().localPosition();
    return {at.x + bounds.min().x, at.y + bounds.min().y, at.x + bounds.max().x, at.y + bounds.max().y};
}

// The name is anchored at the middle of its left edge.
Rect InRow(const engine::SpriteText& text) {
    // Half the height goes to each side of the anchor: a text at y = 1 with height 0.4 covers 0.8
    // to 1.2, and it runs its full width to the right of x.
    const engine::Vector3 at = text.transform().localPosition();
    return {at.x, at.y - text.height() * 0.5f, at.x + text.width(), at.y + text.height() * 0.5f};
}

// A row's own badges sit inside its card and off the weapon's name, in every language: long
// names wrap to two lines, CJK ones use another face. The workshop badge of an unlocked workshop
// (the locked label gone) keeps off the assemble-ready badge; the new-weapon star, at the top of
// its pulse, keeps off every other badge and the price, here on a new weapon in upgrade mode (its
// upgrade badge, upgrade cost and price shown), the most a new weapon's row carries at once.
TEST_F(WeaponMenuTest, TheWorkshopBadgeAndTheNewStarStayInsideTheirRowAndOffTheName) {
    struct BadgeCase {
        WeaponID id;
        bool star;  // else the workshop badge
    };
    const BadgeCase cases[] = {{WeaponID::EnergySword, false}, {WeaponID::Badger, false}, {WeaponID::Machete, true},
                               {WeaponID::Menorah, true},      {WeaponID::EnergySword, true}, {WeaponID::Badger, true}};
    const Language languages[] = {Language::English, Language::German, Language::ChineseSimplified, Language::Russian};
    for (const Language language : languages) {
        GameModel::language = language;
        for (const BadgeCase& c : cases) {
            SCOPED_TRACE(std::string(engine::EnumName(language)) + " " + std::string(engine::EnumName(c.id)) +
                         (c.star ? " star" : " workshop badge"));
            // The star is tried on a row of its own, the workshop badge on the HUD's row. That one
            // was built before the language changed, which is why UpdateLanguage is called before
            // anything is measured.
            WeaponMenuItemScript* row = c.star ? &NewRow(c.id) : hud_->MenuItem(c.id);
            ASSERT_NE(row, nullptr);
            // The assemble-ready badge is an obstacle in both kinds of case; the star adds the
            // other badges and the price to it below.
            std::vector<Rect> others{InRow(*row->readyIconSprite)};
            Rect badge{};
            if (c.star) {
                row->ShowNewWeaponIcon();
                row->ShowUpgradeIcon();
                row->ShowUpgradeCost();
                row->UpdateLanguage();
                ASSERT_TRUE(row->newBadge);
                const auto* star = row->newBadge->GetComponent<engine::SpriteRenderer>();
                ASSERT_NE(star, nullptr);
                const Rect still = InRow(*star);
                // The pulse grows the star about its centre, so each edge is moved away from the
                // centre by the scale. A star from 1 to 3 at a scale of 1.5 has its centre at 2
                // and reaches from 0.5 to 3.5.
                const float cx = (still.x0 + still.x1) * 0.5f;
                const float cy = (still.y0 + still.y1) * 0.5f;
                const float grow = WeaponMenuItemScript::newBadgePulseScale;
                badge = {cx + (still.x0 - cx) * grow, cy + (still.y0 - cy) * grow, cx + (still.x1 - cx) * grow,
                         cy + (still.y1 - cy) * grow};
                ASSERT_FALSE(row->priceText->Text().empty());
                for (const Rect& piece : {InRow(*row->priceText), InRow(*row->priceIconSprite),
                                          InRow(*row->upgradeIconSprite), InRow(*row->maxedSprite)}) {
                    others.push_back(piece);
                }
            } else {
                ASSERT_TRUE(weapon(c.id).IsUnique());
                // Taking the label away gives the row the look of an unlocked workshop, with the
                // badge in the place to be measured.
                row->RemoveLockedLabel();
                row->UpdateLanguage();
                ASSERT_EQ(row->priceIconSprite->spriteName(), row->workshopSpriteName);
                badge = InRow(*row->priceIconSprite);
            }
            ASSERT_FALSE(row->nameText->Text().empty());
            // InRow for texts reckons from the middle of the left edge, so with another anchor the
            // rectangle would be wrong.
            ASSERT_EQ(row->nameText->style().anchor, engine::TextAnchor::MiddleLeft);
            const engine::Transform* back = row->transform().Find("Back");
            ASSERT_NE(back, nullptr);
            const Rect card = InRow(*back->gameObject().GetComponent<engine::SpriteRenderer>());
            EXPECT_TRUE(badge.Inside(card)) << "badge " << badge.x0 << "," << badge.y0 << " .. " << badge.x1 << ","
                                            << badge.y1;
            EXPECT_FALSE(badge.Overlaps(InRow(*row->nameText)));
            // The number names the piece that was hit: 0 is the ready badge, and for the star 1 is
            // the price text, 2 the price icon, 3 the upgrade icon and 4 the maxed mark.
            for (std::size_t k = 0; k < others.size(); ++k) EXPECT_FALSE(badge.Overlaps(others[k])) << "piece " << k;
            if (c.star) engine::Object::Destroy(&row->gameObject());
        }
    }
    // The language is static and would carry over into later tests.
    GameModel::language = Language::English;
}

}  // namespace
}  // namespace game::testing
