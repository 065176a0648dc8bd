#pragma once
// The text entry a game opens for a name: on the desktop the window's text input (typed text is
// added, Backspace takes the last character back, Return finishes, Escape cancels). One is open
// at a time; opening another replaces it. Tests and scripts type through Type and Finish.
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class ScreenKeyboard {
public:
    /// Opens the text entry showing text; null when none can be opened.
    static std::shared_ptr<ScreenKeyboard> Open(const std::string& text, const std::string& placeholder);
    /// The open entry, or null.
    static std::shared_ptr<ScreenKeyboard> Current();
    /// Feeds the window's text and key events to the open entry; true when one was used.
    static bool HandleSdlEvent(const SDL_Event& event);

    const std::string& text() const { return text_; }
    const std::string& placeholder() const { return placeholder_; }
    bool done() const { return done_; }
    bool wasCanceled() const { return canceled_; }

    void Type(const std::string& typed);
    /// Takes back the last character (a whole UTF-8 sequence).
    void Backspace();
    void Finish();
    void Cancel();

private:
    void Close();

    std::string text_, placeholder_;
    bool done_ = false, canceled_ = false;
};

}  // namespace engine
