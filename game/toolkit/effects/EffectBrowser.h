#pragma once
// The shared part of the two mouse-driven effect browsers (Raycast, SM_effectCaster): a marker
// follows the point where the mouse ray meets the scene, the left button spawns the current
// prefab there (with a cool-down), the up and down keys step through the prefabs (wrapping)
// and a label shows the choice.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class TextMesh;
}

namespace game {

class EffectBrowser : public engine::Behaviour {
    BRAKKEL_COMPONENT(EffectBrowser, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<EffectBrowser>& type);

    /// Seconds between key steps.
    static constexpr float kKeyCooldown = 0.1f;

    /// Moved to the ray's hit point; spawns take its position and rotation.
    engine::Ref<engine::GameObject> marker;
    /// The last ray hit.
    engine::RaycastHit hit;
    engine::Ref<engine::TextMesh> label;
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    /// Seconds left before the next spawn or key step.
    float spawnCooldown = 0.0f;
    float keyCooldown = 0.0f;
    /// The current prefab.
    int index = 0;

    void Update() override;

protected:
    /// Seconds between spawns while the button is held.
    virtual float SpawnCooldown() const = 0;
    /// An extra key that also steps to the next prefab (none by default).
    virtual bool NextKeyHeld() const;
    /// Text the label shows for the current prefab.
    virtual std::string LabelText() const = 0;
    /// Called with each new copy.
    virtual void OnSpawned(engine::GameObject& copy);

    void ShowLabel() const;
    /// The current prefab, or null when index is outside the list or the entry is empty.
    engine::GameObject* CurrentPrefab() const;

private:
    void CastAndSpawn();
    void StepWithKeys();
};

}  // namespace game
