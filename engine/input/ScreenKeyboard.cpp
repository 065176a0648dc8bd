/*
 * Keeps the one open text entry in a shared slot and edits its text from SDL events. Open fills
 * the slot, HandleSdlEvent feeds whatever entry is there, and Finish or Cancel settles it and
 * empties the slot through Close. A settled entry ignores further edits, and callers holding it
 * can still read its text and outcome.
 */
#include "engine/input/ScreenKeyboard.h"

#include <SDL.h>

namespace engine {
namespace {

std::shared_ptr<ScreenKeyboard>& OpenOne() {
    static std::shared_ptr<ScreenKeyboard> open;
    return open;
}

}  // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(const std::string& text, const std::string& placeholder) {
    // Must come before the new entry starts text input, because cancelling the old one stops it.
    if (const auto& previous = OpenOne()) previous->Cancel();
    auto made = std::make_shared<ScreenKeyboard>();
    made->text_ = text;
    made->placeholder_ = placeholder;
    OpenOne() = made;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
    return made;
}

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Current() { return OpenOne(); }

bool ScreenKeyboard::HandleSdlEvent(const SDL_Event& event) {
    const std::shared_ptr<ScreenKeyboard> open = OpenOne();
    if (!open) return false;
    if (event.type == SDL_TEXTINPUT) {
        open->Type(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: open->Backspace(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: open->Finish(); return true;
        case SDLK_ESCAPE: open->Cancel(); return true;
        default: return false;
    }
}

void ScreenKeyboard::Type(const std::string& typed) {
    if (!done_ && !canceled_) text_ += typed;
}

void ScreenKeyboard::Backspace() {
    if (done_ || canceled_ || text_.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for "aé", bytes 61 C3
    // A9, cut goes from 2 to 1 and "a" remains.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0u) == 0x80u) --cut;
    text_.erase(cut);
}

void ScreenKeyboard::Finish() {
    if (done_ || canceled_) return;
    done_ = true;
    Close();
}

void ScreenKeyboard::Cancel() {
    if (done_ || canceled_) return;
    canceled_ = true;
    Close();
}

void ScreenKeyboard::Close() {
    // The slot may hold the last reference, so nothing after the reset may touch a member.
    if (OpenOne().get() == this) OpenOne().reset();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

}  // namespace engine
