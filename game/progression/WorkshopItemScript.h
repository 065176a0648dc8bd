#pragma once
// One row of the workshop: a weapon built from parts, with its picture and name, three part
// slots, its coin price and an assemble button whose look, countdown and progress bar follow
// the weapon's level. The row only shows and reports taps; the workshop decides.

#include <array>
#include <functional>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/progression/WorkshopWeaponPartItemScript.h"
#include "game/state/WeaponID.h"

namespace engine {
class Transform;
}

namespace game {

class WeaponInfo;

class WorkshopItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WorkshopItemScript, engine::Behaviour)
public:
    using AssembleButtonDelegate = engine::Event<WorkshopItemScript*>;
    using WeaponBarClickedDelegate = engine::Event<WorkshopItemScript*>;
    using RowHandler = std::function<void(WorkshopItemScript*)>;
    using PartHandler = std::function<void(WeaponPartID)>;

    static constexpr const char* readySprite = "AssembleReady";
    static constexpr const char* missingPartsSprite = "AssembleMissing";
    /// Length of the full progress bar (its x scale).
    static constexpr float fullBarScale = 3.63f;
    static constexpr float minimumBarScale = 0.05f;
    static constexpr int partSlotCount = 3;

    engine::Ref<engine::UIButton> rowButton;
    engine::Ref<engine::SpriteRenderer> weaponIcon;
    engine::Ref<engine::SpriteText> weaponNameLabel;
    engine::Ref<engine::UIButton> assembleButton;
    engine::Ref<engine::SpriteText> timerLabel;
    engine::Ref<engine::SpriteRenderer> progressBar;
    engine::Ref<engine::SpriteText> assembleLabel;
    engine::Ref<engine::SpriteRenderer> assembleButtonSprite;
    engine::Ref<engine::SpriteText> gotItLabel;
    engine::Ref<engine::SpriteRenderer> coinIcon;
    engine::Ref<engine::SpriteText> coinPriceLabel;
    engine::Ref<WorkshopWeaponPartItemScript> partSlot1, partSlot2, partSlot3;
    std::array<engine::Ref<WorkshopWeaponPartItemScript>, partSlotCount> partSlots{};
    AssembleButtonDelegate assembleButtonDelegate;
    WeaponBarClickedDelegate weaponBarClickedDelegate;
    bool isInitialised = false;
    bool isTimerRunning = false;
    bool isJustStarted = false;
    float justStartedDelay = 2.0f;
    /// Seconds of the weapon's fast assembly slot, -1 without one.
    float fastAssembleTime = -1.0f;
    engine::Vector3 weaponIconRestPosition{};
    bool isCoinFlownAway = false;
    int indexInScrollList = 0;
    WeaponID weaponID = WeaponID::NoWeapon;

    static void Reflect(engine::TypeBuilder<WorkshopItemScript>& type);

    void Awake() override;
    void Start() override;

    void InitScript(WeaponID weapon, const RowHandler& onAssemble, const PartHandler& onPart, const RowHandler& onRow,
                    int index);
    /// The look for the weapon's level; starts or stops the assembly timer.
    void UpdateAssembleButton();
    void UpdateCount();
    void FlyCoinAway();
    void ShakeWeaponIcon();
    engine::Transform* GetAssembleButtonTransform() const;
    /// The weapon's catalogue record (null without a model or record).
    WeaponInfo* weaponInfo() const;
    /// The progress bar's x scale R seconds before the end of an assembly of TOTAL seconds,
    /// or of the fast slot FAST seconds when it is not -1.
    static float BarScale(double total, double remaining, float fast);

    /// One timer step (the coroutine runs it each second).
    void UpdateTimer();
    void UpdateSpeedUpButton();

private:
    engine::Coroutine RunAssemblingTimer();
    engine::Coroutine RunSpeedUpAnimation();
    engine::Coroutine RunUpdateSpeedUpButtonAgain();
    engine::Coroutine ShakeWeaponIconEnum();
    /// One bounce of OBJECT: up, down and a smaller up and down; LAST_WAIT after the fourth step.
    static engine::Coroutine Bounce(engine::Ref<engine::GameObject> object, float lastWait);
    bool EveryPartOwned() const;
    void SetSpeedUpSlider(float scale);
    void AssembleButtonHandler(const engine::PointerInfo& info);
    void BarClicked(const engine::PointerInfo& info);
};

}  // namespace game
