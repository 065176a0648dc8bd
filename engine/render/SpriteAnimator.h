#pragma once
// Frame animation of a sprite by name: frames are the sprites named PREFIX + 1, PREFIX + 2 ...
// (the first number configurable), shown one after another at a frame time.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer;

class SpriteAnimator {
public:
    /// The sprite it animates; it must outlive the animator or be cleared with SetTarget(nullptr).
    void SetTarget(SpriteRenderer* target) { target_ = target; }

    /// Seconds each frame shows.
    float frameTime = 0.1f;
    bool loop = true;
    /// Number of the first frame.
    int firstNumber = 1;

    /// Collects the frames PREFIX + n for n = firstNumber, firstNumber + 1 ... until a name is
    /// missing; returns how many were found.
    int SetFrames(const std::string& prefix);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// Restarts from the first frame and plays.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int currentFrame() const { return current_; }

    /// Advances by DT seconds of game time.
    void Advance(float dt);

private:
    void Show(int frame);

    SpriteRenderer* target_ = nullptr;
    std::vector<int> frames_;
    bool playing_ = false;
    int current_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace engine
