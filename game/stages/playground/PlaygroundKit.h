#pragma once
// Small pieces every playground prop uses: the stage kit's parking point, clip and boss-part test,
// the objective calls, and the scale pulse of the ice-cream sign and cone. Hit counts go through
// StageProps.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/stages/StageKit.h"
#include "game/state/ObjectiveID.h"

namespace engine {
class GameObject;
}

namespace game::playground {

using stages::Clip;
using stages::IsBossPart;
using stages::kParkingPoint;
using stages::PlayAt;

/// Completes ID when it is showing; true when it did.
bool CompleteIfShowing(ObjectiveID id);
/// Whether ID is showing now.
bool IsShowing(ObjectiveID id);

/// The grow-and-shrink pulse: TIMES rounds of BIG over UP seconds then SMALL over DOWN seconds;
/// the object keeps SMALL afterwards.
struct Pulse {
    float up, down;
    engine::Vector3 big, small;
};
engine::Coroutine DoScaleBigAndSmall(engine::Ref<engine::GameObject> target, Pulse pulse, float times);

}  // namespace game::playground
