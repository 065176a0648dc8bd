#pragma once
// Builds the play screen's interface in the scene: the HUD with its menu, counters and buttons,
// the weapon-row prefab and the narrator, all on the interface layer in front of the interface
// camera. Texts start empty; the HUD and the narrator fill them in the player's language.
namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class HUD;
class Narrator;

class HUDBuilder {
public:
    struct Built {
        HUD* hud = nullptr;
        Narrator* narrator = nullptr;
    };
    /// Distance in front of the interface camera the HUD's plane lies at.
    static constexpr float kDepth = 10.0f;

    static Built Build(engine::Scene& scene, engine::Camera& hudCamera);
};

}  // namespace game
