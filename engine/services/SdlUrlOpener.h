#pragma once
// Opens addresses with the desktop's handler (SDL_OpenURL). Only http and https addresses are
// opened: links can come from server replies, and another scheme could start any local
// program. Headless runs only log the address.

#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
public:
    explicit SdlUrlOpener(bool headless) : headless_(headless) {}

    bool Open(const std::string& url) override;

    /// True for an http:// or https:// address (scheme in any letter case) without control characters.
    static bool IsAllowed(const std::string& url);
    /// Addresses passed to Open and allowed, in order (headless or not).
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    bool headless_;
    std::vector<std::string> opened_;
};

}  // namespace engine
