#pragma once
// The narrator: an icon and a speech bubble on the interface layer through which the game talks
// to the player. Lines are queued by priority, typed into the bubble letter by letter and shown
// for 5 s or until the bubble is tapped; each line that goes away is counted in its table record
// so the table can cap how often a line is ever said. It can also bring an interface object
// forward over a dimming overlay and point an arrow at it, and hold a line up with a tap lock.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/BossID.h"
#include "game/state/Language.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/WeaponID.h"
#include "game/ui/NarratorMessage.h"
#include "game/ui/NarratorPlacement.h"

namespace game {

class BodyPart;
class HUD;
class NarratorMessageInfo;

class Narrator : public engine::Behaviour {
    BRAKKEL_COMPONENT(Narrator, engine::Behaviour)
public:
    static constexpr const char* textPrefix = "";
    static constexpr float typeStepSeconds = 0.015f;
    /// Sized to the bubble's art.
    static constexpr float wrapWidth = 1.32f;

    /// The scene's narrator, set in Awake.
    inline static engine::Ref<Narrator> instance;
    /// Raised when the workshop tutorial has handed the player the first workshop weapon's parts.
    inline static engine::Event<> UnlockedWorkshopTutorialDelegate;

    // --- references ---------------------------------------------------------------------------
    engine::Ref<HUD> hud;
    engine::Ref<engine::UIButton> bubbleButton, iconButton;
    engine::Ref<engine::SpriteText> bubbleText;
    engine::Ref<engine::SpriteRenderer> iconSprite;
    engine::Ref<engine::GameObject> bubbleObject, iconObject;
    /// Optional: an object switched on while text types (a talking animation).
    engine::Ref<engine::GameObject> talkAnimation;
    engine::Ref<engine::GameObject> highlightPrefab, arrowPrefab;
    std::vector<NarratorMessageID> bottomMessageIDs;

    // --- tuning -------------------------------------------------------------------------------
    float fadeTime = 0.2f;
    float hideFadeTime = 0.4f;
    float narratorZ = 0.0f;
    float bubbleX = -0.35f;
    float bubbleBottomY = -0.62f;
    float bubbleTopY = 0.32f;
    float autoAdvanceTime = 5.0f;

    // --- state --------------------------------------------------------------------------------
    std::vector<NarratorMessage> messageQueue;
    NarratorMessage currentMessage;
    float messageTimer = 0.0f;
    bool isIconShown = true;
    bool isBubbleShown = true;
    bool isHiding = false;
    float hideDuration = 0.0f;
    float hideTimer = 0.0f;
    engine::Vector3 iconLocalPosition, bubbleLocalPosition;
    engine::Ref<engine::GameObject> highlightedObject;
    engine::Vector3 highlightedLocalPosition;
    engine::Ref<engine::GameObject> highlightInstance, arrowInstance;
    /// How the object now highlighted was asked for: with the overlay, with the arrow.
    bool highlightWithOverlay = false, highlightWithArrow = false;
    /// A part of the highlighted object the arrow points at instead of its middle (none: the
    /// object itself).
    engine::Ref<engine::GameObject> arrowTarget;
    /// Table lines started so far, in order (the run report lists them).
    std::vector<NarratorMessageID> linesStarted;

    // --- tutorial state (one run of the game; nothing saved but the lines' counts) -------------
    bool isHudOpenPressed = false;
    bool isMenuOpenPressed = false;
    bool isMapButtonPressed = false;
    bool isStageIconPressed = false;
    bool isBuildPressed = false;
    bool isObjectiveButtonPressed = false;
    bool isMultiplierMenuOpened = false;
    bool workshopTriggerArmed = false;
    bool workshopTutorialStarted = false;
    bool workshopTutorialRunning = false;
    bool workshopDropSpawned = false;
    bool randomWeaponTutorialDone = false;
    /// The workshop tutorial's pickup, then the part icon that replaces it.
    engine::Ref<engine::GameObject> trackedItem;
    /// Tutorials run to their end so far, by name, in order (the run report lists them).
    std::vector<std::string> tutorialsCompleted;

    static void Reflect(engine::TypeBuilder<Narrator>& type);

    // --- tap lock -----------------------------------------------------------------------------
    /// Who holds a line up. Each tutorial holds its own line, so one tutorial letting go never
    /// frees another's line (several may run at once).
    enum class TapHold { Intro, Playground, Workshop, Objectives, Revive, Count };
    /// WHO holds LINE up: while it is on show, taps and the timer leave it there.
    void HoldLine(TapHold who, NarratorMessageID line);
    void Release(TapHold who);
    void ReleaseAll();
    bool Holds(TapHold who) const;
    bool HoldsAny() const;
    /// True while the line on show is held by someone.
    bool isTapLocked() const;

