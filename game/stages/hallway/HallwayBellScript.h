#pragma once
// The school bell hidden in a locker: dragged onto its wall mount it rings for a while, remembers
// that it hangs there, and then unlocks every locker but the nerd's. In later visits it waits at
// the mount and rings again on a tap.
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HallwayBellScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayBellScript, StageObjectScript)
public:
    static constexpr float kRingTime = 3.4f;
    static inline const engine::Vector3 kOutOfView{0.0f, 30.0f, 30.0f};
    static inline const engine::Vector3 kHungBellRest{0.0f, 0.1559176f, -0.01f};
    static inline const engine::Vector3 kHungScale{0.75f, 0.75f, 0.75f};

    engine::Ref<engine::GameObject> dragToObject;
    /// Where a bell hung in an earlier visit waits (world position).
    engine::Vector3 hungPosition{-2.861f, 0.7488f, 1.0f};
    bool isHung = false;
    bool isRinging = false;

    static void Reflect(engine::TypeBuilder<HallwayBellScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void ApplyStageObjectAction(engine::GameObject* target) override;
    engine::Coroutine WaitAndUnlock();

private:
    engine::GameObject* Mount();
    engine::GameObject* MountChild(std::string_view name);
};

}  // namespace game
