#pragma once
// Builds the face editor screen in front of the interface camera: a dark backdrop, the photo, the
// crop frame with its four masks, the done, turn, costume and photo buttons with their labels, the
// costume below the frame and the boss's name plate.
namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class CustomBossImageCropperScript;

class FaceEditorBuilder {
public:
    static constexpr const char* kObjectName = "FaceEditor";
    static constexpr const char* kCollection = "sprites/FaceEditor";
    /// The editor lies this far in front of the interface camera's plane, before the menu.
    static constexpr float kDepth = 5.0f;
    static constexpr float kButtonSize = 0.3f;

    /// The text ids of the editor's labels.
    static constexpr int kHintText = 251, kDoneText = 252, kTurnText = 253, kCostumeText = 254, kAlbumText = 255,
                         kCameraText = 256, kDefaultNameText = 257, kRenameText = 258;

    static CustomBossImageCropperScript& Build(engine::Scene& scene, engine::Camera& camera);

private:
    static CustomBossImageCropperScript& Make(engine::Scene& scene, engine::Camera& camera);
};

}  // namespace game
