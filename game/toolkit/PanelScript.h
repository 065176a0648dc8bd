#pragma once
// The one modal dialog: title, description, yes/no/close buttons, background buttons that close
// it and an optional check box. A tapped button answers through its delegate and (with
// closeOnAnswer) destroys the panel; the check box's state is reported once, when the panel goes.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
class SpriteText;
class UIButton;
}  // namespace engine

namespace game {

class PanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PanelScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PanelScript>& type);

    using YesButtonDelegate = engine::Event<PanelScript*>;
    using NoButtonDelegate = engine::Event<PanelScript*>;
    using CloseButtonDelegate = engine::Event<PanelScript*>;
    using CheckBoxButtonDelegate = engine::Event<bool>;

    engine::Ref<engine::UIButton> yesButton;
    engine::Ref<engine::UIButton> noButton;
    engine::Ref<engine::UIButton> closeButton;
    engine::Ref<engine::UIButton> backgroundCloseButton;
    engine::Ref<engine::UIButton> secondBackgroundCloseButton;
    engine::Ref<engine::UIButton> checkBoxButton;
    engine::Ref<engine::SpriteText> titleText;
    engine::Ref<engine::SpriteText> descriptionText;
    engine::Ref<engine::SpriteText> checkBoxDescriptionText;
    engine::Ref<engine::SpriteText> yesButtonText;
    engine::Ref<engine::SpriteText> noButtonText;
    engine::Ref<engine::SpriteRenderer> checkMark;
    YesButtonDelegate yesDelegate;
    NoButtonDelegate noDelegate;
    CloseButtonDelegate closeDelegate;
    CheckBoxButtonDelegate checkBoxDelegate;
    /// A yes, no, close or background tap destroys the panel after its delegate.
    bool closeOnAnswer = true;
    bool isChecked = false;

    void Start() override;
    void OnDestroy() override;

    /// The text the element shows from its start (and at once when it has started already).
    void SetTitle(std::string_view text, bool unused = false);
    void SetDescription(std::string_view text, bool unused = false);
    void SetCheckBoxDescription(std::string_view text, bool unused = false);
    void SetYesButtonText(std::string_view text);
    void SetNoButtonText(std::string_view text);

    // The button answers, also callable directly (tools, tests).
    void YesTapped();
    void NoTapped();
    void CloseTapped();
    void BackgroundTapped();
    void CheckBoxTapped();

private:
    void Answer(engine::Event<PanelScript*>& delegate);
    void Hook(const engine::Ref<engine::UIButton>& button, void (PanelScript::*answer)());
    void ShowCheckMark();
};

}  // namespace game