    // --- what the rest of the game calls (the scene's narrator; nothing without one) -------
    static void PlayMessage(NarratorMessageID id);
    static void PlayWeaponCollectedMessage(WeaponID weapon);
    /// The new game's introduction: drag the boss, open the menu, take the plank.
    static void DoIntroTutroialSequence();

    // --- tutorials (NarratorTutorials.cpp) ----------------------------------------------------
    /// Player levels that start them.
    static constexpr int playgroundTutorialLevel = 4;
    static constexpr int workshopTutorialLevel = 5;
    static constexpr int objectiveTutorialLevel = 6;
    static constexpr int chestGameTutorialLevel = 7;
    static constexpr int multiplierTutorialLevel = 11;
    static constexpr int randomWeaponTutorialLevel = 30;
    /// The weapon the intro has the player take, and the one the workshop tutorial builds.
    static constexpr WeaponID introWeapon = WeaponID::Plank;
    static constexpr WeaponID workshopWeapon = WeaponID::Chainsaw;
    /// Object names the tutorials look up.
    static constexpr const char* playgroundIconName = "Stage_Playground";
    static constexpr const char* buildButtonName = "BuildNowButton";
    static constexpr const char* reviveControlName = "HeartButton";

    void DoUnlockPlaygroundTutorialSequence();
    void DoWorkshopTutorial();
    void DoObjectiveTutorial();
    void DoChestGameTutorialSequence();
    void DoMultiplierTutorialSequence();
    void DoReviveTutorial();
    void DoRandomWeaponButton();
    /// The profile's experience event: the level triggers.
    void updateXPDelegate(float xp, std::string rankTitle, bool levelledUp, bool rankChanged);
    /// A collected pickup turned into its part icon: the workshop tutorial follows the icon.
    void SpawnItemsDelegateHandler(engine::GameObject* oldItem, engine::GameObject* newItem);
    /// True while line ID may still be said.
    static bool CanShowLine(NarratorMessageID id);

    engine::Coroutine introTutorialSequenceHelper();
    engine::Coroutine introUnlockPlaygroundSequenceHelper();
    engine::Coroutine introWorkshopHelper();
    engine::Coroutine introObjectiveHelper();
    engine::Coroutine intoChestGameSequenceHelper();
    engine::Coroutine introMultiplierSequenceHelper();
    engine::Coroutine introReviveHelper();
    engine::Coroutine DoRandomWeaponButtonHelper();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- queue ------------------------------------------------------------------------------
    /// A table line (the checks of the narrator table, then queued).
    void PlayTableLine(NarratorMessageID id);
    /// A free text (id -1).
    void PlayMessage(const std::string& text, bool highPriority);
    void PlayWeaponCollectedLine(WeaponID weapon);
    void RemoveMessage(NarratorMessageID id);
    void clearAllMessages();
    bool messageAlreadyInQueue(NarratorMessageID id) const;
    /// Taps on the bubble, the timer and the removals: dismiss the line on show.
    void speechBubbleButtonDelegate();
    void iconButtonDelegate();
    void hudMenuOpenedDelegate();
    /// True while the line last started is still up (not yet dismissed).
    bool isShowingLine() const { return lineOnShow_; }
    /// The screens a line may belong to: the one on top when the line came on show. A line that
    /// no tutorial holds goes when its screen is left, so it never lies over another screen.
    enum class Screen { Stage, Workshop, Objectives, Map, ChestGame };
    Screen ScreenOnTop() const;
    /// The screen of the line on show.
    Screen lineScreen() const { return lineScreen_; }

    // --- highlighting ------------------------------------------------------------------------
    void HighlightObject(engine::GameObject* target) { HighlightObject(target, true, true); }
    void HighlightObject(engine::GameObject* target, bool withOverlay, bool withArrow);
    void unhighlightAll();
    /// Turns the arrow to PART of the highlighted object (a row's icon, clear of its name).
    void PointArrowAt(engine::GameObject* part);
    engine::Coroutine UseArrowSoon();
    void UseArrowNow();

    // --- showing and hiding -------------------------------------------------------------------
    void HideThis(float seconds);
    void SetFont();
    engine::Coroutine SetTextsEnum(std::string text);

