/*
 * Turns an HTTP response into a JSON object or nothing, and reads single values from such an
 * object. Read deals with failed requests and hands the body to ReadText, whose refusals are
 * logged and returned as an empty optional, so callers need just one test.
 */
#include "game/services/ServerReply.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/services/HttpResponse.h"

namespace game {

std::optional<engine::JsonValue> ServerReply::Read(const engine::HttpResponse& response, std::string_view what,
                                                   std::string_view url) {
    if (!response.ok()) {
        engine::Log::Error("server error: " + std::string(what) + ": " + response.error);
        return std::nullopt;
    }
    return ReadText(response.text, what, url);
}

std::optional<engine::JsonValue> ServerReply::ReadText(std::string_view text, std::string_view what,
                                                       std::string_view url) {
    const std::string prefix = "server: " + std::string(what) + ": ";
    if (text.empty()) {
        engine::Log::Info(prefix + "empty reply");
        return std::nullopt;
    }
    // Tested before decoding, so an oversized body costs no parsing; exactly kMaxBytes is still
    // accepted.
    if (text.size() > kMaxBytes) {
        engine::Log::Info(prefix + "reply of " + std::to_string(text.size()) + " bytes refused unread");
        return std::nullopt;
    }
    std::optional<engine::JsonValue> decoded = engine::JsonValue::Decode(text);
    if (!decoded) {
        engine::Log::Info(prefix + "reply from " + engine::EscapeForLog(url) + " is not JSON");
        return std::nullopt;
    }
    // Valid JSON such as 5 or [1] is refused too, because callers look values up by key.
    if (!decoded->IsObject()) {
        engine::Log::Info(prefix + "reply is not an object");
        return std::nullopt;
    }
    return decoded;
}

// A missing reply, a missing key and null all give an empty string; logNull silences the message
// for null only.
std::string ServerReply::TryGettingResponseData(const engine::JsonValue* reply, std::string_view key, bool logNull) {
    if (reply == nullptr) {
        engine::Log::Error("server: no reply to read '" + std::string(key) + "' from");
        return {};
    }
    const std::optional<engine::JsonValue> value = reply->Find(key);
    if (!value) {
        engine::Log::Error("server: the reply has no '" + std::string(key) + "'");
        return {};
    }
    if (value->IsNull()) {
        if (logNull) engine::Log::Error("server: '" + std::string(key) + "' is null");
        return {};
    }
    return value->Text();
}

// Works on the value's text, so 12.5 and " 12.5 " read alike. Anything missing, unreadable or not
// finite is 0, but negative numbers pass through and are left to the caller.
float ServerReply::Amount(const engine::JsonValue& reply, std::string_view key) {
    const std::optional<engine::JsonValue> value = reply.Find(key);
    if (!value || value->IsObject() || value->IsArray()) return 0.0f;
    const std::optional<float> amount = engine::ParseFloat(engine::Trim(value->Text()));
    return amount && std::isfinite(*amount) ? *amount : 0.0f;
}

}  // namespace game
