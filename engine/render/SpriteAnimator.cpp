/*
 * Turns a run of numbered sprite names into ids once, then steps through those ids as time
 * accumulates. SetFrames has to find at least one frame before Play does anything, and after that
 * Advance drives the picture. Both Play and Advance go through Show, which indexes the id list
 * unchecked and so relies on them for a valid index.
 */
#include "engine/render/SpriteAnimator.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

int SpriteAnimator::SetFrames(const std::string& prefix) {
    frames_.clear();
    if (target_ == nullptr) {
        return 0;
    }
    for (int n = firstNumber;; ++n) {
        const int id = target_->GetSpriteIdByName(prefix + std::to_string(n));
        if (id == 0) {
            break;
        }
        frames_.push_back(id);
    }
    if (frames_.empty()) {
        Log::Warning("no animation frames named " + prefix + std::to_string(firstNumber), "render");
    }
    current_ = 0;
    return frameCount();
}

void SpriteAnimator::Play() {
    if (frames_.empty()) {
        return;
    }
    playing_ = true;
    elapsed_ = 0.0f;
    Show(0);
}

void SpriteAnimator::Show(int frame) {
    current_ = frame;
    if (target_ != nullptr) {
        target_->SetSprite(frames_[static_cast<std::size_t>(frame)]);
    }
}

void SpriteAnimator::Advance(float dt) {
    if (!playing_ || frames_.empty() || frameTime <= 0.0f) {
        return;
    }
    elapsed_ += dt;
    while (elapsed_ >= frameTime && playing_) {
        // The remainder carries over: with frameTime 0.1 and dt 0.25, two frames pass and about
        // 0.05 stays.
        elapsed_ -= frameTime;
        int next = current_ + 1;
        if (next >= frameCount()) {
            if (!loop) {
                playing_ = false;
                break;
            }
            next = 0;
        }
        Show(next);
    }
}

}  // namespace engine
