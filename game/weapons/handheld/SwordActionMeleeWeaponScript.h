#pragma once
// A held weapon that swings like a sword: the start, continuation and end of a drag become
// three operations, and by default the blade tilts with the horizontal drag speed.
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace game {

class SwordActionMeleeWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(SwordActionMeleeWeaponScript, MeleeWeaponScript)
public:
    /// Rigid-body constraints while held (position z and every rotation) and while free.
    static constexpr int kHeldConstraints = 120;
    static constexpr int kFreeConstraints = 56;

    bool isDragging = false;
    float lastSwingX = 0.0f;
    float swingSpeed = 0.0f;
    float maxSwingSpeed = 90.0f;
    float minSwingSpeed = 4.0f;
    bool rotateWithDrag = true;

    static void Reflect(engine::TypeBuilder<SwordActionMeleeWeaponScript>& type);

    void Update() override;
    virtual void OnDragEnd();
    virtual void OnDragMoved();
    virtual void OnDragBegin();
};

}  // namespace game
