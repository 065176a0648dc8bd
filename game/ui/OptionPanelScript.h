#pragma once
// The options panel over the play screen: sound, boss-voice and speech-bubble toggles that take
// effect at once (the settings are the game model's and saved with it), the rate button, the
// maker's-site button (held two seconds it shows the player's server id instead) and the
// language panel with a flag per language. The panel destroys itself when closed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"

namespace game {

class OptionPanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(OptionPanelScript, engine::Behaviour)
public:
    static constexpr engine::Vector3 languagePanelShownPosition{0.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 languagePanelHiddenPosition{0.0f, 0.0f, 100.0f};
    static constexpr int titleTextId = 111;
    static constexpr int rateTextId = 128;
    static constexpr float siteHoldSeconds = 2.0f;

    engine::Ref<engine::SpriteText> titleText, rateText, rateTextShadow;
    /// The language panel covers the options board with its own; its title bar keeps the
    /// options' title so the player still sees where the flags belong.
    engine::Ref<engine::SpriteText> languageTitleText;
    engine::Ref<engine::UIButton> soundButton, bossVoiceButton, talkBubbleButton, rateButton, siteButton, closeButton,
        backdropButton, closeLanguageButton, languageButton;
    engine::Ref<engine::SpriteRenderer> soundOffMarker, bossVoiceOffMarker, talkBubbleOffMarker;
    engine::Ref<engine::GameObject> languagePanel;
    std::vector<engine::Ref<engine::UIButton>> flagButtons;
    float holdTimer = -1.0f;
    bool isHolding = false;
    bool holdFired = false;

    static void Reflect(engine::TypeBuilder<OptionPanelScript>& type);

    void Start() override;
    void Update() override;
    void UpdateLanguage();

    void SoundOnOffHandler();
    void BossVoiceOnOffHandler();
    void BossTalkBubbleOnOffHandler();
    void RateButtonHandler();
    void OrloWorksButtonHandler();
    void OrloWorksButtonDownHandler();
    void OrloWorksButtonUpHandler();
    void CloseOptionButtonHandler();
    void CloseOptionDarkScreenHandler();
    void LanguageButtonHandler();
    void CloseLanguageButtonHandler();
    void FlagButtonHandler(engine::UIButton& flag);

private:
    void WireButtons();
    void ShowMarkers();
};

}  // namespace game
