#pragma once
// The foam finger: it follows the finger waving from side to side on its own, takes a new colour
// and look on every touch, and a hit may make the boss throw up instead of hurting it.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FoamFingerWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(FoamFingerWeaponScript, SlashWeaponScript)
public:
    static constexpr int kPukeObjective = 43;

    std::vector<engine::Color> colours{engine::Color(1.0f, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 0.0f, 1.0f, 1.0f)};
    engine::Ref<engine::SpriteRenderer> colourSprite;
    std::array<float, 2> pukeChances{0.01f, 0.03f};
    bool limitColoursByLevel = true;
    float waveTime = 1.0f;
    float waveAngle = 75.0f;
    float waveTimer = -1.0f;
    bool wavingUp = false;
    bool limitSpritesByLevel = true;
    float specialLookChance = 0.1f;
    float editionLookChance = 0.3f;
    float secondLookChance = 0.1f;
    /// Each look: the finger's own sprite, then the coloured part's.
    std::vector<std::string> firstSpecialLook;
    std::vector<std::string> secondSpecialLook;
    std::vector<std::string> plainLook;

    static void Reflect(engine::TypeBuilder<FoamFingerWeaponScript>& type);

    void Start() override;
    void Update() override;
    void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current) override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// A new colour from the palette and a new look.
    void changeColour();

private:
    void PaintFrom(int count);
    void ShowLook(const std::vector<std::string>& look);
};

}  // namespace game
