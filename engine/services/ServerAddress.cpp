/*
 * Decides whether a base address may be used by looking only at its text, without resolving names.
 * Refusal lowers the address, rejects blanks and control characters, takes the host out with Host
 * and then applies one rule per scheme. An empty string from Refusal means permission, while an
 * empty string from Host means that no host was found.
 */
#include "engine/services/ServerAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string ServerAddress::Host(std::string_view url) {
    const std::string lower = Lower(url);
    const std::size_t scheme = lower.find("://");
    if (scheme == std::string::npos) return {};
    std::string_view rest = std::string_view(lower).substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (StartsWith(rest, "[")) {
        const std::size_t close = rest.find(']');
        // A bracketed IPv6 host contains colons, so it is cut at ']' and not at the port colon:
        // "[::1]:8080" has close = 4 and gives "::1".
        return close == std::string_view::npos ? std::string() : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

bool ServerAddress::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!StartsWith(host, "127.")) return false;
    int parts = 2;
    for (std::size_t i = 4; i < host.size(); ++i) {
        if (host[i] == '.') {
            if (host[i - 1] == '.') return false;
            ++parts;
        } else if (!std::isdigit(static_cast<unsigned char>(host[i]))) {
            return false;
        }
    }
    // The last check turns down "127.0.0.", which also counts four parts but leaves the last one
    // empty.
    return parts == 4 && host.back() != '.';
}

std::string ServerAddress::Refusal(std::string_view url) {
    const std::string lower = Lower(url);
    for (const char c : lower) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return "the address holds spaces or control characters";
    }
    const std::string host = Host(lower);
    if (StartsWith(lower, "https://")) return host.empty() ? "the address has no host" : std::string();
    if (StartsWith(lower, "http://")) {
        if (IsLoopbackHost(host)) return {};
        return "plain http is only allowed to this machine (127.0.0.1, ::1, localhost); use https";
    }
    return "only https:// addresses (or http:// to this machine) are allowed";
}

}  // namespace engine
