/*
 * Each update counts down the cool-downs, then handles the mouse, then the keys. A spawn therefore
 * uses the prefab chosen before any key step of the same frame. Derived classes supply the spawn
 * delay, the label text and optionally an extra key and a hook for new copies.
 */
#include "game/toolkit/effects/EffectBrowser.h"

#include "engine/base/Ray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace game {

void EffectBrowser::Reflect(engine::TypeBuilder<EffectBrowser>& type) {
    type.Field("marker", &EffectBrowser::marker)
        .Field("prefabs", &EffectBrowser::prefabs)
        .Field("label", &EffectBrowser::label)
        .Field("spawnCooldown", &EffectBrowser::spawnCooldown)
        .Field("keyCooldown", &EffectBrowser::keyCooldown)
        .Field("index", &EffectBrowser::index);
}

bool EffectBrowser::NextKeyHeld() const { return false; }

void EffectBrowser::OnSpawned(engine::GameObject& copy) { (void)copy; }

void EffectBrowser::ShowLabel() const {
    if (!label) return;
    label->text = LabelText();
    label->Commit();
}

// The bounds check matters because index is a reflected field and may be loaded with a value that
// doesn't fit the list.
engine::GameObject* EffectBrowser::CurrentPrefab() const {
    if (index < 0 || index >= static_cast<int>(prefabs.size())) return nullptr;
    return prefabs[static_cast<std::size_t>(index)].Get();
}

void EffectBrowser::Update() {
    const float dt = engine::Time::deltaTime();
    if (spawnCooldown > 0.0f) spawnCooldown -= dt;
    if (keyCooldown > 0.0f) keyCooldown -= dt;
    CastAndSpawn();
    StepWithKeys();
}

void EffectBrowser::CastAndSpawn() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(ray, hit)) return;
    if (!marker) return;
    engine::Transform& place = marker->transform();
    // The marker moves before the button is checked, so it follows the mouse without a click and a
    // spawn reads the position just set.
    place.SetPosition(hit.point);
    if (!engine::Input::GetMouseButton(0) || spawnCooldown > 0.0f) return;
    const engine::GameObject* prefab = CurrentPrefab();
    if (prefab == nullptr) return;
    if (engine::GameObject* copy = engine::Object::Instantiate(prefab, place.position(), place.rotation())) {
        OnSpawned(*copy);
    }
    spawnCooldown = SpawnCooldown();
}

void EffectBrowser::StepWithKeys() {
    const int count = static_cast<int>(prefabs.size());
    // With no prefabs there is nothing to step through (a wrap would leave index at -1).
    if (count == 0 || keyCooldown > 0.0f) return;
    if (engine::Input::GetKey("up") || NextKeyHeld()) {
        // With 3 prefabs, stepping up from 2 gives 0 and stepping down from 0 gives 2. Up wins
        // when both keys are held.
        index = index + 1 >= count ? 0 : index + 1;
    } else if (engine::Input::GetKey("down")) {
        index = index - 1 < 0 ? count - 1 : index - 1;
    } else {
        return;
    }
    ShowLabel();
    keyCooldown = kKeyCooldown;
}

}  // namespace game
