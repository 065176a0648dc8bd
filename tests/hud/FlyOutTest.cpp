// The HUD's fly-outs: a diamond or heart change shows its counter or button for two seconds after
// the last change, never while the menu is open; the heart button around a knock-out.
#include <gtest/gtest.h>

#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/state/IncomeType.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

class FlyOutTest : public HudTest {
protected:
    engine::Vector3 Diamonds() const { return Local(hud_->diamondCounter); }
    engine::Vector3 Heart() const { return Local(hud_->heartButton); }
};

TEST_F(FlyOutTest, EachDiamondChangeKeepsTheCounterOutTwoSecondsMore) {
    const HUDPositions& p = hud_->positions;
    ExpectNear(Diamonds(), p.diamondCounterHiddenPosition);
    for (int change = 0; change < 3; ++change) {  // three changes a second apart
        GameModel::UpdateDiamondsDelegate.Invoke(10.0f + change);
        Run(50);
        ExpectNear(Diamonds(), p.diamondCounterShownPosition);
    }
    Run(55);  // 2.1 s after the last change the counter leaves
    Run(20);
    ExpectNear(Diamonds(), p.diamondCounterHiddenPosition);
}

TEST_F(FlyOutTest, NothingFliesWhileTheMenuIsOpen) {
    hud_->OpenMenu();
    Run(20);
    GameModel::UpdateDiamondsDelegate.Invoke(5.0f);
    GameModel::UpdateHeartsDelegate.Invoke(3);
    Run(20);
    ExpectNear(Diamonds(), hud_->positions.diamondCounterMenuPosition);
}

TEST_F(FlyOutTest, AHeartChangeShowsTheHeartButtonForTwoSeconds) {
    const HUDPositions& p = hud_->positions;
    ExpectNear(Heart(), hud_->HeartButtonShownPlace());  // the hearts the model reports while loading show it too
    Run(110);
    ExpectNear(Heart(), p.heartButtonHiddenPosition);
    GameModel::UpdateHeartsDelegate.Invoke(12);
    Run(20);
    ExpectNear(Heart(), hud_->HeartButtonShownPlace());
    Run(110);
    ExpectNear(Heart(), p.heartButtonHiddenPosition);
}

TEST_F(FlyOutTest, TheHeartButtonComesWithAKnockOutAndGoesWhenTheBossWakes) {
    const HUDPositions& p = hud_->positions;
    BossScript::onBossDeath.Invoke(false, BossID::Principal, WeaponID::Machete, engine::Ref<BodyPart>());
    Run(20);
    ExpectNear(Heart(), hud_->HeartButtonShownPlace());
    BossScript::onBossWokeUp.Invoke(BossID::Principal);
    Run(20);
    ExpectNear(Heart(), p.heartButtonHiddenPosition);
}

}  // namespace
}  // namespace game::testing
