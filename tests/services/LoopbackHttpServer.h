#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) with scripted replies, for tests of code
// that talks to a web server. Every request it receives is recorded with its form fields in
// the order they were sent. An HTTPS form takes a certificate and key. Link PkgConfig::HTTPLIB (cpp-httplib) to use it.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brakkel_test {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        /// Time before the reply is sent (cut short when the server stops).
        std::chrono::milliseconds delay{0};
    };

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        /// The URL-encoded body's fields, decoded, in the order sent.
        std::vector<std::pair<std::string, std::string>> fields;
    };

    /// A plain HTTP server.
    LoopbackHttpServer() : LoopbackHttpServer(std::make_unique<httplib::Server>()) {}
    /// An HTTPS server presenting CERTIFICATE (the objects are copied by the server).
    LoopbackHttpServer(X509* certificate, EVP_PKEY* key)
        : LoopbackHttpServer(std::make_unique<httplib::SSLServer>(certificate, key)) {}

    explicit LoopbackHttpServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
        server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
        secure_ = dynamic_cast<httplib::SSLServer*>(server_.get()) != nullptr;
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackHttpServer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_->stop();
        thread_.join();
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Answers requests to PATH (any method) with REPLY from now on.
    void Script(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }

    std::string Url(const std::string& path) const {
        return std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }

    std::vector<Received> Requests() const {
        const std::lock_guard lock(mutex_);
        return received_;
    }

    static std::string Decode(const std::string& text) {
        std::string result;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                result += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                result += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                result += text[i];
            }
        }
        return result;
    }

    static std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        std::size_t start = 0;
        while (start < body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            const std::string field = body.substr(start, end - start);
            const std::size_t equals = field.find('=');
            fields.emplace_back(Decode(field.substr(0, equals)),
                                equals == std::string::npos ? std::string() : Decode(field.substr(equals + 1)));
            start = end + 1;
        }
        return fields;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        Reply reply{404, "{}", "application/json", std::chrono::milliseconds(0)};
        {
            std::unique_lock lock(mutex_);
            received_.push_back(Received{request.method, request.path, request.body, ParseForm(request.body)});
            const auto found = replies_.find(request.path);
            if (found != replies_.end()) reply = found->second;
            if (reply.delay.count() > 0) wake_.wait_for(lock, reply.delay, [this] { return stopping_; });
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool secure_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
};

}  // namespace brakkel_test
