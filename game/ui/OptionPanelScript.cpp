/*
 * Runs the options panel from opening to closing. Start hooks the buttons up to their handlers,
 * writes the localized captions and sets the off markers from the game model, so the panel opens
 * on the current settings. The toggle handlers change the model and repaint their own marker; no
 * copy of a setting is kept here. The site button spreads its work over press, release and Update,
 * which share isHolding, holdTimer and holdFired to tell a tap from a hold.
 */
#include "game/ui/OptionPanelScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerHandler.h"
#include "game/state/GameModel.h"
#include "game/state/Sound.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/EnumLanguage.h"

namespace game {

namespace {
constexpr float kFullVolume = 1.0f;
constexpr float kFullBossVoice = 0.25f;

void Tap() { OrloTool::PlaySound(Sound::ButtonClick); }
// Opaque while the option is off, clear while it is on.
void Mark(const engine::Ref<engine::SpriteRenderer>& marker, bool off) {
    if (marker) marker->color = off ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0);
}
}  // namespace

void OptionPanelScript::Reflect(engine::TypeBuilder<OptionPanelScript>& type) {
    type.Field("titleText", &OptionPanelScript::titleText)
        .Field("languageTitleText", &OptionPanelScript::languageTitleText)
        .Field("rateText", &OptionPanelScript::rateText)
        .Field("rateTextShadow", &OptionPanelScript::rateTextShadow)
        .Field("soundButton", &OptionPanelScript::soundButton)
        .Field("bossVoiceButton", &OptionPanelScript::bossVoiceButton)
        .Field("talkBubbleButton", &OptionPanelScript::talkBubbleButton)
        .Field("rateButton", &OptionPanelScript::rateButton)
        .Field("siteButton", &OptionPanelScript::siteButton)
        .Field("closeButton", &OptionPanelScript::closeButton)
        .Field("backdropButton", &OptionPanelScript::backdropButton)
        .Field("closeLanguageButton", &OptionPanelScript::closeLanguageButton)
        .Field("languageButton", &OptionPanelScript::languageButton)
        .Field("soundOffMarker", &OptionPanelScript::soundOffMarker)
        .Field("bossVoiceOffMarker", &OptionPanelScript::bossVoiceOffMarker)
        .Field("talkBubbleOffMarker", &OptionPanelScript::talkBubbleOffMarker)
        .Field("languagePanel", &OptionPanelScript::languagePanel)
        .Field("flagButtons", &OptionPanelScript::flagButtons)
        .Field("holdTimer", &OptionPanelScript::holdTimer)
        .Field("isHolding", &OptionPanelScript::isHolding)
        .Field("holdFired", &OptionPanelScript::holdFired);
}

void OptionPanelScript::Start() {
    WireButtons();
    UpdateLanguage();
    ShowMarkers();
    // The language panel is hidden by moving it to z 100, not by switching it off, so
    // LanguageButtonHandler only has to move it back to z -1.
    if (languagePanel) languagePanel->transform().SetLocalPosition(languagePanelHiddenPosition);
}

void OptionPanelScript::WireButtons() {
    engine::Camera* camera = nullptr;
    if (const PlayScene* play = PlayScene::instance.Get()) camera = play->hudCamera.Get();
    for (engine::UIButton* button : gameObject().GetComponentsInChildren<engine::UIButton>()) {
        if (camera != nullptr) button->viewCamera = camera;
    }
    // Binds a member function to a button's press and skips a button that is not assigned, so a
    // panel may leave some out.
    const auto on = [this](engine::Ref<engine::UIButton>& button, void (OptionPanelScript::*action)()) {
        if (button) button->onPressed = [this, action](engine::UIButton&) { (this->*action)(); };
    };
    on(soundButton, &OptionPanelScript::SoundOnOffHandler);
    on(bossVoiceButton, &OptionPanelScript::BossVoiceOnOffHandler);
    on(talkBubbleButton, &OptionPanelScript::BossTalkBubbleOnOffHandler);
    on(rateButton, &OptionPanelScript::RateButtonHandler);
    on(siteButton, &OptionPanelScript::OrloWorksButtonHandler);
    // The site button needs three events: onDown starts the hold, onUp cancels it, and the press
    // bound above opens the site unless the hold has already fired.
    if (siteButton) {
        siteButton->onDown = [this](engine::UIButton&) { OrloWorksButtonDownHandler(); };
        siteButton->onUp = [this](engine::UIButton&) { OrloWorksButtonUpHandler(); };
    }
    on(closeButton, &OptionPanelScript::CloseOptionButtonHandler);
    on(backdropButton, &OptionPanelScript::CloseOptionDarkScreenHandler);
    on(languageButton, &OptionPanelScript::LanguageButtonHandler);
    on(closeLanguageButton, &OptionPanelScript::CloseLanguageButtonHandler);
    for (auto& flag : flagButtons) {
        if (flag) flag->onPressed = [this](engine::UIButton& pressed) { FlagButtonHandler(pressed); };
    }
}

