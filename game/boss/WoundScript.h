#pragma once
// A wound drawn on a body part: its sprite, its level within its kind, and its lifetime (it
// lives destroyTime seconds, fades out over fadeTime and is removed half a second later).

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BodyPartType.h"
#include "game/state/WoundID.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class WoundScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WoundScript, engine::Behaviour)

public:
    /// Wound sprites are "<prefix><WoundID name>_<BodyPartType name>_<level>".
    static constexpr std::string_view kSpritePrefix = "Wound_";

    engine::Ref<engine::SpriteRenderer> woundSprite;
    float destroyTime = 5.0f;
    float fadeTime = 0.5f;
    int woundLevel = 0;
    BodyPartType woundPartType = BodyPartType::Body;
    WoundID woundID = WoundID::NoWound;

    static void Reflect(engine::TypeBuilder<WoundScript>& type);

    static std::string SpriteName(WoundID wound, BodyPartType part, int level);
    engine::SpriteRenderer* GetWoundSprite() const;
    /// Restarts the lifetime; a positive seconds replaces destroyTime.
    virtual void SetWoundDestroyTime(float seconds);
    /// The sprite of the next level exists.
    virtual bool CheckIfWoundHasMoreLevel() const;
    virtual void ResetWoundDestroyTimer();
    virtual void SetWoundImage(WoundID wound, int level);
    virtual void SetWoundImage(WoundID wound, int level, float seconds);
    engine::Coroutine DestoryWound(float seconds);
    engine::Coroutine DestroyWoundNow(float seconds);

private:
    engine::Coroutine FadeOut(float seconds);
};

}  // namespace game
