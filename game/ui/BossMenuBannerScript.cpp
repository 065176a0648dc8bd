/*
 * Fills the banner's texts and face and turns taps on its two buttons into boss ids for one shared
 * event. InitScript wires the buttons, the listener and the language event; after that, a language
 * change goes through SetFont to redo both labels. RefreshFaceImage is separate and must be called
 * for the face and costume to show the player's current choice. OnDestroy ends the language
 * subscription.
 */
#include "game/ui/BossMenuBannerScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/boss/BossCustomFaceScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"

namespace game {

namespace {
// Numbers of the localized strings for the two labels.
constexpr int kFirstText = 140;
constexpr int kSecondText = 141;
// The player's face on the banner, before the face object's own scale.
constexpr float kFaceWidth = 0.3f;
}

void BossMenuBannerScript::Reflect(engine::TypeBuilder<BossMenuBannerScript>& type) {
    type.Field("faceObject", &BossMenuBannerScript::faceObject)
        .Field("bannerSprite", &BossMenuBannerScript::bannerSprite)
        .Field("nameText", &BossMenuBannerScript::nameText)
        .Field("playButton", &BossMenuBannerScript::playButton)
        .Field("editButton", &BossMenuBannerScript::editButton)
        .Field("costumeSprite", &BossMenuBannerScript::costumeSprite)
        .Field("firstLabel", &BossMenuBannerScript::firstLabel)
        .Field("secondLabel", &BossMenuBannerScript::secondLabel);
}

// The id passed in is ignored: the buttons raise playID and editID.
void BossMenuBannerScript::InitScript(BossID, std::function<void(BossID)> onClick) {
    // The face stays hidden until RefreshFaceImage switches it on.
    if (faceObject) faceObject->SetActive(false);
    const GameModel* model = GameModel::instance.Get();
    if (nameText && model != nullptr) nameText->Text(model->playerInfo().ShownCustomBossName());
    if (bannerSprite) bannerSprite->color = engine::Color::white;
    if (playButton) playButton->SetInputDelegate([this](const engine::PointerInfo& info) { ClickBossBannerPlay(info); });
    if (editButton) editButton->SetInputDelegate([this](const engine::PointerInfo& info) { ClickBossBannerEdit(info); });
    if (onClick) clickedDelegate.Subscribe(*this, std::move(onClick));
    SetFont();
    // Must be matched by the Unsubscribe in OnDestroy, or the static event would keep calling a
    // destroyed banner.
    GameModel::ChangedLanguageDelegate.Subscribe(this, &BossMenuBannerScript::ChangedLanguageHandler);
}

void BossMenuBannerScript::OnDestroy() {
    GameModel::ChangedLanguageDelegate.Unsubscribe(this, &BossMenuBannerScript::ChangedLanguageHandler);
}

// Serves both the first setup and every language change. Without a font model the labels still get
// their text and only the font step is skipped; the boss name is not touched here.
void BossMenuBannerScript::SetFont() {
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    for (const auto& [label, text] : {std::pair{&firstLabel, kFirstText}, std::pair{&secondLabel, kSecondText}}) {
        if (!*label) continue;
        if (fonts != nullptr) fonts->SetCustomBossBannerFont(label->Get());
        (*label)->Text(Localization::GetLocalizedString(text));
    }
}

void BossMenuBannerScript::ChangedLanguageHandler(Language) { SetFont(); }

void BossMenuBannerScript::ClickBossBannerPlay(const engine::PointerInfo& info) {
    // Both buttons share one event, so listeners tell them apart by the id. Pointer events other
    // than a tap are ignored.
    if (info.evt == engine::PointerEvent::Tap && clickedDelegate.HasListeners()) clickedDelegate.Invoke(playID);
}

void BossMenuBannerScript::ClickBossBannerEdit(const engine::PointerInfo& info) {
    if (info.evt == engine::PointerEvent::Tap && clickedDelegate.HasListeners()) clickedDelegate.Invoke(editID);
}

// Each part is guarded separately, so a missing face image does not stop the costume from
// updating.
void BossMenuBannerScript::RefreshFaceImage() {
    if (faceObject && !faceObject->activeSelf()) faceObject->SetActive(true);
    if (const engine::Image* face = PlayScene::CustomFaceImage(); face != nullptr && faceObject) {
        BossCustomFaceScript::ShowOn(*faceObject, *face, kFaceWidth);
    }
    const GameModel* model = GameModel::instance.Get();
    if (costumeSprite && model != nullptr) {
        // The sprite name is built from the number: costume 2 selects "Costume2".
        costumeSprite->SetSprite(std::string(costumePrefix) + std::to_string(model->playerInfo().customBossCostume));
    }
}

}  // namespace game
