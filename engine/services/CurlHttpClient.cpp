/*
 * Carries out web requests on a worker thread and delivers their results when the caller polls.
 * Get and Post wrap a request in a Transfer and queue it in incoming_; Work takes it from there,
 * Begin gives it a curl handle, and Perform drives it and either starts the next redirect hop or
 * turns it into a Finished in completed_. Poll then completes the requests and runs the callbacks.
 * File URLs skip the worker: they are read at once and wait in pendingFiles_. The mutex guards
 * only the queues, the in-flight count and the stop flag, while transfers_ belongs to the worker
 * until it is joined.
 */
#include "engine/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/ServerAddress.h"

namespace engine {
namespace {

constexpr std::string_view kFilePrefix = "file://";

// curl's global setup has to come before its other calls; the once flag lets several clients be
// constructed without repeating it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

std::string FileUrl(const std::string& path) { return std::string(kFilePrefix) + path; }

// One request as the worker sees it, kept across all its redirect hops. It owns its easy handle,
// which must be removed from the multi handle before the Transfer is destroyed.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::uint64_t sequence = 0;  // the order it was asked in
    std::shared_ptr<HttpRequest> request;
    Callback callback;
    /// The address of this hop and the form sent to it (none once a redirect turned it to GET).
    std::string url;
    std::optional<std::string> postBody;
    long hops = 0;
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
        // The limit applies to the running total, so it also holds when the server declares no
        // length. With a limit of 100 and 90 bytes held, a chunk of 10 is accepted and one of 11
        // aborts.
        if (transfer.body.size() + length > transfer.maxBytes) {
            transfer.tooLarge = true;
            return 0;  // aborts the transfer
        }
        transfer.body.append(data, length);
        return length;
    }
};

// The outcome of a request on its way to Poll. It holds no curl handle, so the caller's thread can
// destroy it freely.
struct CurlHttpClient::Finished {
    std::uint64_t sequence = 0;
    std::shared_ptr<HttpRequest> request;
    Callback callback;
    HttpResponse response;
};

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        Log::Error("cannot start the web client");
        // Without a multi handle no worker starts; Start checks for this and fails each request
        // instead of queueing it.
        return;
    }
    worker_ = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Ends the worker's poll early, so that it sees stopping_ without sitting out the wait.
        curl_multi_wakeup(Multi(multi_));
        worker_.join();
    }
    // The worker has been joined, so this thread may touch transfers_. curl wants the order kept
    // here: detach the easy handles, free them by clearing the map, then free the multi handle.
    // Requests still unfinished never get their callback.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

void CurlHttpClient::Work() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            // The swap empties the queue under a short lock. Begin must run outside it, because a
            // failed start goes through FailNow, which locks the same mutex.
            incoming.swap(incoming_);
        }
        for (auto& transfer : incoming) Begin(std::move(transfer));
        if (!transfers_.empty()) Perform();
        // Sleeps until a socket is ready, a new request is added, or a time-out is due.
        curl_multi_poll(Multi(multi_), nullptr, 0, 100, nullptr);
    }
}

// Escapes names and values separately, so separators inside them can't split a field: the fields a
// = "1 2" and b = "&" become a=1%202&b=%26.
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

// Reads the file on the caller's thread, yet holds the result for the next Poll, so the callback
// never runs inside Get. The sequence number comes from the same counter as web requests, which
// lets Poll sort both kinds together.
std::shared_ptr<const HttpRequest> CurlHttpClient::StartFile(const std::string& url, Callback callback) {
    auto finished = std::make_unique<Finished>();
    finished->sequence = nextSequence_++;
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
    transfer->sequence = nextSequence_++;
    transfer->request = std::make_shared<HttpRequest>(url);
    transfer->callback = std::move(callback);
    transfer->url = url;
    transfer->postBody = postBody;
    // The handle is taken before the transfer is moved away, since the worker may finish and
    // destroy the Transfer before this method returns.
    std::shared_ptr<const HttpRequest> handle = transfer->request;
    if (multi_ == nullptr) {
        FailNow(std::move(transfer), "web client unavailable");
        return handle;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
        // Counted under the same lock as the push, so the worker can't complete a request that
        // AwaitInFlight doesn't yet count.
        ++inFlight_;
    }
    curl_multi_wakeup(Multi(multi_));
    return handle;
}

// Queues a failure like any other result, so the caller hears of it through Poll. It runs on the
// caller's thread from Start and on the worker from Begin, and must be called without the mutex
// held. The Transfer and its easy handle are freed on return.
void CurlHttpClient::FailNow(std::unique_ptr<Transfer> transfer, const std::string& error) {
    auto failed = std::make_unique<Finished>();
    failed->sequence = transfer->sequence;
    failed->request = transfer->request;
    failed->callback = std::move(transfer->callback);
    failed->response.error = error;
    {
        std::lock_guard lock(mutex_);
        completed_.push_back(std::move(failed));
    }
    finished_.notify_all();
}

