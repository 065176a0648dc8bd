#pragma once
// Opening a web address in the player's browser.

#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens URL; false when it was refused or could not be opened.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
