#pragma once
// Builds the progression screens into the play scene: the workshop prefab (with its row prefab)
// that the HUD instantiates, the objectives panel (live, parked) with the HUD's objective
// button, and the chest-game prefab that the play scene instantiates.

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class HUD;
class PlayScene;

class ProgressionBuilder {
public:
    ProgressionBuilder() = delete;

    /// Everything, wired into the HUD and the play scene.
    static void Build(engine::Scene& scene, engine::Camera& hudCamera, HUD& hud, PlayScene& play);

    static engine::GameObject& BuildWorkshopPrefab(engine::Scene& scene, engine::Camera* camera);
    static engine::GameObject& BuildWorkshopRowPrefab(engine::Scene& scene, engine::Camera* camera);
    /// The live objectives panel under PARENT (parked until the HUD shows it).
    static engine::GameObject& BuildObjectivePanel(engine::Scene& scene, engine::Camera* camera, engine::GameObject& parent);
    static engine::GameObject& BuildObjectiveRowPrefab(engine::Scene& scene, engine::Camera* camera);
    static engine::GameObject& BuildChestGamePrefab(engine::Scene& scene, engine::Camera* camera);
};

}  // namespace game
