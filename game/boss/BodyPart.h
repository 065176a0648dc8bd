#pragma once
// One of the boss's six rag-doll parts. It turns hard impacts of the head and the body into
// damage, passes finger drags on to the boss, watches that the boss has not flown off the
// stage, shows the part's battered look and carries the wound objects drawn on it (at most one
// per wound kind).

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BodyPartType.h"
#include "game/state/WoundID.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossScript;
class WoundScript;

class BodyPart : public engine::Behaviour {
    BRAKKEL_COMPONENT(BodyPart, engine::Behaviour)

public:
    /// Physics layer of the objects that hurt the head and the body on a hard contact.
    static constexpr int kHurtingLayer = 12;
    /// Squared relative speed a contact must exceed to hurt.
    static constexpr float kHurtingSpeedSquared = 70.0f;
    /// Parts beyond this distance from the stage centre (x or y) are reset by the roster.
    static constexpr float kFarAway = 10.0f;
    /// Name of the stage floor object: a hop lands when a part touches it.
    static constexpr std::string_view kFloorName = "Floor";
    /// Wound prefabs are "<prefix><BodyPartType name>".
    static constexpr std::string_view kWoundPrefabPrefix = "prefabs/bosses/wounds/Wound_";
    static constexpr int kWoundSlots = 12;

    engine::Ref<BossScript> boss;
    /// The part's sprite; the sprite renderer on the part's object when unset.
    engine::Ref<engine::SpriteRenderer> partSprite;
    engine::Transform* cachedTransform = nullptr;
    /// The live wound of each WoundID on this part.
    std::array<engine::Ref<engine::GameObject>, kWoundSlots> wounds{};
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::identity;
    BodyPartType bodyPartType = BodyPartType::Body;
    bool isBeingDragged = false;
    bool isColliderDisabled = false;

    static void Reflect(engine::TypeBuilder<BodyPart>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Initialize();
    engine::SpriteRenderer* GetBodyPartSprite() const;
    /// Shows the part's battered look of level (falling back to lower levels).
    virtual void SetWoundSequence(int level);
    void RemoveAllWounds();
    /// Loads this part's wound prefab and draws wound (keeping the prefab's lifetime).
    void ApplyWound(WoundID wound);
    void ApplyWound(WoundID wound, float seconds);
    /// Draws wound from woundPrefab: a first wound of a kind shows level 0, a further one the
    /// next level; a wound already at its last level only has its lifetime restarted.
    void ApplyWound(engine::GameObject* woundPrefab, WoundID wound, float seconds);
    WoundScript* GetWoundScriptByType(WoundID wound) const;
    /// Level of the live wound of that kind, or -1.
    int GetWoundLevelByType(WoundID wound) const;
    bool CheckIfWoundHasMoreLevel(WoundID wound) const;
    void ResetWoundDestroyTimer(WoundID wound);
    void BeingDraggedHandler(bool dragged);
    /// Switches the collider off for 0.1 s (one pause at a time).
    void DisableColliderShortly();
    engine::Coroutine DisableColliderShortlyEnum();
    /// Every 1/rate seconds: asks for a reset when the head or the body flew off the stage.
    engine::Coroutine SlowUpdate(float rate);

protected:
    /// Shows the first existing sprite of base+level, base+(level-1) ... base+0 on sprite.
    static bool ShowLeveledSprite(engine::SpriteRenderer* sprite, std::string_view base, int level);

private:
    /// Points the new wound's sprite at this part's own collection when it draws that wound.
    void DrawWoundInOwnArt(WoundScript& script, WoundID wound, int level) const;
};

}  // namespace game
