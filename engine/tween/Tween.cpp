/*
 * Keeps plain tweens as records in one static deque and advances them from Tween::Update. A public
 * call such as MoveTo builds a record of what to drive, and Start adds timing, curve and
 * delegates, then queues it under a new id. During a pass, Step goes through the shared
 * AdvanceTween, which has Begin resolve the start and end values once and Apply write the value
 * for the current progress. Stopping only marks a record dead; Compact erases dead records, and
 * only outside a pass, because the pass walks the deque by index.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/TweenStep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorTarget.h"

namespace engine {
namespace {

enum class Mode : unsigned char { To, By, FromTo };

// The handle tells whether the component still exists; Apply tests it before using the raw
// pointer, which would dangle once the component is destroyed.
struct ColorTrack {
    ColorTarget* target = nullptr;  // resolved again each step through the component handle
    Ref<Component> component;
    Color from;
    Color to;
};

// One queued tween. Until Begin has run, from and to are meaningful only in FromTo mode; otherwise
// the request sits in argument, alphaTo or colorTo.
struct TweenRecord {
    TweenId id = 0;
    Ref<GameObject> object;
    TweenProperty property = TweenProperty::Position;
    Mode mode = Mode::To;
    TweenSpace space = TweenSpace::Local;
    EaseCurve curve;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool started = false;
    bool dead = false;
    Vector3 from;
    Vector3 to;
    Vector3 argument;  // target, offset, or shake magnitude
    int oscillations = 0;
    // Colour tweens: alpha only (fade) or the whole colour.
    bool alphaOnly = false;
    float alphaFrom = 0.0f;
    float alphaTo = 0.0f;
    bool hasAlphaFrom = false;
    Color colorTo;
    std::vector<ColorTrack> colors;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

struct TweenState {
    // A deque: delegates run while a tween is being stepped may start new tweens, and appending
    // must not move the one in hand.
    std::deque<TweenRecord> tweens;
    // Ids count from 1, which leaves 0 for the fades and ColorTo to return when there is nothing
    // to tween.
    TweenId nextId = 1;
    bool updating = false;
};

TweenState& State() {
    static TweenState state;
    return state;
}

// Only position and rotation honour the space; scale and shake are read locally whatever it says.
// Colours are kept in tracks, so Begin deals with them before it would get here.
Vector3 ReadValue(GameObject& object, TweenProperty property, TweenSpace space) {
    Transform& transform = object.transform();
    switch (property) {
        case TweenProperty::Position: return space == TweenSpace::World ? transform.position() : transform.localPosition();
        case TweenProperty::Scale: return transform.localScale();
        case TweenProperty::Rotation:
            return space == TweenSpace::World ? transform.eulerAngles() : transform.localEulerAngles();
        case TweenProperty::Shake: return transform.localEulerAngles();
        case TweenProperty::Color: return Vector3::zero;
    }
    return Vector3::zero;
}

void WriteValue(GameObject& object, TweenProperty property, TweenSpace space, const Vector3& value) {
    Transform& transform = object.transform();
    switch (property) {
        case TweenProperty::Position:
            if (space == TweenSpace::World) {
                transform.SetPosition(value);
            } else {
                transform.SetLocalPosition(value);
            }
            break;
        case TweenProperty::Scale: transform.SetLocalScale(value); break;
        case TweenProperty::Rotation:
            if (space == TweenSpace::World) {
                transform.SetEulerAngles(value);
            } else {
                transform.SetLocalEulerAngles(value);
            }
            break;
        case TweenProperty::Shake: transform.SetLocalEulerAngles(value); break;
        case TweenProperty::Color: break;
    }
}

std::vector<ColorTrack> ColorTracks(GameObject& object) {
    std::vector<ColorTrack> tracks;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* target = dynamic_cast<ColorTarget*>(component)) {
            tracks.push_back({target, Ref<Component>(component), target->GetColor(), target->GetColor()});
        }
    }
    return tracks;
}

// Resolves start and end values when the tween begins.
void Begin(TweenRecord& tween, GameObject& object) {
    tween.started = true;
    if (tween.property == TweenProperty::Color) {
        tween.colors = ColorTracks(object);
        for (ColorTrack& track : tween.colors) {
            if (tween.alphaOnly) {
                if (tween.hasAlphaFrom) track.from.a = tween.alphaFrom;
                // Copied after any alpha override, so the other channels are equal at both ends
                // and only alpha changes.
                track.to = track.from;
                track.to.a = tween.alphaTo;
            } else {
                track.to = tween.colorTo;
            }
        }
        return;
    }
    // Read here rather than in Start, so a delayed tween sets off from wherever the object is by
    // then.
    const Vector3 current = ReadValue(object, tween.property, tween.space);
    switch (tween.mode) {
        case Mode::To:
            tween.from = current;
            tween.to = tween.argument;
            break;
        case Mode::By:
            tween.from = current;
            tween.to = current + tween.argument;
            break;
        case Mode::FromTo: break;
    }
    // Shake runs in To mode, so the switch has just put the magnitude into the end value; the real
    // end is the rotation it began with.
    if (tween.property == TweenProperty::Shake) tween.to = tween.from;
}

// t is linear progress from 0 to 1, and the curve is applied here. At 1 the stored end is written
// directly, so neither rounding nor a curve that finishes elsewhere can leave the value off
// target.
void Apply(TweenRecord& tween, GameObject& object, float t) {
    if (tween.property == TweenProperty::Color) {
        const float eased = Easing::Evaluate(tween.curve, t);
        for (ColorTrack& track : tween.colors) {
            if (!track.component) continue;
            track.target->SetColor(t >= 1.0f ? track.to : Color::LerpUnclamped(track.from, track.to, eased));
        }
        return;
    }
    if (tween.property == TweenProperty::Shake) {
        const float falloff = 1.0f - t;
        // A sine under a straight fade-out; the easing curve is not used. With 3 oscillations at t
        // = 0.25 the sine has made 0.75 turns and stands at -1, and the falloff is 0.75, so a
        // magnitude of 10 gives 7.5 degrees below the start angle.
        const float wave = std::sin(t * static_cast<float>(tween.oscillations) * 2.0f * 3.14159274f) * falloff;
        WriteValue(object, tween.property, tween.space, t >= 1.0f ? tween.from : tween.from + tween.argument * wave);
        return;
    }
    if (t >= 1.0f) {
        WriteValue(object, tween.property, tween.space, tween.to);
        return;
    }
    const float eased = Easing::Evaluate(tween.curve, t);
    // Unclamped, so a curve value outside 0 to 1 overshoots: from 0 to 10 at 1.1 writes 11.
    WriteValue(object, tween.property, tween.space, Vector3::LerpUnclamped(tween.from, tween.to, eased));
}

// Advances one tween; returns the completion delegate to call once it ended.
std::function<void()> Step(TweenRecord& tween, float deltaTime) {
    return AdvanceTween(tween, deltaTime, [](auto& record, GameObject& object) { Begin(record, object); },
                        [](auto& record, GameObject& object, float t) { Apply(record, object, t); });
}

// A dead record awaiting Compact counts as gone, so an id stops matching as soon as its tween is
// stopped or ends. The pointer must not be kept past the next erase.
TweenRecord* Find(TweenId id) {
    for (TweenRecord& tween : State().tweens) {
        if (tween.id == id && !tween.dead) return &tween;
    }
    return nullptr;
}

// A delegate that stops a tween during a pass gets here while the deque is still being indexed, so
// erasing is put off; UpdateTweens clears the flag and calls this again afterwards.
void Compact() {
    if (State().updating) return;
    std::erase_if(State().tweens, [](const TweenRecord& tween) { return tween.dead; });
}

TweenId Start(GameObject& target, TweenRecord record, float duration, TweenOptions options) {
    TweenState& state = State();
    record.id = state.nextId++;
    record.object = Ref<GameObject>(&target);
    record.duration = std::max(0.0f, duration);
    record.delay = std::max(0.0f, options.delay);
    record.curve = Easing::FromNumber(options.easing);
    record.space = options.space;
    record.onStart = std::move(options.onStart);
    record.onComplete = std::move(options.onComplete);
    const TweenId id = record.id;
    // Such a record never enters the deque: Step sees a duration of 0, takes t as 1 and writes the
    // end value. onComplete then runs before the caller has the id, and IsRunning is false for it.
    // A delay alone is enough to have the tween queued.
    if (record.duration <= 0.0f && record.delay <= 0.0f) {
        // At once, inside the call.
        if (auto onComplete = Step(record, 0.0f)) onComplete();
        return id;
    }
    state.tweens.push_back(std::move(record));
    return id;
}

TweenRecord Vector(TweenProperty property, Mode mode, const Vector3& argument) {
    TweenRecord record;
    record.property = property;
    record.mode = mode;
    record.argument = argument;
    return record;
}

TweenRecord FromTo(TweenProperty property, const Vector3& from, const Vector3& to) {
    TweenRecord record = Vector(property, Mode::FromTo, to);
    record.from = from;
    record.to = to;
    return record;
}

// A tween still in its delay has no resolved end yet, so Begin must run first: a MoveBy then adds
// its offset to the present position. onStart is not called. A shake lands on its starting
// rotation.
void JumpToEnd(TweenRecord& tween) {
    GameObject* object = tween.object.Get();
    if (object == nullptr) return;
    if (!tween.started) Begin(tween, *object);
    Apply(tween, *object, 1.0f);
}

}  // namespace

TweenId Tween::MoveTo(GameObject& target, const Vector3& to, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Position, Mode::To, to), duration, std::move(options));
}
TweenId Tween::MoveBy(GameObject& target, const Vector3& offset, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Position, Mode::By, offset), duration, std::move(options));
}
TweenId Tween::MoveFromTo(GameObject& target, const Vector3& from, const Vector3& to, float duration,
                          TweenOptions options) {
    return Start(target, FromTo(TweenProperty::Position, from, to), duration, std::move(options));
}
TweenId Tween::ScaleTo(GameObject& target, const Vector3& to, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Scale, Mode::To, to), duration, std::move(options));
}
// The offset is added, not multiplied: a scale of 2 with 0.5 ends at 2.5.
TweenId Tween::ScaleBy(GameObject& target, const Vector3& offset, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Scale, Mode::By, offset), duration, std::move(options));
}
TweenId Tween::ScaleFromTo(GameObject& target, const Vector3& from, const Vector3& to, float duration,
                           TweenOptions options) {
    return Start(target, FromTo(TweenProperty::Scale, from, to), duration, std::move(options));
}
TweenId Tween::RotateTo(GameObject& target, const Vector3& eulerTo, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Rotation, Mode::To, eulerTo), duration, std::move(options));
}
// The sum is not wrapped, so 350 plus 20 heads for 370 and turns forward by 20 degrees.
TweenId Tween::RotateBy(GameObject& target, const Vector3& eulerOffset, float duration, TweenOptions options) {
    return Start(target, Vector(TweenProperty::Rotation, Mode::By, eulerOffset), duration, std::move(options));
}
TweenId Tween::RotateFromTo(GameObject& target, const Vector3& eulerFrom, const Vector3& eulerTo, float duration,
                            TweenOptions options) {
    return Start(target, FromTo(TweenProperty::Rotation, eulerFrom, eulerTo), duration, std::move(options));
}

// The tracks built here serve only as a test that there is something to colour; Begin gathers them
// again after the delay. When 0 is returned, no delegate is called.
TweenId Tween::FadeTo(GameObject& target, float alpha, float duration, TweenOptions options) {
    if (ColorTracks(target).empty()) return 0;
    TweenRecord record;
    record.property = TweenProperty::Color;
    record.alphaOnly = true;
    record.alphaTo = alpha;
    return Start(target, std::move(record), duration, std::move(options));
}

TweenId Tween::FadeFromTo(GameObject& target, float fromAlpha, float toAlpha, float duration, TweenOptions options) {
    if (ColorTracks(target).empty()) return 0;
    TweenRecord record;
    record.property = TweenProperty::Color;
    record.alphaOnly = true;
    // Makes Begin replace the current alpha; until the delay is over the object keeps its own.
    record.hasAlphaFrom = true;
    record.alphaFrom = fromAlpha;
    record.alphaTo = toAlpha;
    return Start(target, std::move(record), duration, std::move(options));
}

TweenId Tween::ColorTo(GameObject& target, const Color& to, float duration, TweenOptions options) {
    if (ColorTracks(target).empty()) return 0;
    TweenRecord record;
    record.property = TweenProperty::Color;
    record.colorTo = to;
    return Start(target, std::move(record), duration, std::move(options));
}

TweenId Tween::Shake(GameObject& target, const Vector3& magnitude, int oscillations, float duration,
                     TweenOptions options) {
    TweenRecord record = Vector(TweenProperty::Shake, Mode::To, magnitude);
    // With 0 the sine would stay at 0 and nothing would move.
    record.oscillations = std::max(1, oscillations);
    options.space = TweenSpace::Local;
    return Start(target, std::move(record), duration, std::move(options));
}

// An id that is 0, unknown or already ended is ignored. During a pass the record stays in place,
// marked dead, until the pass is over.
void Tween::Stop(TweenId id, bool jumpToEnd) {
    TweenRecord* tween = Find(id);
    if (tween == nullptr) return;
    if (jumpToEnd) JumpToEnd(*tween);
    tween->dead = true;
    Compact();
}

void Tween::StopAll(GameObject& target, bool jumpToEnd) {
    const Ref<GameObject> object(&target);
    for (TweenRecord& tween : State().tweens) {
        if (tween.dead || tween.object.id() != object.id()) continue;
        if (jumpToEnd) JumpToEnd(tween);
        tween.dead = true;
    }
    Compact();
}

// Rotation and Shake are separate properties though both can write the local angles, so stopping
// one leaves the other running. Fades and ColorTo both count as Color.
void Tween::StopAll(GameObject& target, TweenProperty property, bool jumpToEnd) {
    const Ref<GameObject> object(&target);
    for (TweenRecord& tween : State().tweens) {
        if (tween.dead || tween.property != property || tween.object.id() != object.id()) continue;
        if (jumpToEnd) JumpToEnd(tween);
        tween.dead = true;
    }
    Compact();
}

void Tween::Clear() {
    for (TweenRecord& tween : State().tweens) tween.dead = true;
    Compact();
}

bool Tween::IsRunning(TweenId id) { return Find(id) != nullptr; }

// The cast only serves to build a handle for comparing ids. Tweens waiting out their delay count
// too.
int Tween::CountOn(const GameObject& target) {
    const Ref<GameObject> object(const_cast<GameObject*>(&target));
    return static_cast<int>(std::count_if(State().tweens.begin(), State().tweens.end(), [&object](const TweenRecord& t) {
        return !t.dead && t.object.id() == object.id();
    }));
}

int Tween::Count() {
    return static_cast<int>(std::count_if(State().tweens.begin(), State().tweens.end(),
                                          [](const TweenRecord& t) { return !t.dead; }));
}

// Step only hands back the completion delegate; UpdateTweens calls it after Compact, so inside
// onComplete the finished tween is no longer running.
void Tween::Update(float deltaTime) {
    UpdateTweens(State(), deltaTime, [](auto& tween, float time) { return Step(tween, time); }, [] { Compact(); });
}

}  // namespace engine
