#pragma once
// Which base addresses the game may talk to: HTTPS anywhere (the certificate is always
// checked), plain HTTP only to this machine (a loopback address), nothing else.

#include <string>
#include <string_view>

namespace engine {

class ServerAddress {
public:
    /// Empty when URL may be used; otherwise why not.
    static std::string Refusal(std::string_view url);
    static bool IsAllowed(std::string_view url) { return Refusal(url).empty(); }
    /// The host part of an http(s) URL ("127.0.0.1", "::1", "example.org"), lower case.
    static std::string Host(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine
