// One-shot sounds scaled by the game volume, tweens through the tween kit and sprite swaps by name.
#include <array>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteText.h"
#include "game/toolkit/DestroyIfTooFarFromParentScript.h"
#include "game/toolkit/FadeScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

// The cache is indexed by the integer value of a Sound. The assert is strict, so EnumCount may
// reach 99 at most before this size has to grow.
constexpr std::size_t soundSlots = 100;
static_assert(engine::EnumCount<Sound>() < static_cast<int>(soundSlots), "every Sound needs a cache slot");

// Being a function-local static, the array is built on the first call, whatever the start-up order
// of other globals. It comes back by reference because GetSoundClip fills its slots in place.
std::array<OrloTool::ClipRef, soundSlots>& SoundCache() {
    static std::array<OrloTool::ClipRef, soundSlots> cache;
    return cache;
}

// The PlaySound overloads end here, so this is the one place where the game volume is applied and
// a null clip turns into silence. The product is taken when the sound starts: volume 0.5 with
// gameVolume 0.5 plays at 0.25.
void PlayAt(const OrloTool::ClipRef& clip, const engine::Vector3& position, float volume) {
    if (!clip) return;
    engine::Audio::PlayClipAtPoint(clip, position, volume * GameModel::gameVolume);
}

// Packs the timing and callbacks shared by the move, scale and rotate wrappers. The callbacks are
// taken by value and moved on, so whoever calls this must not use a callback again after moving it
// in.
engine::TweenOptions Options(float delay, int easing, OrloTool::Callback onStart, OrloTool::Callback onComplete) {
    engine::TweenOptions options;
    options.delay = delay;
    options.easing = easing;
    options.onStart = std::move(onStart);
    options.onComplete = std::move(onComplete);
    return options;
}

// An id of 0 counts as "not found": the sprite keeps its present image and a warning gives the
// name that was looked up. The name is used exactly as passed, so any trimming is up to the
// caller.
void ShowSprite(engine::SpriteRenderer& sprite, std::string_view lookupName) {
    const int id = sprite.GetSpriteIdByName(lookupName);
    if (id == 0) {
        engine::Log::Warning(std::string(lookupName) + ": no such sprite in the collection", sprite.name());
        return;
    }
    // Setting a sprite that is already showing is skipped, so repeated calls with one name cost
    // just the lookup.
    if (sprite.spriteId() != id) sprite.SetSprite(id);
}

}  // namespace

void OrloTool::PlaySound(const ClipRef& clip) { PlayAt(clip, engine::Vector3::zero, 1.0f); }
void OrloTool::PlaySound(const ClipRef& clip, float volume) { PlayAt(clip, engine::Vector3::zero, volume); }
void OrloTool::PlaySound(const ClipRef& clip, const engine::Vector3& position) { PlayAt(clip, position, 1.0f); }
void OrloTool::PlaySound(const ClipRef& clip, const engine::Vector3& position, float volume) {
    PlayAt(clip, position, volume);
}

// Plays one clip picked at random, or nothing for an empty span. A null entry can be picked too,
// and PlayAt then stays silent.
void OrloTool::PlaySound(std::span<const ClipRef> clips, const engine::Vector3& position, float volume) {
    if (clips.empty()) return;
    // The index is used unchecked, so this relies on the integer Range leaving out its upper
    // bound: three clips must give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    PlayAt(clips[static_cast<std::size_t>(index)], position, volume);
}

void OrloTool::PlaySound(Sound sound, float volume) { PlaySound(sound, engine::Vector3::zero, volume); }

void OrloTool::PlaySound(Sound sound, const engine::Vector3& position, float volume) {
    PlayAt(GetSoundClip(sound), position, volume);
}

// Loads a clip on first use and serves it from its slot afterwards. A value outside 0 to 99 gives
// null. The path is built from the enumerator's name, so renaming a Sound also changes which
// resource it loads.
OrloTool::ClipRef OrloTool::GetSoundClip(Sound sound) {
    const int value = static_cast<int>(sound);
    if (value < 0 || value >= static_cast<int>(soundSlots)) return nullptr;
    ClipRef& slot = SoundCache()[static_cast<std::size_t>(value)];
    // A failed load leaves the slot null, so the next request for that sound tries the load again.
    if (!slot) {
        const std::string path = std::string(OrloConst::soundPathPrefix) + std::string(engine::EnumName(sound));
        slot = engine::Resources::Load<engine::AudioClip>(path);
    }
    return slot;
}

// Drops the cache's references to the clips; the next GetSoundClip for a sound loads it anew.
void OrloTool::ClearSoundCache() { SoundCache().fill(nullptr); }

