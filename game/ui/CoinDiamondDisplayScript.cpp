/*
 * Keeps three number labels in step with the player's totals in GameModel. Start shows the current
 * totals and subscribes to the model's static events; each event's handler then restarts a
 * coroutine for its own currency. All three coroutines lead to CountToward, which reads the target
 * from the model and moves the displayed value toward it. The displayed values are kept as floats
 * between counts, so an interrupted count can go on from where it stopped.
 */
#include "game/ui/CoinDiamondDisplayScript.h"

#include <cmath>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"

namespace game {

// StartCoroutine and StopCoroutine find the coroutines by these names, so the strings here and in
// the handlers must match.
void CoinDiamondDisplayScript::Reflect(engine::TypeBuilder<CoinDiamondDisplayScript>& type) {
    type.Field("coinText", &CoinDiamondDisplayScript::coinText)
        .Field("diamondText", &CoinDiamondDisplayScript::diamondText)
        .Field("reviveText", &CoinDiamondDisplayScript::reviveText)
        .Field("displayedCoins", &CoinDiamondDisplayScript::displayedCoins)
        .Field("displayedDiamonds", &CoinDiamondDisplayScript::displayedDiamonds)
        .Field("displayedHearts", &CoinDiamondDisplayScript::displayedHearts)
        .Coroutine("WaitAndUpdateCoins", &CoinDiamondDisplayScript::WaitAndUpdateCoins)
        .Coroutine("WaitAndUpdateDiamonds", &CoinDiamondDisplayScript::WaitAndUpdateDiamonds)
        .Coroutine("WaitAndUpdateHearts", &CoinDiamondDisplayScript::WaitAndUpdateHearts);
}

void CoinDiamondDisplayScript::Start() {
    // The first values are shown without counting, so opening the display does not run up from
    // zero.
    displayedCoins = ModelValue(Currency::Coins);
    displayedDiamonds = ModelValue(Currency::Diamonds);
    displayedHearts = ModelValue(Currency::Hearts);
    SetCoinText(static_cast<int>(displayedCoins));
    SetDiamondText(static_cast<int>(displayedDiamonds));
    SetReviveText(static_cast<int>(displayedHearts));
    GameModel::UpdateCoinsDelegate.Subscribe(this, &CoinDiamondDisplayScript::UpdateCoinsHandler);
    GameModel::UpdateDiamondsDelegate.Subscribe(this, &CoinDiamondDisplayScript::UpdateDiamondsHandler);
    GameModel::UpdateHeartsDelegate.Subscribe(this, &CoinDiamondDisplayScript::UpdateHeartsHandler);
}

// The events are static and outlive this object; each subscription made in Start is removed here,
// or a later change would call a destroyed display.
void CoinDiamondDisplayScript::OnDestroy() {
    GameModel::UpdateCoinsDelegate.Unsubscribe(this, &CoinDiamondDisplayScript::UpdateCoinsHandler);
    GameModel::UpdateDiamondsDelegate.Unsubscribe(this, &CoinDiamondDisplayScript::UpdateDiamondsHandler);
    GameModel::UpdateHeartsDelegate.Unsubscribe(this, &CoinDiamondDisplayScript::UpdateHeartsHandler);
}

namespace {
void ShowNumber(engine::SpriteText* text, int value) {
    if (text != nullptr) text->Text(std::to_string(value));
}
}  // namespace

void CoinDiamondDisplayScript::SetCoinText(int value) { ShowNumber(coinText.Get(), value); }
void CoinDiamondDisplayScript::SetDiamondText(int value) { ShowNumber(diamondText.Get(), value); }
void CoinDiamondDisplayScript::SetReviveText(int value) { ShowNumber(reviveText.Get(), value); }

// Stopping first keeps two counts from adding to the same displayed value. If a count to 150 is
// stopped at 120 and the model now holds 200, the new one covers the remaining 80 in steps of 8.
void CoinDiamondDisplayScript::UpdateCoinsHandler(float change) {
    StopCoroutine("WaitAndUpdateCoins");
    StartCoroutine("WaitAndUpdateCoins", change);
}

void CoinDiamondDisplayScript::UpdateDiamondsHandler(float total) {
    StopCoroutine("WaitAndUpdateDiamonds");
    StartCoroutine("WaitAndUpdateDiamonds", total);
}

void CoinDiamondDisplayScript::UpdateHeartsHandler(int total) {
    StopCoroutine("WaitAndUpdateHearts");
    StartCoroutine("WaitAndUpdateHearts", static_cast<float>(total));
}

// One named coroutine for each currency lets a coin change restart the coin count without
// disturbing diamonds or hearts.
engine::Coroutine CoinDiamondDisplayScript::WaitAndUpdateCoins(float change) {
    co_await CountToward(Currency::Coins, change);
}
engine::Coroutine CoinDiamondDisplayScript::WaitAndUpdateDiamonds(float total) {
    co_await CountToward(Currency::Diamonds, total);
}
engine::Coroutine CoinDiamondDisplayScript::WaitAndUpdateHearts(float total) {
    co_await CountToward(Currency::Hearts, total);
}

// The event's value only decides whether to count; the target is the model's value now.
engine::Coroutine CoinDiamondDisplayScript::CountToward(Currency currency, float eventValue) {
    const float target = ModelValue(currency);
    // The step is fixed once from the gap at the start: from 100 to 150 coins it is 5, giving 105,
    // 110 and so on up to 150. A falling total gives a negative step and counts down.
    const float step = (target - Displayed(currency)) / countSteps;
    // For coins this tests the size of the change, so spending 3 jumps and spending 4 counts. For
    // diamonds and hearts it tests the new total, so going from 10 to 3 jumps while going from 10
    // to 9 counts.
    if (std::fabs(eventValue) >= countThreshold) {
        for (int i = 0; static_cast<float>(i) < countSteps; ++i) {
            Displayed(currency) += step;
            // The cast drops the fraction for display only; the float keeps it, so small steps
            // still add up.
            Show(currency, static_cast<int>(Displayed(currency)));
            co_await engine::WaitForSeconds(countStepInterval);
        }
    }
    // Ends on the exact target, removing any rounding left by the repeated additions; this is also
    // the whole update when counting is skipped.
    Show(currency, static_cast<int>(target));
    Displayed(currency) = target;
}

// Without a model the totals read as zero rather than failing.
float CoinDiamondDisplayScript::ModelValue(Currency currency) const {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return 0.0f;
    const PlayerInfo& player = model->playerInfo();
    switch (currency) {
        case Currency::Coins: return player.coins;
        case Currency::Diamonds: return player.diamonds;
        case Currency::Hearts: return static_cast<float>(player.revives);
    }
    return 0.0f;
}

// Returns a reference so that CountToward can change the stored value in place.
float& CoinDiamondDisplayScript::Displayed(Currency currency) {
    switch (currency) {
        case Currency::Coins: return displayedCoins;
        case Currency::Diamonds: return displayedDiamonds;
        case Currency::Hearts: break;
    }
    return displayedHearts;
}

void CoinDiamondDisplayScript::Show(Currency currency, int value) {
    switch (currency) {
        case Currency::Coins: SetCoinText(value); break;
        case Currency::Diamonds: SetDiamondText(value); break;
        case Currency::Hearts: SetReviveText(value); break;
    }
}

}  // namespace game
