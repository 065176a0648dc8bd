#pragma once
// Small pieces every playground prop uses: the parking point of hidden pieces, a clip played at a
// point when the prefab gives one, the boss-part test, and the scale pulse of the ice-cream sign
// and cone. Objectives and hit counts go through StageProps.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/ObjectiveID.h"

namespace engine {
class GameObject;
}

namespace game::playground {

using Clip = engine::ResourceRef<engine::AudioClip>;

/// Where hidden pieces wait, far outside every view.
inline constexpr engine::Vector3 kParkingPoint{1000.0f, 1000.0f, 0.0f};

/// Plays CLIP at POSITION; nothing when the prefab left it empty.
void PlayAt(const Clip& clip, const engine::Vector3& position, float volume = 1.0f);
/// Completes ID when it is showing; true when it did.
bool CompleteIfShowing(ObjectiveID id);
/// Whether ID is showing now.
bool IsShowing(ObjectiveID id);
/// True for a collider object of the boss's parts.
bool IsBossPart(const engine::GameObject& object);

/// The grow-and-shrink pulse: TIMES rounds of BIG over UP seconds then SMALL over DOWN seconds;
/// the object keeps SMALL afterwards.
struct Pulse {
    float up, down;
    engine::Vector3 big, small;
};
engine::Coroutine DoScaleBigAndSmall(engine::Ref<engine::GameObject> target, Pulse pulse, float times);

}  // namespace game::playground
