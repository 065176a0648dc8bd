#pragma once
// Effect browser (see EffectBrowser) spawning every 0.1 s while the button is held; the right
// arrow also steps forward, and the label shows the prefab's number.

#include "game/toolkit/effects/EffectBrowser.h"

namespace game {

class Raycast : public EffectBrowser {
    BRAKKEL_COMPONENT(Raycast, EffectBrowser)
public:
    void Start() override;

protected:
    float SpawnCooldown() const override;
    bool NextKeyHeld() const override;
    std::string LabelText() const override;
};

}  // namespace game