// A volume below its full value counts as off, so a game volume of 0.5 shows the off marker just
// as 0 does. For the boss voice, full is 0.25.
void OptionPanelScript::ShowMarkers() {
    Mark(soundOffMarker, GameModel::gameVolume < kFullVolume);
    Mark(bossVoiceOffMarker, GameModel::bossVoiceVolume < kFullBossVoice);
    Mark(talkBubbleOffMarker, !GameModel::bossTalkBubbleIsOn);
}

void OptionPanelScript::UpdateLanguage() {
    const GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    const auto write = [fonts](engine::SpriteText* text, void (FontModel::*font)(engine::SpriteText*), int id) {
        if (text == nullptr) return;
        // The old string is cleared before the font is switched, so the new font is not set on
        // text of the previous language. Without a font model only the string changes.
        text->Text("");
        if (fonts != nullptr) (fonts->*font)(text);
        text->Text(Localization::GetLocalizedString(id));
    };
    write(titleText.Get(), &FontModel::SetOptionPanelTitleFont, titleTextId);
    write(languageTitleText.Get(), &FontModel::SetOptionPanelTitleFont, titleTextId);
    write(rateText.Get(), &FontModel::SetOptionPanelRateTextFont, rateTextId);
    write(rateTextShadow.Get(), &FontModel::SetOptionPanelRateTextFont, rateTextId);
}

// Counts the hold down and fires once. With siteHoldSeconds at 2.0 and frames of 0.5 s, four
// frames bring holdTimer to 0 and the fifth asks for the id. Clearing isHolding stops a second
// prompt while the button stays down, and holdFired tells the press handler to stay quiet.
void OptionPanelScript::Update() {
    if (!isHolding) return;
    if (holdTimer <= 0.0f) {
        if (ServerHandler* server = ServerHandler::instance.Get()) server->PromptOrloID();
        isHolding = false;
        holdFired = true;
    } else {
        holdTimer -= engine::Time::deltaTime();
    }
}

// The click plays after the change, so it is heard only when the sound was just switched on.
void OptionPanelScript::SoundOnOffHandler() {
    // Read before the setter runs, because the new volume and the marker both depend on the old
    // state: 0.5 counts as off, goes to 1.0 and clears the marker; 1.0 goes to 0 and shows it.
    const bool wasOff = GameModel::gameVolume < kFullVolume;
    GameModel::SetGameVolume(wasOff ? kFullVolume : 0.0f);
    Mark(soundOffMarker, !wasOff);
    Tap();
}

void OptionPanelScript::BossVoiceOnOffHandler() {
    const bool wasOff = GameModel::bossVoiceVolume < kFullBossVoice;
    GameModel::SetBossVoiceVolume(wasOff ? kFullBossVoice : 0.0f);
    Mark(bossVoiceOffMarker, !wasOff);
    Tap();
}

void OptionPanelScript::BossTalkBubbleOnOffHandler() {
    GameModel::SetBossTalkBubble(!GameModel::bossTalkBubbleIsOn);
    // Reads the flag again after the setter, so the marker shows what the model now holds.
    Mark(talkBubbleOffMarker, !GameModel::bossTalkBubbleIsOn);
    Tap();
}

void OptionPanelScript::RateButtonHandler() {
    Tap();
    if (AdsHandler* ads = AdsHandler::instance.Get()) ads->PromptRateGamePanel();
}

// holdFired is cleared here, at the next press, and not on release, so it still blocks the press
// event that belongs to a finished hold.
void OptionPanelScript::OrloWorksButtonDownHandler() {
    holdFired = false;
    isHolding = true;
    holdTimer = siteHoldSeconds;
}

void OptionPanelScript::OrloWorksButtonUpHandler() {
    isHolding = false;
    holdTimer = -1.0f;
}

void OptionPanelScript::OrloWorksButtonHandler() {
    // A hold that has already fired must not open the site as well.
    if (holdFired) return;
    Tap();
    GameModel::ShowOrloWorksWebsite();
}

void OptionPanelScript::CloseOptionButtonHandler() {
    Tap();
    engine::Object::Destroy(&gameObject());
}

void OptionPanelScript::CloseOptionDarkScreenHandler() { engine::Object::Destroy(&gameObject()); }

void OptionPanelScript::LanguageButtonHandler() {
    Tap();
    if (languagePanel) languagePanel->transform().SetLocalPosition(languagePanelShownPosition);
}

void OptionPanelScript::CloseLanguageButtonHandler() {
    if (languagePanel) languagePanel->transform().SetLocalPosition(languagePanelHiddenPosition);
    Tap();
}

// A flag without an EnumLanguage leaves the language alone, yet the panel still closes. The
// language is changed before the panel is destroyed.
void OptionPanelScript::FlagButtonHandler(engine::UIButton& flag) {
    if (const auto* tag = flag.gameObject().GetComponent<EnumLanguage>()) GameModel::ChangeLanguage(tag->value);
    CloseOptionButtonHandler();
}

}  // namespace game
