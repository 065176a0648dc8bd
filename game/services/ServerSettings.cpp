/*
 * Gathers the game's connection settings and puts the services that depend on them in place.
 * Resolve is a plain function of its arguments apart from the log; Install stores its result in
 * Current's single object, then builds the web client and, if a file is named, the analytics from
 * it. The preferences service has to be in place before Install runs, since the settings are read
 * from it. Code that reads Current earlier sees empty strings.
 */
#include "game/services/ServerSettings.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/services/CurlHttpClient.h"
#include "game/services/ServerReply.h"
#include "engine/services/LoggedAnalytics.h"
#include "engine/services/Preferences.h"
#include "engine/services/ServerAddress.h"
#include "engine/services/Services.h"

namespace game {

ServerSettings ServerSettings::Resolve(const engine::Preferences& prefs, const engine::EnvironmentReader& env,
                                       std::string_view commandLineUrl) {
    ServerSettings settings;
    std::string url = prefs.GetString(kUrlKey);
    // ENV may be an empty function, and a variable set to "" counts as unset, so neither can wipe
    // out the address from the preferences. The same holds for an empty command line below.
    if (const auto fromEnv = env ? env(kUrlVariable) : std::nullopt; fromEnv && !fromEnv->empty()) url = *fromEnv;
    if (!commandLineUrl.empty()) url = std::string(commandLineUrl);
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Trailing slashes are gone by now, so an address of just "/" arrives here empty and means
    // offline without an error line.
    if (!url.empty()) {
        const std::string refusal = engine::ServerAddress::Refusal(url);
        if (refusal.empty()) {
            settings.baseUrl = url;
        } else {
            engine::Log::Error("server: address '" + engine::EscapeForLog(url) + "' refused: " + refusal + "; playing offline");
        }
    }
    settings.caBundle = prefs.GetString(kCaBundleKey);
    if (const auto fromEnv = env ? env(kCaBundleVariable) : std::nullopt; fromEnv && !fromEnv->empty()) {
        settings.caBundle = *fromEnv;
    }
    settings.checkField = prefs.GetString("server.checkField");
    settings.analyticsKey = prefs.GetString("analytics.key");
    settings.analyticsFile = prefs.GetString("analytics.file");
    settings.adsKey = prefs.GetString("ads.key");
    settings.offerWallId = prefs.GetString("offers.appId");
    settings.offerWallSecret = prefs.GetString("offers.secret");
    settings.ratePage = prefs.GetString("links.rate");
    settings.linkPage1 = prefs.GetString("links.task1");
    settings.linkPage2 = prefs.GetString("links.task2");
    return settings;
}

ServerSettings& ServerSettings::Current() {
    static ServerSettings settings;
    return settings;
}

void ServerSettings::Install(std::string_view commandLineUrl) {
    // This assignment comes first because everything below reads Current, not the arguments.
    Current() = Resolve(engine::Services::Prefs(), engine::ProcessEnvironment(), commandLineUrl);
    engine::HttpClientOptions options;
    if (!Current().caBundle.empty()) options.caBundlePath = Current().caBundle;
    // A reply the game would refuse unread is stopped as soon as it passes the limit, even when
    // it arrives compressed: the limit counts the bytes after decoding.
    options.maxReplyBytes = ServerReply::kMaxBytes;
    engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>(options));
    // Without a file name the analytics service already installed stays as it is.
    if (!Current().analyticsFile.empty()) {
        engine::Services::SetAnalytics(std::make_shared<engine::LoggedAnalytics>(Current().analyticsFile));
    }
    engine::Log::Info(Current().baseUrl.empty() ? "server: none configured, playing offline"
                                              : "server: " + engine::EscapeForLog(Current().baseUrl));
}

}  // namespace game
