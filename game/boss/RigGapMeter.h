#pragma once
// Watches how far the boss's joints stretch: the gap between the two anchor points of every
// joint that should hold (the anchors' fixed joints and the limbs' joints while attached), in
// boss heights. The run report and the feel tests read the worst gap seen.
#include "engine/core/Ref.h"

namespace game {

class BossScript;

class RigGapMeter {
public:
    /// The widest gap of BOSS's holding joints now, in metres (0 without joints).
    static float WidestGap(const BossScript& boss);
    /// The boss's height as it stands at spawn (head top to foot soles), in metres.
    static float StandingHeight(const BossScript& boss);

    /// Measures BOSS now and keeps the worst gap in boss heights.
    void Measure(BossScript& boss);
    float worst() const { return worst_; }
    void Reset() { worst_ = 0.0f; }

private:
    float worst_ = 0.0f;
    engine::Ref<BossScript> measured_;
    float height_ = 0.0f;
};

}  // namespace game
