#pragma once
// Reading the game server's replies: every reply must be a JSON object of modest size; anything
// else is logged once and read as "no reply". Values are read as text or as amounts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/JsonValue.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class ServerReply {
public:
    /// Replies longer than this are refused unread (no reply of this server needs more).
    static constexpr std::size_t kMaxBytes = 1u << 20;

    /// The reply of a finished request as an object; nullopt with one log line for a transport
    /// error (an error), or an empty, oversized, undecodable or non-object reply (information).
    /// WHAT names the request in the log.
    static std::optional<engine::JsonValue> Read(const engine::HttpResponse& response, std::string_view what,
                                                 std::string_view url);
    /// The same for a reply body alone.
    static std::optional<engine::JsonValue> ReadText(std::string_view text, std::string_view what, std::string_view url);

    /// The value under KEY as text; "" with an error log when REPLY is missing or lacks KEY, and
    /// with one for a null value only when LOG_NULL.
    static std::string TryGettingResponseData(const engine::JsonValue* reply, std::string_view key,
                                              bool logNull = false);
    /// The value under KEY as an amount: 0 when absent, unparsable or not finite.
    static float Amount(const engine::JsonValue& reply, std::string_view key);
};

}  // namespace game
