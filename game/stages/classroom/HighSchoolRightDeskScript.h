#pragma once
// The right-hand desk: each click opens or shuts its lid, showing or hiding the key inside.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolKeyScript;

class HighSchoolRightDeskScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolRightDeskScript, StageObjectScript)
public:
    std::string openSprite, closedSprite;
    engine::ResourceRef<engine::AudioClip> clickSound;
    engine::Ref<HighSchoolKeyScript> key;
    bool isOpen = false;

    static void Reflect(engine::TypeBuilder<HighSchoolRightDeskScript>& type);

    void Start() override { isOpen = false; }
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
};

}  // namespace game
