#pragma once
// Small pieces every arcade prop uses: a clip played where the prefab gives one, the boss-part
// test, a sprite's tint, a prop's touch switch (its clickable flag and its collider), the score
// added to the current arcade, and the counts the run report gives.
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class GameObject;
class Collider;
}  // namespace engine

namespace game {
class BodyPart;
class ArcadeStageScript;
}  // namespace game

namespace game::arcade {

using Clip = engine::ResourceRef<engine::AudioClip>;

inline constexpr engine::Vector3 kParkingPoint{1000.0f, 1000.0f, 0.0f};
inline const engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kDark{0.0f, 0.0f, 0.0f, 0.0f};

void PlayAt(const Clip& clip, const engine::Vector3& position);
bool IsBossPart(const engine::GameObject& object);
/// The boss part a collider belongs to, or null.
BodyPart* PartOf(const engine::GameObject& object);
/// Tints OBJECT's sprite; nothing without one.
void Tint(const engine::Ref<engine::GameObject>& object, const engine::Color& color);
/// Lets touches reach OBJECT or not: its prop's clickable flag and its colliders.
void SetTouchable(engine::GameObject& object, bool touchable);
/// The current stage's arcade script, or null on another stage.
ArcadeStageScript* CurrentArcade();
/// Adds POINTS to the current arcade's score; dropped on another stage.
void AddScore(int points);

/// What the props did in this run (for the run report).
struct Tally {
    int fireballHits = 0, superFireballs = 0, laserHits = 0, moleHits = 0, hammerHits = 0;
    int baskets = 0, dunks = 0, hangs = 0, flips = 0;
    int fireballsSent = 0, laserShots = 0;
};
inline Tally tally;

}  // namespace game::arcade
