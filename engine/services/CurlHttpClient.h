#pragma once
// HttpClient on libcurl's multi interface: many transfers in flight, driven by one worker thread
// of the client's own (connecting, the TLS handshake with its certificate store, reading and
// inflating replies never hold a frame). Completions and callbacks are handed out by Poll, on the
// caller's thread. TLS peer and host checks are on unless the options turn them off.

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/services/HttpClient.h"
#include "engine/services/ServerAddress.h"

namespace engine {

struct HttpClientOptions {
    /// Whole-transfer time-out.
    std::chrono::milliseconds timeout{30000};
    /// Time-out for establishing the connection.
    std::chrono::milliseconds connectTimeout{10000};
    /// Replies (and local files) larger than this fail with an error.
    std::size_t maxReplyBytes = 64u * 1024u * 1024u;
    /// Check the server's certificate and name. Only a test against a self-signed server
    /// should turn this off.
    bool verifyTls = true;
    /// Certificate bundle to trust instead of the system's.
    std::optional<std::string> caBundlePath;
    long maxRedirects = 5;
    /// Each redirect's target must pass this rule (empty: allowed), or the request fails with
    /// the refusal. The same rule as for the server's address, by default.
    std::function<std::string(const std::string& url)> redirectRule = [](const std::string& url) {
        return ServerAddress::Refusal(url);
    };
    std::string userAgent = "brakkel";
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpClientOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpRequest> Get(const std::string& url, Callback callback = {}) override;
    std::shared_ptr<const HttpRequest> Post(const std::string& url, const FormFields& fields,
                                            Callback callback = {}) override;
    void Poll() override;
    std::size_t InFlight() const override;
    void AwaitInFlight() override;

    /// FIELDS as an application/x-www-form-urlencoded body, in order.
    static std::string EncodeForm(const FormFields& fields);

private:
    struct Transfer;
    struct Finished;

    std::shared_ptr<const HttpRequest> Start(const std::string& url, const std::optional<std::string>& postBody,
                                             Callback callback);
    std::shared_ptr<const HttpRequest> StartFile(const std::string& url, Callback callback);
    /// Worker: starts TRANSFER's hop on a new handle (a transfer that cannot start is queued as failed).
    void Begin(std::unique_ptr<Transfer> transfer);
    /// Worker: the loop, and one pass over the transfers.
    void Work();
    void Perform();
    void FailNow(std::unique_ptr<Transfer> transfer, const std::string& error);
    /// Why TRANSFER may not follow its redirect to TARGET; empty when it may.
    std::string RedirectRefusal(const Transfer& transfer, const std::string& target) const;

    HttpClientOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept opaque so curl's header stays out of ours
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;  // the worker's
    std::deque<std::unique_ptr<Finished>> pendingFiles_;              // the caller's
    std::uint64_t nextSequence_ = 0;                                  // the caller's
    bool awaited_ = false;  // the caller's: the next Poll hands out in the order asked
    // Shared between the caller and the worker.
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<std::unique_ptr<Finished>> completed_;
    std::condition_variable finished_;  // told each time completed_ grows
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
