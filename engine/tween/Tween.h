#pragma once
// Tweens of a scene object's position, scale, rotation and colour over scaled game time, with a
// delay, an easing curve and start and completion delegates. Tweens of one object run side by
// side (the one started last wins where two drive the same value) until they end or are stopped.
//
// A tween starts when its delay has passed: "to" and "by" tweens read their start value then,
// and call onStart. When it ends it sets the exact end value, is removed, then calls
// onComplete (which may start or stop tweens). A tween with no duration and no delay happens at
// once, inside the call. Stopping calls no delegate. A destroyed object's tweens vanish.

#include <cstdint>
#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

enum class TweenSpace : unsigned char { Local, World };
enum class TweenProperty : unsigned char { Position, Scale, Rotation, Color, Shake };

using TweenId = std::uint32_t;

struct TweenOptions {
    /// Scaled seconds before the tween starts.
    float delay = 0.0f;
    /// Interface-kit easing number (0 linear .. 41 spring); see Easing.
    int easing = Easing::kLinear;
    /// Position and rotation in the parent's space (Local) or the world's. Scale is always local.
    TweenSpace space = TweenSpace::Local;
    /// Called once when the tween starts (after the delay).
    std::function<void()> onStart;
    /// Called once when the tween has reached its end (not when stopped).
    std::function<void()> onComplete;
};

class Tween {
public:
    static TweenId MoveTo(GameObject& target, const Vector3& to, float duration, TweenOptions options = {});
    static TweenId MoveBy(GameObject& target, const Vector3& offset, float duration, TweenOptions options = {});
    static TweenId MoveFromTo(GameObject& target, const Vector3& from, const Vector3& to, float duration,
                              TweenOptions options = {});
    static TweenId ScaleTo(GameObject& target, const Vector3& to, float duration, TweenOptions options = {});
    static TweenId ScaleBy(GameObject& target, const Vector3& offset, float duration, TweenOptions options = {});
    static TweenId ScaleFromTo(GameObject& target, const Vector3& from, const Vector3& to, float duration,
                               TweenOptions options = {});
    /// Rotation tweens interpolate Euler angles (degrees) component by component, from the
    /// object's current angles (each in [0, 360)) to the target: 350 to 10 turns back 340.
    static TweenId RotateTo(GameObject& target, const Vector3& eulerTo, float duration, TweenOptions options = {});
    static TweenId RotateBy(GameObject& target, const Vector3& eulerOffset, float duration, TweenOptions options = {});
    static TweenId RotateFromTo(GameObject& target, const Vector3& eulerFrom, const Vector3& eulerTo, float duration,
                                TweenOptions options = {});
    /// Alpha of every ColorTarget component on the object (sprites, texts), each from its own
    /// current alpha. Nothing happens (and 0 is returned) for an object without one.
    static TweenId FadeTo(GameObject& target, float alpha, float duration, TweenOptions options = {});
    static TweenId FadeFromTo(GameObject& target, float fromAlpha, float toAlpha, float duration,
                              TweenOptions options = {});
    static TweenId ColorTo(GameObject& target, const Color& to, float duration, TweenOptions options = {});
    /// Shakes the local rotation by up to `magnitude` degrees per axis, `oscillations` times,
    /// dying away, and returns to the rotation it started from.
    static TweenId Shake(GameObject& target, const Vector3& magnitude, int oscillations, float duration,
                         TweenOptions options = {});

    /// Stops one tween; with jumpToEnd its end value is set first.
    static void Stop(TweenId id, bool jumpToEnd = false);
    /// Stops every tween on the object (path tweens excepted).
    static void StopAll(GameObject& target, bool jumpToEnd = false);
    static void StopAll(GameObject& target, TweenProperty property, bool jumpToEnd = false);
    /// Stops every tween in the scene, no values set.
    static void Clear();

    static bool IsRunning(TweenId id);
    static int CountOn(const GameObject& target);
    static int Count();

    /// Advances every tween by scaled seconds; the tween system calls it once per frame.
    static void Update(float deltaTime);
};

}  // namespace engine
