#pragma once
// The one place game code reaches the platform services. The app installs the desktop set at
// start-up (InstallDesktop); tests install their own fakes with the setters. Every getter is
// main-thread only.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Environment.h"
#include "engine/services/FileSystem.h"
#include "engine/services/FolderLayout.h"
#include "engine/services/HttpClient.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/OfferWall.h"
#include "engine/services/Preferences.h"
#include "engine/services/UrlOpener.h"

namespace engine {

class BackgroundJobs;

class Services {
public:
    /// Installs the desktop services: folders from ENV and SAVE_DIR (created now), files on
    /// disk, preferences.json in the config folder, curl web requests, logged notifications,
    /// SDL address opening (only logged when HEADLESS). When HEADLESS, each Poll first waits for
    /// the web requests in flight, so replies land in a known frame.
    static void InstallDesktop(const EnvironmentReader& env, const std::optional<std::filesystem::path>& saveDir,
                               bool headless);
    /// Removes every installed service; each getter then creates the desktop default on first use.
    static void Reset();

    /// The folders; the XDG defaults when nothing was installed.
    static const FolderLayout& Folders();
    static FileSystem& Files();
    static Preferences& Prefs();
    static HttpClient& Http();
    static LocalNotifications& Notifications();
    static UrlOpener& Urls();
    /// The advertising network, the offer wall and the analytics service (on the desktop: none,
    /// none, and the log).
    static AdNetwork& Ads();
    static OfferWall& Offers();
    static engine::Analytics& Analytics();
    /// The files service as a shared handle, for work that outlives the call (a background job).
    static std::shared_ptr<FileSystem> SharedFiles();
    /// The worker for saves and photos; settled every frame by Poll (waiting for it when headless).
    static BackgroundJobs& Jobs();

    static void SetFolders(const FolderLayout& folders);
    static void SetFiles(std::shared_ptr<FileSystem> files);
    static void SetPrefs(std::shared_ptr<Preferences> preferences);
    static void SetHttp(std::shared_ptr<HttpClient> http);
    static void SetNotifications(std::shared_ptr<LocalNotifications> notifications);
    static void SetUrls(std::shared_ptr<UrlOpener> urls);
    static void SetAds(std::shared_ptr<AdNetwork> ads);
    static void SetOffers(std::shared_ptr<OfferWall> offers);
    static void SetAnalytics(std::shared_ptr<engine::Analytics> analytics);

    /// The per-frame work of the services (completing web requests, handing back finished
    /// background jobs). The frame loop calls it
    /// once per frame on the main thread.
    static void Poll();
};

}  // namespace engine
