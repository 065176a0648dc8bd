#pragma once
// Asynchronous web requests. Requests run in the background; their completions (the request's
// done flag and its callback) happen only inside Poll, which the frame loop calls once per
// frame on the main thread. Behind an interface so tests can script replies.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/HttpRequest.h"

namespace engine {

/// Form fields in the order they are sent (name, value).
using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
public:
    /// Called inside Poll with the finished request. May start new requests.
    using Callback = std::function<void(const HttpRequest&)>;

    virtual ~HttpClient() = default;

    /// Starts a GET of URL. A "file://" address reads the local file instead (completed at the
    /// next Poll like any other request).
    virtual std::shared_ptr<const HttpRequest> Get(const std::string& url, Callback callback = {}) = 0;
    /// Starts a POST of FIELDS, URL-encoded in the given order.
    virtual std::shared_ptr<const HttpRequest> Post(const std::string& url, const FormFields& fields,
                                                    Callback callback = {}) = 0;
    /// Advances every transfer and completes the finished ones, in completion order.
    virtual void Poll() = 0;
    /// Requests started and not yet completed.
    virtual std::size_t InFlight() const = 0;
    /// Blocks until every request started so far has finished (each ends by its own time-out);
    /// the next Poll hands them out in the order they were asked. A headless run calls it before
    /// each Poll, so a reply lands in the frame after it was asked whatever the machine's load,
    /// and a seeded run repeats.
    virtual void AwaitInFlight() {}
};

/// "file://" followed by PATH: the address form of a local file.
std::string FileUrl(const std::string& path);

}  // namespace engine
