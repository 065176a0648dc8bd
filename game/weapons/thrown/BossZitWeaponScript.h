#pragma once
// A zit on the boss's face (made and grown by the boss when it eats chips): it shows its growth
// stage, bursts by itself at the third stage or early under a finger or a blast from the second
// on, squirting toward its side of the face, and tells the boss its number when its timed end
// removes it.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BossScript;

class BossZitWeaponScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossZitWeaponScript, engine::Behaviour)

public:
    /// The zit's sprite is this prefix followed by its stage ("Zit1" ...).
    static constexpr std::string_view kSpritePrefix = "Zit";
    static constexpr int kBurstStage = 3;
    static constexpr float kSquirtSpeed = 2.0f;

    engine::Ref<engine::GameObject> popEffectPrefab;
    engine::Ref<BossScript> boss;
    int growthStage = 1;
    int zitIndex = 0;
    bool isOnLeftSide = false;
    bool isPopped = false;
    /// Raised with zitIndex once, when the zit goes: its timed end, a blast, or its head or boss
    /// going with it.
    engine::Event<int> onZitDestroyed;
    /// Zits that have grown on a face since the start (for the run report).
    inline static int madeCount = 0;
    /// Zits a blast has burst since the start (for the run report).
    inline static int blastBurstCount = 0;

    static void Reflect(engine::TypeBuilder<BossZitWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    /// One stage bigger; bursts at the third.
    void GrowZit();
    /// A finger or a blast: bursts a zit of the second stage or more, once.
    void DetonateCallHandler();
    void DraggingObjectHandler(bool dragged);
    /// A blast reached the zit: bursts it as a finger does.
    void BlastHandler();
    void DestroyObjectCallHandler();

private:
    bool reported_ = false;
    void ShowStage(int stage);
    /// The last stage drawn: later stages keep its picture.
    static constexpr int kLastDrawnStage = 4;
    void Burst();
};

}  // namespace game
