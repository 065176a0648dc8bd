#pragma once
// A button: down when a finger presses it, up when that finger lifts, and pressed (a tap) when
// it lifts while still over the button. Every pointer event also reaches the input delegate.
// When the object has a sprite, the button can show a sprite of its own while held.

#include <functional>
#include <string>

#include "engine/ui/TouchTarget.h"

namespace engine {

class UIButton : public TouchTarget {
    BRAKKEL_COMPONENT(UIButton, TouchTarget)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<UIButton>& type);

    /// Called on a tap (press and release over the button).
    std::function<void(UIButton&)> onPressed;
    /// Called when a finger goes down on the button.
    std::function<void(UIButton&)> onDown;
    /// Called when the finger that went down lifts (over the button or not).
    std::function<void(UIButton&)> onUp;
    /// Called with every pointer event the button gets.
    std::function<void(const PointerInfo&)> inputDelegate;

    /// A disabled control ignores pointers (it still swallows them).
    bool controlIsEnabled = true;
    /// Sprites shown while held and otherwise (by name in the object's sprite; empty: no swap).
    std::string downSpriteName;
    std::string upSpriteName;

    /// True while a finger holds the button.
    bool isDown() const { return holder_ >= 0; }

    void SetInputDelegate(std::function<void(const PointerInfo&)> handler) { inputDelegate = std::move(handler); }
    void OnPointer(const PointerInfo& info) override;
    void OnDisable() override;

private:
    void ShowSprite(const std::string& name);

    int holder_ = -1;
};

}  // namespace engine
