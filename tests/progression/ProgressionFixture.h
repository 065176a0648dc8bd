#pragma once
// The HUD's built game (play scene, model, HUD with the workshop, objectives panel and chest-game
// prefab) with a player at the chest game's level and the workshop open to him, and helpers that
// open the workshop, tap buttons and count the panels opened.
#include <gtest/gtest.h>

#include "engine/ui/PointerInfo.h"
#include "engine/ui/UIButton.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/state/WeaponPartInfo.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {

class ProgressionTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        player().level = 7;
        player().workshopUnlocked = true;
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kFrame + 0.5f)); }
    WeaponPartInfo& part(WeaponPartID id) { return *model_->GetWeaponPartInfo(id); }
    /// Sets how many of each of the weapon's parts the player holds.
    void HoldParts(WeaponID id, int count) {
        for (const WeaponPartID p : weapon(id).weaponParts) {
            if (p != WeaponPartID::NoPart) part(p).count = count;
        }
    }
    /// Opens the workshop on WEAPON and waits until its rows exist and it may close.
    WorkshopHandler& OpenWorkshop(WeaponID id = WeaponID::Chainsaw) {
        hud_->ShowWorkshop(id);
        RunSeconds(1.2f);
        auto* workshop = hud_->workshop ? hud_->workshop->GetComponent<WorkshopHandler>() : nullptr;
        EXPECT_NE(workshop, nullptr);
        return *workshop;
    }
    /// Delivers a tap to the button's input delegate, as the interface does.
    static void Tap(engine::UIButton* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerInfo info;
        info.evt = engine::PointerEvent::Tap;
        if (button->inputDelegate) button->inputDelegate(info);
        if (button->onPressed) button->onPressed(*button);
    }
    template <class T>
    static void Tap(const engine::Ref<T>& button) {
        Tap(button.Get());
    }
    /// Number of panels opened so far (confirmations, alerts).
    static std::size_t Panels() { return OrloTool::OpenPanelCount(); }
};

}  // namespace game::testing
