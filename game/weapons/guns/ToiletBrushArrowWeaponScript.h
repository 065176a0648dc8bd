#pragma once
// A flying toilet brush: it strikes once (damage, a shove of the part along its flight and a
// twist of the body; a dirty one splats), then flies on without a collider. Its hit starts its
// countdown: countdownTime later it bursts, hurting the head, maybe severing the other parts in
// reach (rated edition) and pushing everything there, and is gone.
#include <array>
#include <string_view>
#include <vector>
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ToiletBrushArrowWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(ToiletBrushArrowWeaponScript, ArrowWeaponScript)
public:
    static constexpr std::string_view kDirtySprite = "ToiletBrushDirty";

    std::array<engine::Ref<engine::GameObject>, 2> explosionPrefabs{};
    std::array<float, 2> severChances{0.0f, 0.0f};
    engine::Ref<engine::SpriteRenderer> brushSprite;
    std::vector<engine::Ref<engine::GameObject>> dirtSplatPrefabs;
    engine::Ref<engine::GameObject> dirtyHitEffectPrefab;
    engine::Vector3 startPosition;
    engine::Vector3 hitPosition;
    float countdownTime = 0.0f;
    bool dirty = false;

    static void Reflect(engine::TypeBuilder<ToiletBrushArrowWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void SetDirty(bool value);
    engine::Coroutine StartCountDown();
    void Boom();

private:
    void Splat(const engine::GameObject& hit);
};

}  // namespace game