// The three move wrappers stop the target's tweens before starting their own, so two moves don't
// fight over the position. StopAll is given just the target, with nothing to limit it to moves, so
// start an accompanying scale or rotation after the move. Stopping has to come first, or it would
// hit the new tween as well.
void OrloTool::MoveTo(engine::GameObject& target, const engine::Vector3& to, float duration, float delay, int easing,
                      Callback onStart, Callback onComplete) {
    engine::Tween::StopAll(target);
    engine::Tween::MoveTo(target, to, duration, Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

// The offset is relative, but a second call stops the first tween rather than stacking on top of
// it.
void OrloTool::MoveBy(engine::GameObject& target, const engine::Vector3& offset, float duration, float delay,
                      int easing, Callback onStart, Callback onComplete) {
    engine::Tween::StopAll(target);
    engine::Tween::MoveBy(target, offset, duration, Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

void OrloTool::Move(engine::GameObject& target, const engine::Vector3& from, const engine::Vector3& to,
                    float duration, float delay, int easing, Callback onStart, Callback onComplete) {
    engine::Tween::StopAll(target);
    engine::Tween::MoveFromTo(target, from, to, duration,
                              Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

// Unlike the moves, the scale and rotate wrappers stop nothing, so they can run beside a move
// already under way. A caller that wants a clean start calls StopAnimation first.
void OrloTool::ScaleTo(engine::GameObject& target, const engine::Vector3& to, float duration, float delay,
                       int easing, Callback onStart, Callback onComplete) {
    engine::Tween::ScaleTo(target, to, duration, Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

void OrloTool::ScaleBy(engine::GameObject& target, const engine::Vector3& offset, float duration, float delay,
                       int easing, Callback onStart, Callback onComplete) {
    engine::Tween::ScaleBy(target, offset, duration,
                           Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

void OrloTool::Scale(engine::GameObject& target, const engine::Vector3& from, const engine::Vector3& to,
                     float duration, float delay, int easing, Callback onStart, Callback onComplete) {
    engine::Tween::ScaleFromTo(target, from, to, duration,
                               Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

void OrloTool::RotateTo(engine::GameObject& target, const engine::Vector3& eulerTo, float duration, float delay,
                        int easing, Callback onStart, Callback onComplete) {
    engine::Tween::RotateTo(target, eulerTo, duration,
                            Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

// PingPongRotationScript turns its object through this call. A turn still running is not stopped
// here, so relative turns that must not overlap need to be spaced by the caller.
void OrloTool::RotateBy(engine::GameObject& target, const engine::Vector3& eulerOffset, float duration, float delay,
                        int easing, Callback onStart, Callback onComplete) {
    engine::Tween::RotateBy(target, eulerOffset, duration,
                            Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

void OrloTool::Rotate(engine::GameObject& target, const engine::Vector3& eulerFrom, const engine::Vector3& eulerTo,
                      float duration, float delay, int easing, Callback onStart, Callback onComplete) {
    engine::Tween::RotateFromTo(target, eulerFrom, eulerTo, duration,
                                Options(delay, easing, std::move(onStart), std::move(onComplete)));
}

// Fills in the delay alone, leaving easing and callbacks at the TweenOptions defaults. Running
// tweens are left in place.
void OrloTool::Shake(engine::GameObject& target, const engine::Vector3& magnitude, int oscillations, float duration,
                     float delay) {
    engine::TweenOptions options;
    options.delay = delay;
    engine::Tween::Shake(target, magnitude, oscillations, duration, options);
}

void OrloTool::StopAnimation(engine::GameObject& target, bool jumpToEnd) { engine::Tween::StopAll(target, jumpToEnd); }

// A blank name is ignored without a warning. Trim serves just for that test; the lookup itself
// gets the name as passed.
void OrloTool::SwitchImageTo(engine::GameObject& target, std::string_view spriteName) {
    engine::SpriteRenderer* sprite = target.GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr || engine::Trim(spriteName).empty()) return;
    ShowSprite(*sprite, spriteName);
}

// Here the name is trimmed before the lookup, and a blank one still goes to ShowSprite instead of
// being dropped first.
void OrloTool::ChangeSprite(engine::GameObject& target, std::string_view spriteName) {
    engine::SpriteRenderer* sprite = target.GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    ShowSprite(*sprite, engine::Trim(spriteName));
}

void OrloTool::ChangeSprite(engine::SpriteRenderer* sprite, std::string_view spriteName) {
    if (sprite != nullptr) ShowSprite(*sprite, spriteName);
}

void OrloTool::SetNewColor(engine::SpriteRenderer* sprite, const engine::Color& color) {
    if (sprite != nullptr) sprite->SetColor(color);
}

}  // namespace game

namespace game {

namespace {

// Gives the target a single active FadeScript, so a fade asked for while another runs replaces it
// instead of competing over the alpha.
FadeScript* FreshFade(engine::GameObject& target) {
    // The old fade goes at the frame's destroy flush; silence it now so only the new one acts.
    for (FadeScript* old : target.GetComponents<FadeScript>()) {
        old->isFading = old->isPulsing = old->isWaitingToReturn = false;
        old->SetEnabled(false);
        engine::Object::Destroy(old);
    }
    // Added after the loop, so the new script is not among those being silenced and destroyed.
    return target.AddComponent<FadeScript>();
}

}  // namespace

void OrloTool::FadeTo(engine::GameObject* target, float alpha, float duration) {
    if (target == nullptr) return;
    if (FadeScript* fade = FreshFade(*target)) fade->FadeObject(alpha, duration);
}

// Same replacement of a running fade as in FadeTo; a and b go unchanged to the longer FadeScript
// overload.
void OrloTool::FadeObject(engine::GameObject* target, float alpha, float duration, float a, float b) {
    if (target == nullptr) return;
    if (FadeScript* fade = FreshFade(*target)) fade->FadeObject(alpha, duration, a, b);
}

// Works on the game object that holds the text, so it also replaces a fade started on that object
// through FadeTo.
void OrloTool::FadeText(engine::SpriteText* text, float alpha, float duration) {
    if (text != nullptr) FadeTo(&text->gameObject(), alpha, duration);
}

// No existing script is looked for, so a second call on the same target adds a second distance
// check with its own callback.
void OrloTool::DestroyIfTooFar(engine::GameObject* target, engine::Collider* parentCollider,
                               std::function<void()> onTooFar, bool destroy) {
    if (target == nullptr) return;
    target->AddComponent<DestroyIfTooFarFromParentScript>()->InitScript(parentCollider, std::move(onTooFar), destroy);
}

}  // namespace game
