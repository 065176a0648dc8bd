#pragma once
// Makes the HUD's boss tab inside its container: the current stage's title and icon, the scroll
// list, and the prefabs of a boss entry and of the custom-boss banner.
namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class HUD;

class BossMenuBuilder {
public:
    static void Build(engine::Scene& scene, HUD& hud, engine::GameObject& tab, engine::Camera* camera);
};

}  // namespace game
