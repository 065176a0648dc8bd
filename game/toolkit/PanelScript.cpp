/*
 * Turns taps on a dialog's buttons into delegate calls and then takes the dialog down. Start
 * applies the fonts and hooks the buttons; a tap runs through the hooked lambda to a handler, and
 * the yes, no, close and background handlers pass on to Answer. The check box handler just flips
 * isChecked, and OnDestroy reports the final value. Listeners therefore have to be attached before
 * the player answers, and a check box listener before the panel is destroyed.
 */
#include "game/toolkit/PanelScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

void StoreStartText(engine::SpriteText* element, const std::string& text) {
    if (element == nullptr) return;
    // The element shows its start text when it wakes, which for a new panel happened inside
    // Instantiate: keep the start text for a later rebuild and show it now.
    element->startText = text;
    element->Text(text);
}

}  // namespace

// The delegates and isChecked are not registered: they are run-time state, set by code rather than
// through reflection.
void PanelScript::Reflect(engine::TypeBuilder<PanelScript>& type) {
    type.Field("yesButton", &PanelScript::yesButton)
        .Field("noButton", &PanelScript::noButton)
        .Field("closeButton", &PanelScript::closeButton)
        .Field("backgroundCloseButton", &PanelScript::backgroundCloseButton)
        .Field("secondBackgroundCloseButton", &PanelScript::secondBackgroundCloseButton)
        .Field("checkBoxButton", &PanelScript::checkBoxButton)
        .Field("titleText", &PanelScript::titleText)
        .Field("descriptionText", &PanelScript::descriptionText)
        .Field("checkBoxDescriptionText", &PanelScript::checkBoxDescriptionText)
        .Field("yesButtonText", &PanelScript::yesButtonText)
        .Field("noButtonText", &PanelScript::noButtonText)
        .Field("checkMark", &PanelScript::checkMark)
        .Field("closeOnAnswer", &PanelScript::closeOnAnswer);
}

// Without a game model or font model the texts keep the fonts they have, but the buttons are still
// hooked, so the panel can be answered either way.
void PanelScript::Start() {
    FontModel* fonts = GameModel::instance ? GameModel::instance->fontModel.Get() : nullptr;
    if (fonts != nullptr) {
        fonts->SetAlertPanelTitleFont(titleText.Get());
        fonts->SetAlertPanelDescriptionFont(descriptionText.Get());
        fonts->SetAlertPanelDescriptionFont(checkBoxDescriptionText.Get());
        fonts->SetAlertPanelOkayFont(yesButtonText.Get());
        fonts->SetAlertPanelCancelFont(noButtonText.Get());
    }
    Hook(yesButton, &PanelScript::YesTapped);
    Hook(noButton, &PanelScript::NoTapped);
    Hook(closeButton, &PanelScript::CloseTapped);
    Hook(backgroundCloseButton, &PanelScript::BackgroundTapped);
    Hook(secondBackgroundCloseButton, &PanelScript::BackgroundTapped);
    Hook(checkBoxButton, &PanelScript::CheckBoxTapped);
}

void PanelScript::Hook(const engine::Ref<engine::UIButton>& button, void (PanelScript::*answer)()) {
    engine::UIButton* target = button.Get();
    if (target == nullptr) return;
    // The lambda holds a Ref instead of this, so a tap arriving after the panel is gone finds null
    // and does nothing.
    const engine::Ref<PanelScript> self(this);
    target->SetInputDelegate([self, answer](const engine::PointerInfo& info) {
        if (info.evt != engine::PointerEvent::Tap) return;
        if (PanelScript* panel = self.Get()) (panel->*answer)();
    });
}

// Reports from here, so the check box state goes out whether an answer or outside code destroyed
// the panel.
void PanelScript::OnDestroy() {
    if (checkBoxDelegate.HasListeners()) checkBoxDelegate.Invoke(isChecked);
}

// Listeners run first, while the panel is still whole and readable.
void PanelScript::Answer(engine::Event<PanelScript*>& delegate) {
    if (delegate.HasListeners()) delegate.Invoke(this);
    // The flag is read after the listeners return, so one of them can set closeOnAnswer to false
    // to keep the panel open, for instance after a rejected answer.
    if (closeOnAnswer) engine::Object::Destroy(gameObject());
}

void PanelScript::YesTapped() {
    OrloTool::PlaySound(Sound::ButtonClick);
    engine::Log::Info("Panel answered yes", name());
    Answer(yesDelegate);
}

void PanelScript::NoTapped() {
    OrloTool::PlaySound(Sound::ButtonClick);
    Answer(noDelegate);
}

void PanelScript::CloseTapped() {
    OrloTool::PlaySound(Sound::ButtonClick);
    Answer(closeDelegate);
}

// Shares closeDelegate with the close button, so its listeners cannot tell the two apart; the
// click sound is left out.
void PanelScript::BackgroundTapped() { Answer(closeDelegate); }

void PanelScript::CheckBoxTapped() {
    isChecked = !isChecked;
    ShowCheckMark();
}

// Shows and hides the mark by colour alone. A panel without a mark still keeps isChecked up to
// date.
void PanelScript::ShowCheckMark() {
    if (engine::SpriteRenderer* mark = checkMark.Get()) {
        mark->SetColor(isChecked ? OrloConst::white : OrloConst::transparentWhite);
    }
}

void PanelScript::SetTitle(std::string_view text, bool) { StoreStartText(titleText.Get(), std::string(text)); }

// The prefix is added here, so callers pass the bare text.
void PanelScript::SetDescription(std::string_view text, bool) {
    StoreStartText(descriptionText.Get(), std::string(OrloConst::descriptionPrefix) + std::string(text));
}

void PanelScript::SetCheckBoxDescription(std::string_view text, bool) {
    StoreStartText(checkBoxDescriptionText.Get(), std::string(OrloConst::descriptionPrefix) + std::string(text));
}

// Changes just the shown label and leaves its startText alone, unlike the title and description
// setters.
void PanelScript::SetYesButtonText(std::string_view text) {
    if (engine::SpriteText* label = yesButtonText.Get()) label->Text(std::string(text));
}

void PanelScript::SetNoButtonText(std::string_view text) {
    if (engine::SpriteText* label = noButtonText.Get()) label->Text(std::string(text));
}

}  // namespace game
