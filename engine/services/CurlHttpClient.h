#pragma once
// HttpClient on libcurl's multi interface: many transfers in flight, driven without threads of
// our own by Poll. TLS peer and host checks are on unless the options turn them off.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/services/HttpClient.h"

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

    /// FIELDS as an application/x-www-form-urlencoded body, in order.
    static std::string EncodeForm(const FormFields& fields);

private:
    struct Transfer;
    struct Finished;

    std::shared_ptr<const HttpRequest> Start(const std::string& url, const std::optional<std::string>& postBody,
                                             Callback callback);
    std::shared_ptr<const HttpRequest> StartFile(const std::string& url, Callback callback);

    HttpClientOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept opaque so curl's header stays out of ours
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
    std::deque<std::unique_ptr<Finished>> pendingFiles_;
};

}  // namespace engine
