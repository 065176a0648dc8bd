#pragma once
// A request in flight. The client completes it on the main thread inside HttpClient::Poll, so
// a coroutine can hold the handle and wait until IsDone().

#include <string>

#include "engine/services/HttpResponse.h"

namespace engine {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    /// The response; meaningful once IsDone().
    const HttpResponse& Response() const { return response_; }

    /// Called by the client that owns the transfer.
    void Complete(HttpResponse response) {
        response_ = std::move(response);
        done_ = true;
    }

private:
    std::string url_;
    HttpResponse response_;
    bool done_ = false;
};

}  // namespace engine
