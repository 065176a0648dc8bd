#pragma once
// The classroom's right-hand door: locked in a new game, opened by the desk's key, then opened
// and closed by clicks; closing it on the vice-principal sends him back. Its state is the
// classroom's saved slot 0.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolVPScript;

class HighSchoolRightDoorScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolRightDoorScript, StageObjectScript)
public:
    /// Local z of the door while open (swung back into the wall).
    static constexpr float kOpenDepth = 0.7f;

    engine::Ref<HighSchoolVPScript> vicePrincipal;
    engine::ResourceRef<engine::AudioClip> openSound, closeSound;
    std::string openSprite, closedSprite;
    engine::Ref<engine::Transform> openColliderCentre;
    engine::Vector3 closedColliderCentre;
    engine::Vector3 homePosition;
    bool isOpen = false;
    bool isSilent = false;

    static void Reflect(engine::TypeBuilder<HighSchoolRightDoorScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void OpenDoor();
    void CloseDoor();
    bool isDoorOpen() const { return isOpen; }

private:
    void SetColliderCentre(const engine::Vector3& centre);
};

}  // namespace game