    /// Places the narrator left of the open menu (and of its map button while that is on show),
    /// shrunk where the screen leaves too little room.
    void FitBesideMenu();
    /// Where the narrator's line sits while the options panel is open: above its board, clear of
    /// its buttons and flags.
    float AbovePanelY() const;
    /// Moves the line on show off the boss and his speech bubble (along its row, or to the other
    /// row), and back to its place once that is clear again.
    void KeepOffBoss();
    /// Where the boss's parts and his bubble (while on show) are drawn, in the narrator's parent's
    /// units.
    std::vector<NarratorPlacement::Box> BossBoxes() const;
    /// The reach of the portrait and the bubble as drawn now (a parked piece counts nothing).
    void MeasureReach(NarratorPlacement& placement) const;

private:
    void AddMessageToQueue(const std::string& text, bool high, NarratorMessageID id);
    void setTextToNextMessage();
    bool doesMessageAppearAtBottomOfScreen(NarratorMessageID id) const;
    void showIcon();
    void showSpeechBubble();
    engine::Coroutine showIconHelper(float seconds);
    engine::Coroutine showBubbleHelper(float seconds);
    /// The record of a line to say: null (logged) when missing, already queued, used up or
    /// without text; TEXT is the line in the current language.
    NarratorMessageInfo* CheckLine(NarratorMessageID id, std::string& text) const;
    void FadeTree(engine::GameObject* root, float alpha, float seconds);
    /// Says TO and holds it for WHO in place of FROM, which goes.
    void HandOver(TapHold who, NarratorMessageID from, NarratorMessageID to);
    /// Dismisses lines on show until ID is the one on show, stopping at a line someone holds
    /// (every line dismissed on the way counts as shown).
    void AdvanceTo(NarratorMessageID id);
    bool IsHeld(NarratorMessageID line) const;
    /// Adds ACTION to what BUTTON does when pressed (the button's own action runs first).
    void Hook(engine::UIButton* button, void (Narrator::*action)());
    /// The intro's open-menu line while it waits for the plank: it goes while the menu is open and
    /// comes back, held, when the menu closes again.
    void IntroOpenMenuLineFollowsMenu();
    void BossDeathTutorialHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    void Finished(const char* tutorial);
    /// Highlights TARGET again when nothing is highlighted and the menu is open; true if it did.
    bool PointAgainInMenu(engine::GameObject* target, bool withOverlay, bool withArrow);
    // Button hooks: each only notes the press or drops a line.
    void introTutorialHudOpenButtonDelegate();
    void introTutorialMapOpenButtonDelegate();
    void introTutorialMapMapButtonDelegate();
    void introTutorialMapStageButtonDelegate();
    void introTutorialMapBuildStageButtonDelegate();
    void pirateSequenceMapButtonDelegate();
    void pirateSequencePirateShipButtonDelegate();
    void ObjectiveButtonPressDelegate();
    void introMultiplierOpenButtonDelegate();
    void ChangedLanguageHandler(Language language);

    bool lineOnShow_ = false;
    Screen lineScreen_ = Screen::Stage;
    bool screenPending_ = false;
    // The line each tutorial holds up (-1: none).
    using Holds_ = std::array<NarratorMessageID, static_cast<std::size_t>(TapHold::Count)>;
    static constexpr Holds_ NoHolds() {
        Holds_ none{};
        for (NarratorMessageID& line : none) line = static_cast<NarratorMessageID>(-1);
        return none;
    }
    Holds_ holds_ = NoHolds();
    // The bubble keeps clear of the map button (see Update).
    bool besideMapButton_ = false;
    // The line's own place (its row and the scale and x that fit beside the menu) and how far
    // right it may slide to keep off the boss.
    float homeY_ = 0.0f;
    float homeScale_ = 1.0f;
    float roomRight_ = 0.0f;
    // The line steps above the options panel while it is open (see Update), and back after.
    bool abovePanel_ = false;
    float yBeforePanel_ = 0.0f;
    /// Brings the highlighted object forward with its overlay and arrow, or (SHOWN false, while
    /// the options panel is open or the closed menu holds it) puts it back in place and hides them.
    void ShowHighlight(bool shown);
    /// True while the highlighted object is part of the HUD's menu panel.
    bool HighlightInMenu() const;
    /// True while the highlight is to stay out of sight (see Update).
    bool HighlightStepsAside() const;
    bool highlightAside_ = false;
    bool started_ = false;
    inline static bool introPending_ = false;
};

}  // namespace game
