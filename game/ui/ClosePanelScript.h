#pragma once
// A close button for a panel prefab: a press closes (destroys) the panel that carries this
// script, with the tap sound when playCloseSound is set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIButton.h"

namespace game {

class ClosePanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ClosePanelScript, engine::Behaviour)
public:
    engine::Ref<engine::UIButton> panelCloseButton;
    bool playCloseSound = true;

    static void Reflect(engine::TypeBuilder<ClosePanelScript>& type);

    void Start() override;
    void ClosePanelDelegate();
};

}  // namespace game
