#pragma once
// The coin, diamond and heart counters. Each change the model reports counts the label from the
// value on screen to the model's value in ten steps over 0.2 s, or jumps there when the change
// is small; a newer change restarts that currency's count from what is on screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteText.h"

namespace game {

class CoinDiamondDisplayScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CoinDiamondDisplayScript, engine::Behaviour)
public:
    static constexpr float countThreshold = 4.0f;
    static constexpr float countDuration = 0.2f;
    static constexpr float countStepInterval = 0.02f;
    /// Computed in floating point like the original tuning (0.2 / 0.02 is ten steps).
    static inline const float countSteps = countDuration / countStepInterval;

    engine::Ref<engine::SpriteText> coinText;
    engine::Ref<engine::SpriteText> diamondText;
    engine::Ref<engine::SpriteText> reviveText;
    float displayedCoins = 0.0f;
    float displayedDiamonds = 0.0f;
    float displayedHearts = 0.0f;

    static void Reflect(engine::TypeBuilder<CoinDiamondDisplayScript>& type);

    void Start() override;
    void OnDestroy() override;

    void SetCoinText(int value);
    void SetDiamondText(int value);
    void SetReviveText(int value);

    /// The model's events: coins carry the change, diamonds and hearts the new total.
    void UpdateCoinsHandler(float change);
    void UpdateDiamondsHandler(float total);
    void UpdateHeartsHandler(int total);

    engine::Coroutine WaitAndUpdateCoins(float change);
    engine::Coroutine WaitAndUpdateDiamonds(float total);
    engine::Coroutine WaitAndUpdateHearts(float total);

private:
    enum class Currency { Coins, Diamonds, Hearts };
    engine::Coroutine CountToward(Currency currency, float eventValue);
    float ModelValue(Currency currency) const;
    float& Displayed(Currency currency);
    void Show(Currency currency, int value);
};

}  // namespace game
