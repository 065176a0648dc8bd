/*
 * Keeps non-owning lists of cameras and renderers and turns them into a frame. Add and Remove keep
 * each renderer's back pointer in step with the list, which lets either side be destroyed first.
 * Render works camera by camera: it clips to the viewport, collects what the camera can see, sorts
 * it and draws it, so a renderer seen by two cameras is drawn and counted twice.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct Visible {
    const Renderer* renderer;
    float depth;
    std::size_t order;
};

// The camera's viewport in canvas pixels (origin top-left) within the game area.
SDL_Rect ViewportPixels(const Camera& camera, const SDL_Rect& area) {
    const auto w = static_cast<float>(area.w);
    const auto h = static_cast<float>(area.h);
    // Adding 0.5 before the cast rounds to the nearest pixel.
    const int x = area.x + static_cast<int>(camera.rect.x * w + 0.5f);
    const int width = static_cast<int>(camera.rect.width * w + 0.5f);
    const int height = static_cast<int>(camera.rect.height * h + 0.5f);
    const int yFromBottom = static_cast<int>(camera.rect.y * h + 0.5f);
    // The camera's rectangle is measured from the bottom, pixels from the top. In a 1280 x 720
    // area at 0, 0, a rectangle with y 0 and height 0.5 gives 720 - 0 - 360 = 360, the lower half.
    return {x, area.y + area.h - yFromBottom - height, width, height};
}

}  // namespace

RenderWorld::~RenderWorld() {
    for (Renderer* renderer : renderers_) {
        // Without this, a renderer that outlives the world would call Remove on a dead one from
        // its destructor.
        renderer->world_ = nullptr;
    }
}

RenderWorld& RenderWorld::Main() {
    static RenderWorld world;
    return world;
}

void RenderWorld::Add(Renderer* renderer) {
    if (renderer == nullptr || renderer->world_ == this) {
        return;
    }
    // Leaving the old world clears world_, so this has to come before the new one is set.
    if (renderer->world_ != nullptr) {
        renderer->world_->Remove(renderer);
    }
    renderers_.push_back(renderer);
    renderer->world_ = this;
}

void RenderWorld::Remove(Renderer* renderer) {
    const auto found = std::find(renderers_.begin(), renderers_.end(), renderer);
    if (found != renderers_.end()) {
        renderers_.erase(found);
        renderer->world_ = nullptr;
    }
}

void RenderWorld::AddCamera(Camera* camera) {
    // A camera listed twice would draw its view twice.
    if (camera != nullptr && std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
        cameras_.push_back(camera);
    }
}

void RenderWorld::RemoveCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

void RenderWorld::Update(float dt) {
    // A renderer may add others while advancing (a trail spawning nothing yet, but keep it safe).
    const std::vector<Renderer*> snapshot = renderers_;
    for (Renderer* renderer : snapshot) {
        if (renderer->enabled) {
            renderer->Advance(dt);
        }
    }
}

void RenderWorld::Render(Canvas& canvas) const {
    lastDrawn_ = 0;
    canvas.BeginFrame(background);
    std::vector<const Camera*> ordered(cameras_.begin(), cameras_.end());
    // Lower depths draw first and later cameras paint over them; cameras of equal depth keep the
    // order they were added in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<Visible> visible;
    visible.reserve(renderers_.size());
    for (const Camera* camera : ordered) {
        if (!camera->enabled) {
            continue;
        }
        const SDL_Rect viewport = ViewportPixels(*camera, canvas.gameArea());
        if (viewport.w <= 0 || viewport.h <= 0) {
            continue;
        }
        canvas.SetClip(viewport);
        if (camera->clearColor) {
            canvas.FillRect(viewport, camera->backgroundColor);
        }
        const Vector3 forward = camera->forward();
        const Vector3 eye = camera->eyePosition();
        visible.clear();
        for (std::size_t i = 0; i < renderers_.size(); ++i) {
            const Renderer* renderer = renderers_[i];
            if (!renderer->enabled || !camera->SeesLayer(renderer->layer)) {
                continue;
            }
            // Distance along the view direction, negative behind the eye. An eye at z = -10
            // looking along +z sees an object at z = 0 at depth 10, however far to the side it
            // stands.
            const float depth = Vector3::Dot(renderer->sortPosition() - eye, forward);
            // A small tolerance keeps objects placed exactly at the near plane visible.
            if (depth < camera->nearClipPlane - 1e-3f || depth > camera->farClipPlane) {
                continue;
            }
            visible.push_back({renderer, depth, i});
        }
        // Farthest first, so nearer things cover farther ones. sortingOrder counts only when
        // depths are exactly equal; if that ties too, the stable sort keeps registration order.
        std::stable_sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
            if (a.depth != b.depth) {
                return a.depth > b.depth;
            }
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        });
        RenderContext context(*camera, canvas, viewport);
        for (const Visible& item : visible) {
            item.renderer->Draw(context);
        }
        lastDrawn_ += static_cast<int>(visible.size());
        // Each camera's drawing is flushed before the next one changes the clip.
        canvas.Flush();
    }
    canvas.SetClip({0, 0, 0, 0});
}

}  // namespace engine
