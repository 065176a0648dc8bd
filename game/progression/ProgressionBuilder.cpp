#include "game/progression/ProgressionBuilder.h"

#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/ui/HUD.h"

namespace game {

void ProgressionBuilder::Build(engine::Scene& scene, engine::Camera& hudCamera, HUD& hud, PlayScene& play) {
    engine::Camera* camera = &hudCamera;
    hud.workshopPrefab = &BuildWorkshopPrefab(scene, camera);
    (void)play;
}

}  // namespace game
