#pragma once
// The nerd who pops out of an opened locker: a tap while his locker is open sends him away (he
// fades out and goes), counted in the hallway's saved value.
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HallwayLockerScript;

class HallwayNerdScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayNerdScript, StageObjectScript)
public:
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kGoneAfter = 0.3f;

    std::vector<engine::ResourceRef<engine::AudioClip>> nerdSounds;
    engine::Ref<HallwayLockerScript> parentLocker;
    /// Times the nerd was sent away, over every visit (the saved value's copy).
    inline static int nerdSentAwayCount = 0;
    bool isLeaving = false;

    static void Reflect(engine::TypeBuilder<HallwayNerdScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine DestroyAfterFade();
};

}  // namespace game
