#pragma once
// Small pieces the props of every stage use: the parking point of hidden pieces, a clip played at
// a point when the prefab gives one, and the boss-part test. Objectives and hit counts go through
// StageProps.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class GameObject;
}

namespace game::stages {

using Clip = engine::ResourceRef<engine::AudioClip>;

/// Where hidden pieces wait, far outside every view.
inline constexpr engine::Vector3 kParkingPoint{1000.0f, 1000.0f, 0.0f};

/// Plays CLIP at POSITION; nothing when the prefab left it empty.
void PlayAt(const Clip& clip, const engine::Vector3& position, float volume = 1.0f);
/// True for a collider object of the boss's parts (the boss's contact tag).
bool IsBossPart(const engine::GameObject& object);

}  // namespace game::stages
