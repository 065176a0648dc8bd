/*
 * Hands web addresses to SDL after a check of their scheme and characters. Open runs IsAllowed
 * first, then records the address, and only then either logs it in headless mode or calls
 * SDL_OpenURL.
 */
#include "engine/services/SdlUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace engine {

bool SdlUrlOpener::IsAllowed(const std::string& url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string::npos) return false;
    std::string scheme = url.substr(0, scheme_end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    if (url.size() == scheme_end + 3) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("refused to open address: " + EscapeForLog(url));
        return false;
    }
    // Recorded before the headless branch and the SDL call, so Opened also lists addresses SDL
    // then fails to open.
    opened_.push_back(url);
    if (headless_) {
        Log::Info("open address (headless): " + EscapeForLog(url));
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open address " + EscapeForLog(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
