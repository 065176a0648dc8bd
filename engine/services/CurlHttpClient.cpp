#include "engine/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <array>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/DiskFileSystem.h"

namespace engine {
namespace {

constexpr std::string_view kFilePrefix = "file://";

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

std::string FileUrl(const std::string& path) { return std::string(kFilePrefix) + path; }

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    Callback callback;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static size_t OnData(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        if (transfer.body.size() + length > transfer.maxBytes) {
            transfer.tooLarge = true;
            return 0;  // aborts the transfer
        }
        transfer.body.append(data, length);
        return length;
    }
};

struct CurlHttpClient::Finished {
    std::shared_ptr<HttpRequest> request;
    Callback callback;
    HttpResponse response;
};

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Log::Error("cannot start the web client");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

std::string CurlHttpClient::EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        char* encodedName = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* encodedValue = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (encodedName != nullptr) body += encodedName;
        body += '=';
        if (encodedValue != nullptr) body += encodedValue;
        curl_free(encodedName);
        curl_free(encodedValue);
    }
    return body;
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Get(const std::string& url, Callback callback) {
    if (url.starts_with(kFilePrefix)) return StartFile(url, std::move(callback));
    return Start(url, std::nullopt, std::move(callback));
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Post(const std::string& url, const FormFields& fields,
                                                        Callback callback) {
    return Start(url, EncodeForm(fields), std::move(callback));
}

std::shared_ptr<const HttpRequest> CurlHttpClient::StartFile(const std::string& url, Callback callback) {
    auto finished = std::make_unique<Finished>();
    finished->request = std::make_shared<HttpRequest>(url);
    finished->callback = std::move(callback);
    const std::filesystem::path path(url.substr(kFilePrefix.size()));
    if (auto bytes = DiskFileSystem().Read(path, options_.maxReplyBytes)) {
        finished->response.text.assign(bytes->begin(), bytes->end());
    } else {
        finished->response.error = "cannot read file " + path.string();
    }
    std::shared_ptr<const HttpRequest> handle = finished->request;
    pendingFiles_.push_back(std::move(finished));
    return handle;
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Start(const std::string& url,
                                                         const std::optional<std::string>& postBody,
                                                         Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<HttpRequest>(url);
    transfer->callback = std::move(callback);
    transfer->maxBytes = options_.maxReplyBytes;
    std::shared_ptr<const HttpRequest> handle = transfer->request;

    CURL* easy = multi_ != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        auto failed = std::make_unique<Finished>();
        failed->request = transfer->request;
        failed->callback = std::move(transfer->callback);
        failed->response.error = "web client unavailable";
        pendingFiles_.push_back(std::move(failed));
        return handle;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, options_.verifyTls ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options_.verifyTls ? 2L : 0L);
    if (options_.caBundlePath) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caBundlePath->c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (postBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        auto failed = std::make_unique<Finished>();
        failed->request = transfer->request;
        failed->callback = std::move(transfer->callback);
        failed->response.error = "cannot start request";
        pendingFiles_.push_back(std::move(failed));
        return handle;
    }
    transfers_.emplace(easy, std::move(transfer));
    return handle;
}

void CurlHttpClient::Poll() {
    std::vector<std::unique_ptr<Finished>> finished;
    while (!pendingFiles_.empty()) {
        finished.push_back(std::move(pendingFiles_.front()));
        pendingFiles_.pop_front();
    }
    if (multi_ != nullptr && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = transfers_.find(easy);
            if (found == transfers_.end()) continue;
            Transfer& transfer = *found->second;
            auto done = std::make_unique<Finished>();
            done->request = transfer.request;
            done->callback = std::move(transfer.callback);
            HttpResponse& response = done->response;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            response.text = std::move(transfer.body);
            if (transfer.tooLarge) {
                response.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
            } else if (result != CURLE_OK) {
                response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
                response.error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText.data())
                                                               : std::string(curl_easy_strerror(result));
            } else if (response.status >= 400) {
                response.error = "HTTP " + std::to_string(response.status);
            }
            curl_multi_remove_handle(Multi(multi_), easy);
            transfers_.erase(found);
            finished.push_back(std::move(done));
        }
    }
    // Callbacks run last, so one that starts a new request never disturbs the loop above.
    for (auto& done : finished) {
        done->request->Complete(std::move(done->response));
        if (done->callback) done->callback(*done->request);
    }
}

std::size_t CurlHttpClient::InFlight() const { return transfers_.size() + pendingFiles_.size(); }

}  // namespace engine
