// GameModel: what a boss knock-out changes in the game state.

#include "engine/base/Log.h"
#include "engine/core/Coroutine.h"
#include "game/state/GameModel.h"

namespace game {

// Applies a boss knock-out to the game state: it updates play time and counters, rolls for a
// dropped item and may pay a timed promotion. Advert and promotion run as coroutines, so their
// effects come after this handler has returned. The promotion needs loaded server values and a
// last collection before the current promotion's start.
void GameModel::BossDeathHandler(bool dramaticOrBonus, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part) {
    (void)weapon;
    (void)part;
    UpdateTotalGameTime();
    IncrementDieCount(boss);
    runKillCount += 1;
    if (!dramaticOrBonus) StartCoroutine(ShowBossDeathAdsSoon());
    DropBossDeathItem();

    if (!serverVarsLoaded || promotionRewarded) return;
    const engine::DateTime now = GetCurrentDateTime().ToLocalTime();
    const ServerVars& server = serverVars_;
    if (playerInfo_->lastPromotionCollectedDateTime < server.promotionStart && server.promotionStart < now &&
        now < server.promotionEnd) {
        engine::Log::Info("timed promotion: paying soon");
        // Set before the coroutine starts, so another knock-out during its one-second wait cannot
        // pay the package twice.
        promotionRewarded = true;
        StartCoroutine(RewardPromotionSoon(now, server.promotionEnd, server.promotionCoins, server.promotionDiamonds,
                                           server.promotionHearts));
    }
}

engine::Coroutine GameModel::ShowBossDeathAdsSoon() {
    co_await engine::WaitForSeconds(serverVars_.bossDeathAdDelay);
    // runKillCount is read after the wait, so it includes knock-outs made in the meantime.
    if (standIns.decideBossDeathAd) standIns.decideBossDeathAd(runKillCount);
}

engine::Coroutine GameModel::RewardPromotionSoon(engine::DateTime collectedAt, engine::DateTime endsAt, int coins,
                                                 int diamonds, int hearts) {
    co_await engine::WaitForSeconds(1.0f);
    // Stamped with the knock-out's time, which lies inside the promotion, so the date check in
    // BossDeathHandler fails for the rest of it.
    playerInfo_->lastPromotionCollectedDateTime = collectedAt;
    if (standIns.rewardPromotionPackage) {
        standIns.rewardPromotionPackage(coins, diamonds, hearts, endsAt);
        co_return;
    }
    // No advertising scheduler to show the package: pay it at once.
    if (coins > 0) AddCoins(static_cast<float>(coins), IncomeType::Gameplay);
    if (diamonds > 0) AddDiamonds(static_cast<float>(diamonds), IncomeType::Gameplay);
    if (hearts > 0) AddHearts(hearts, IncomeType::Gameplay);
}

}  // namespace game
