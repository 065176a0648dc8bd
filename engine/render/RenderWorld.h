#pragma once
// The set of cameras and renderers of the running scene, and the frame drawing: cameras in
// depth order, each drawing the enabled renderers on its layers, farthest first.

#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Camera;
class Canvas;
class Renderer;

class RenderWorld {
public:
    RenderWorld() = default;
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    /// The world the running scene draws into.
    static RenderWorld& Main();

    /// Registers RENDERER (moved here from any other world); it leaves on destruction.
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    /// Registers a camera; the caller removes it before destroying it.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    /// Colour of the game area behind everything.
    Color background{0.0f, 0.0f, 0.0f, 1.0f};

    /// Advances every enabled renderer's animation by DT seconds of game time.
    void Update(float dt);
    /// Draws one frame into CANVAS (does not present it).
    void Render(Canvas& canvas) const;
    /// Renderers drawn in the last frame, summed over cameras.
    int lastDrawnCount() const { return lastDrawn_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    mutable int lastDrawn_ = 0;
};

}  // namespace engine