// Called for the first hop and again for each redirect, so it first resets what the previous hop
// left: body, flags, error text and easy handle. The sequence, request, callback and hop count
// carry over.
void CurlHttpClient::Begin(std::unique_ptr<Transfer> transfer) {
    transfer->maxBytes = options_.maxReplyBytes;
    transfer->body.clear();
    transfer->tooLarge = false;
    transfer->errorText[0] = '\0';
    if (transfer->easy != nullptr) {
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
    }
    CURL* easy = multi_ != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        FailNow(std::move(transfer), "web client unavailable");
        return;
    }
    transfer->easy = easy;
    const std::string& url = transfer->url;
    const std::optional<std::string>& postBody = transfer->postBody;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so each target passes the address rule first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A declared length over the limit is refused before any byte of the body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxReplyBytes));
    // Keeps curl from using signals for time-outs, which don't suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, options_.verifyTls ? 1L : 0L);
    // curl uses 2, not 1, to ask for the certificate's name to be matched against the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options_.verifyTls ? 2L : 0L);
    if (options_.caBundlePath) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caBundlePath->c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    // curl keeps this raw pointer. Moving the unique_ptr into transfers_ later leaves the object
    // at the same address, so it remains valid.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (postBody) {
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at the time of
        // the call.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        FailNow(std::move(transfer), "cannot start request");
        return;
    }
    transfers_.emplace(easy, std::move(transfer));
}

std::string CurlHttpClient::RedirectRefusal(const Transfer& transfer, const std::string& target) const {
    // hops counts redirects already followed. With a limit of 5, the fifth is followed while hops
    // is 4, and the sixth is refused.
    if (transfer.hops >= options_.maxRedirects) {
        return "more than " + std::to_string(options_.maxRedirects) + " redirects";
    }
    const std::string refusal = options_.redirectRule ? options_.redirectRule(target) : std::string();
    if (!refusal.empty()) return "redirect to " + EscapeForLog(target) + " refused: " + refusal;
    return {};
}

void CurlHttpClient::Perform() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The handle and result are copied out first, because the message is no longer valid once
        // the handle is removed from the multi handle.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = transfers_.find(easy);
        if (found == transfers_.end()) continue;
        Transfer& transfer = *found->second;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        const bool redirected =
            result == CURLE_OK && !transfer.tooLarge && location != nullptr && status >= 300 && status < 400;
        std::string refusal;
        if (redirected) {
            // A copy is needed: location points into the easy handle, which Begin frees before it
            // starts the next hop.
            const std::string target(location);
            refusal = RedirectRefusal(transfer, target);
            if (refusal.empty()) {
                // Ownership leaves the map before the erase, so the Transfer survives; from here
                // the old reference and iterator must not be used. inFlight_ stays as it is, since
                // all hops make up one request.
                std::unique_ptr<Transfer> next = std::move(found->second);
                curl_multi_remove_handle(Multi(multi_), easy);
                transfers_.erase(found);
                ++next->hops;
                next->url = target;
                // 301, 302 and 303 turn a form into a plain GET, as browsers do; 307 and 308 send it again.
                if (status != 307 && status != 308) next->postBody.reset();
                Begin(std::move(next));
                continue;
            }
        }
        auto done = std::make_unique<Finished>();
        done->sequence = transfer.sequence;
        done->request = transfer.request;
        done->callback = std::move(transfer.callback);
        HttpResponse& response = done->response;
        response.status = status;
        response.text = std::move(transfer.body);
        // The order matters: a refused redirect is reported as such, and a reply cut off for its
        // size gets the size message instead of curl's generic write error. An HTTP status of 400
        // or more sets an error but keeps the body for the caller to read.
        if (redirected) {
            response.error = refusal;
        } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
            response.text.clear();
        } else if (result != CURLE_OK) {
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
            response.error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText.data())
                                                           : std::string(curl_easy_strerror(result));
        } else if (response.status >= 400) {
            response.error = "HTTP " + std::to_string(response.status);
        }
        // Detach first, then erase: erasing destroys the Transfer, whose destructor frees the easy
        // handle.
        curl_multi_remove_handle(Multi(multi_), easy);
        transfers_.erase(found);
        {
            std::lock_guard lock(mutex_);
            completed_.push_back(std::move(done));
        }
        finished_.notify_all();
    }
}

void CurlHttpClient::Poll() {
    std::vector<std::unique_ptr<Finished>> finished;
    // Everything is gathered before any callback runs, so a file requested from a callback waits
    // for the next Poll.
    while (!pendingFiles_.empty()) {
        finished.push_back(std::move(pendingFiles_.front()));
        pendingFiles_.pop_front();
    }
    {
        std::lock_guard lock(mutex_);
        for (auto& done : completed_) finished.push_back(std::move(done));
        // The min keeps the unsigned count from wrapping: a request failed by Start without a
        // multi handle is in completed_ but was never counted, so 0 - 1 becomes 0 - 0.
        inFlight_ -= std::min(inFlight_, completed_.size());
        completed_.clear();
    }
    // After a wait, all arrived together: the order asked in is the one a seeded run can repeat.
    if (awaited_) {
        std::stable_sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
        awaited_ = false;
    }
    // Callbacks run here, on the main thread, so one that starts a new request never disturbs the worker.
    for (auto& done : finished) {
        // The request receives its response before the callback is given that request. The mutex
        // is already released, so a callback may call Get or Post.
        done->request->Complete(std::move(done->response));
        if (done->callback) done->callback(*done->request);
    }
}

void CurlHttpClient::AwaitInFlight() {
    awaited_ = true;
    std::unique_lock lock(mutex_);
    // inFlight_ includes completed requests that Poll hasn't collected yet, so the sizes meet when
    // all are done: with three started and one completed, 1 >= 3 keeps waiting.
    finished_.wait(lock, [this] { return completed_.size() >= inFlight_; });
}

std::size_t CurlHttpClient::InFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_ + pendingFiles_.size();
}

}  // namespace engine
