/*
 * Keeps one process-wide set of service objects and creates each on first use. Getters fill an
 * empty slot with the desktop default, and setters replace the slot, so a service set beforehand
 * keeps its default from being built. InstallDesktop and Reset both finish the background jobs
 * before emptying the set. Poll drives the web client and the jobs, but only those that already
 * exist. The slots have no lock.
 */
#include "engine/services/Services.h"

#include "engine/services/BackgroundJobs.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/LoggedAnalytics.h"
#include "engine/services/LoggedNotifications.h"
#include "engine/services/NoAdNetwork.h"
#include "engine/services/NoOfferWall.h"
#include "engine/services/SdlUrlOpener.h"

namespace engine {
namespace {

// The slots behind the getters. An empty one means "not created yet", so setting a null pointer
// brings the default back at the next getter call.
struct Installed {
    std::optional<FolderLayout> folders;
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<OfferWall> offers;
    std::shared_ptr<engine::Analytics> analytics;
    // True until InstallDesktop says otherwise, so after Reset the default URL opener only logs
    // and Poll passes true to Settle, while awaitReplies stays false.
    bool headless = true;
    // Set by InstallDesktop for a headless run; the setters' fakes answer on their own terms.
    bool awaitReplies = false;
    // Last, so it is finished first: its jobs may still use the services above.
    std::unique_ptr<BackgroundJobs> jobs;
};

Installed& State() {
    static Installed installed;
    return installed;
}

constexpr const char* kPreferencesFile = "preferences.json";

}  // namespace

// Creates only the folders right away; the other services wait for their getters. Calling it again
// drops everything set or created before, so setters belong after it.
void Services::InstallDesktop(const EnvironmentReader& env, const std::optional<std::filesystem::path>& saveDir,
                              bool headless) {
    Installed& state = State();
    // The jobs must go before the assignment below. Move assignment works through the members in
    // declaration order and would reach jobs last, after the services they may use had been
    // released.
    state.jobs.reset();
    state = Installed{};
    state.headless = headless;
    state.awaitReplies = headless;
    state.folders = FolderLayout::Resolve(env, saveDir);
    state.folders->CreateAll();
}

void Services::Reset() {
    State().jobs.reset();
    State() = Installed{};
}

// Resolving here does not call CreateAll, unlike InstallDesktop. The returned reference points
// into the shared state, so a later SetFolders changes what it refers to.
const FolderLayout& Services::Folders() {
    Installed& state = State();
    if (!state.folders) state.folders = FolderLayout::Resolve(ProcessEnvironment(), std::nullopt);
    return *state.folders;
}

FileSystem& Services::Files() {
    Installed& state = State();
    if (!state.files) state.files = std::make_shared<DiskFileSystem>();
    return *state.files;
}

Preferences& Services::Prefs() {
    Installed& state = State();
    // The file path is worked out once, when the store is created. SetFolders therefore has to
    // come before the first Prefs call to have an effect on it.
    if (!state.preferences) state.preferences = std::make_shared<FilePreferences>(Folders().Config() / kPreferencesFile);
    return *state.preferences;
}

HttpClient& Services::Http() {
    Installed& state = State();
    if (!state.http) state.http = std::make_shared<CurlHttpClient>();
    return *state.http;
}

LocalNotifications& Services::Notifications() {
    Installed& state = State();
    if (!state.notifications) state.notifications = std::make_shared<LoggedNotifications>();
    return *state.notifications;
}

UrlOpener& Services::Urls() {
    Installed& state = State();
    // The headless flag is read only at creation, so the opener keeps the mode that was in force
    // at the first call.
    if (!state.urls) state.urls = std::make_shared<SdlUrlOpener>(state.headless);
    return *state.urls;
}

AdNetwork& Services::Ads() {
    Installed& state = State();
    if (!state.ads) state.ads = std::make_shared<NoAdNetwork>();
    return *state.ads;
}

OfferWall& Services::Offers() {
    Installed& state = State();
    if (!state.offers) state.offers = std::make_shared<NoOfferWall>();
    return *state.offers;
}

engine::Analytics& Services::Analytics() {
    Installed& state = State();
    if (!state.analytics) state.analytics = std::make_shared<LoggedAnalytics>();
    return *state.analytics;
}

std::shared_ptr<FileSystem> Services::SharedFiles() {
    // Called for its side effect: it fills the slot, so the handle returned below is not null.
    Files();
    return State().files;
}

BackgroundJobs& Services::Jobs() {
    Installed& state = State();
    if (!state.jobs) state.jobs = std::make_unique<BackgroundJobs>();
    return *state.jobs;
}

// Replacing a service releases this class's hold on the old one. A reference taken earlier from
// the getter then dangles unless someone else shares ownership.
void Services::SetAds(std::shared_ptr<AdNetwork> ads) { State().ads = std::move(ads); }
void Services::SetOffers(std::shared_ptr<OfferWall> offers) { State().offers = std::move(offers); }
void Services::SetAnalytics(std::shared_ptr<engine::Analytics> analytics) { State().analytics = std::move(analytics); }

void Services::SetFolders(const FolderLayout& folders) { State().folders = folders; }
void Services::SetFiles(std::shared_ptr<FileSystem> files) { State().files = std::move(files); }
void Services::SetPrefs(std::shared_ptr<Preferences> preferences) { State().preferences = std::move(preferences); }
void Services::SetHttp(std::shared_ptr<HttpClient> http) { State().http = std::move(http); }
void Services::SetNotifications(std::shared_ptr<LocalNotifications> notifications) {
    State().notifications = std::move(notifications);
}
void Services::SetUrls(std::shared_ptr<UrlOpener> urls) { State().urls = std::move(urls); }

void Services::Poll() {
    Installed& state = State();
    if (state.http) {
        // Waiting comes before Poll, so replies to requests in flight are completed by this same
        // call and not in some later frame.
        if (state.awaitReplies) state.http->AwaitInFlight();
        state.http->Poll();
    }
    if (state.jobs) state.jobs->Settle(state.headless);
}

}  // namespace engine
