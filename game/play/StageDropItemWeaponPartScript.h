#pragma once
// A weapon-part pickup: never expires, is brought back to the boss when knocked off the stage,
// and when touched turns into a part icon on the interface (WeaponPartItemScript) that the
// player taps to reveal and again to keep. The part is drawn at collection when it carries none.
#include <vector>
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/StageDropItemScript.h"
#include "game/state/WeaponPartID.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class StageDropItemWeaponPartScript : public StageDropItemScript {
    BRAKKEL_COMPONENT(StageDropItemWeaponPartScript, StageDropItemScript)
public:
    /// Resource name of the interface icon a collected part turns into.
    static constexpr std::string_view kIconPrefab = "prefabs/items/WeaponPartItem";
    /// Farther than this (squared, from the world origin) the pickup has left the stage.
    static constexpr float kOutOfStageSqr = 100.0f;

    /// Raised with the pickup and its new icon when a pickup turns into its icon (the
    /// workshop tutorial listens to every pickup).
    inline static engine::Event<engine::GameObject*, engine::GameObject*> onPartCollected;
    /// Local scale of the pickup and of its icon as it appears.
    inline static engine::Vector3 dropScale{0.4f, 0.4f, 0.4f};

    /// Tints to choose from (white when empty).
    std::vector<engine::Color> partColors;
    engine::Ref<engine::SpriteRenderer> partSprite;
    engine::Transform* cachedTransform = nullptr;
    /// The part carried; NoPart: drawn at collection.
    WeaponPartID weaponPartID = WeaponPartID::NoPart;
    engine::Color partColor = engine::Color::white;

    static void Reflect(engine::TypeBuilder<StageDropItemWeaponPartScript>& type);

    void Start() override;
    void SetContents(WeaponPartID part) { weaponPartID = part; }
    engine::Coroutine CheckIfDropOutOfStageEnum();

    engine::Coroutine CollectSoon() override;
    void CollectItem() override;
};

}  // namespace game
