/*
 * Lets a touch edit the boss's name through the screen keyboard. TouchAction opens the keyboard
 * and starts CheckInput, which polls it, mirrors the typed text on the label and at the end stores
 * the shortened name. Both share keyboard_ and isKeyboardOpen, so a second touch is ignored while
 * an entry is open.
 */
#include "game/boss/CustomBossRenameScript.h"

#include "engine/base/Log.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/ui/SpriteText.h"
#include "game/state/GameModel.h"

namespace game {

void CustomBossRenameScript::Reflect(engine::TypeBuilder<CustomBossRenameScript>& type) {
    type.Field("defaultName", &CustomBossRenameScript::defaultName);
}

std::string CustomBossRenameScript::FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    // Takes a lead byte, then its continuation bytes (10xxxxxx), so no character is split: with
    // count 1, the two bytes C3 A9 stay together. It counts code points, not bytes.
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) ++end;
    }
    return text.substr(0, end);
}

void CustomBossRenameScript::ShowName(const std::string& name) {
    // The default is shown but not stored; the saved name stays empty.
    if (nameLabel) nameLabel->Text(name.empty() ? defaultName : name);
}

void CustomBossRenameScript::Start() {
    const GameModel* model = GameModel::instance.Get();
    ShowName(model != nullptr ? model->playerInfo().customBossName : std::string());
}

void CustomBossRenameScript::TouchAction(engine::GameObject*, int, const engine::Vector3&, const engine::Vector3&,
                                         TouchType) {
    if (isKeyboardOpen) return;
    const GameModel* model = GameModel::instance.Get();
    keyboard_ = engine::ScreenKeyboard::Open(model != nullptr ? model->playerInfo().customBossName : std::string(),
                                             defaultName);
    if (!keyboard_) return;  // no text entry here: the name stays
    isKeyboardOpen = true;
    StartCoroutine(CheckInput());
}

void CustomBossRenameScript::OnDestroy() {
    // The editor went with the entry open: nobody is left to read it.
    if (keyboard_) keyboard_->Cancel();
}

engine::Coroutine CustomBossRenameScript::CheckInput() {
    // The label shows the text at full length while typing; the cut to 24 comes after the loop.
    while (keyboard_ && !keyboard_->done() && !keyboard_->wasCanceled()) {
        if (nameLabel) nameLabel->Text(keyboard_->text());
        co_await engine::WaitForSeconds(kCheckSeconds);
    }
    isKeyboardOpen = false;
    if (!keyboard_) co_return;
    // A cancelled entry keeps what was typed as well.
    const std::string name = FirstCharacters(keyboard_->text(), kMaxNameLength);
    keyboard_.reset();
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().customBossName = name;
    ShowName(name);
    engine::Log::Info("face editor: the custom boss is named", name);
}

}  // namespace game
