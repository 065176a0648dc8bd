/*
 * Runs an HTTP server on a loopback port in its own thread and answers each path as the test has
 * registered it. A test first sets a route, then gives the client the Url of that path; Serve
 * looks the route up and builds the reply, or a 404 when there is none. Afterwards Hits and
 * BytesSent tell how far the client went. Routes and hit counts are shared by the test and server
 * threads under one mutex, while the byte count is atomic because large bodies are streamed after
 * Serve has returned.
 */
#pragma once
// A loopback HTTP server that misbehaves on purpose: redirects anywhere, bodies of any size sent
// as fast as the socket takes them, and gzip replies that inflate to far more than they weigh.

#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brakkel_test {

class HostileServer {
public:
    HostileServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
        // listen_after_bind blocks until the server stops, hence the thread. The constructor
        // returns only once the server reports that it runs, so the destructor's stop() meets a
        // running server.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HostileServer() {
        // stop() must come first, since it is what lets the thread's listen call return; join()
        // then keeps the members alive until that thread is done with them.
        server_.stop();
        thread_.join();
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// PATH answers STATUS with a Location header.
    void Redirect(const std::string& path, int status, const std::string& location) {
        std::lock_guard lock(mutex_);
        routes_[path] = Route{Route::Kind::Redirect, status, location, 0};
    }
    /// PATH answers a JSON body.
    void Json(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex_);
        routes_[path] = Route{Route::Kind::Json, 200, body, 0};
    }
    /// PATH streams BYTES bytes of spaces (a body that is valid JSON white space, and large).
    void Huge(const std::string& path, std::uint64_t bytes, bool declareLength) {
        std::lock_guard lock(mutex_);
        // With a declared length a client can refuse from the headers alone; a chunked body shows
        // its size only as it is read.
        routes_[path] = Route{declareLength ? Route::Kind::HugeSized : Route::Kind::HugeChunked, 200, {}, bytes};
    }
    /// PATH answers a gzip body that inflates to INFLATED bytes of spaces.
    void GzipBomb(const std::string& path, std::uint64_t inflated) {
        std::lock_guard lock(mutex_);
        // The compressing happens once, here, and under the lock, so requests wait while a large
        // body is prepared.
        routes_[path] = Route{Route::Kind::Gzip, 200, Deflate(inflated), 0};
    }

    /// Requests that reached the server, by path.
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }
    /// Bytes of body the server managed to hand to the socket (all replies together).
    std::uint64_t BytesSent() const { return sent_.load(); }

    /// Gzip data of INFLATED spaces.
    static std::string Deflate(std::uint64_t inflated) {
        z_stream stream{};
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own.
        deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        const std::vector<unsigned char> block(1u << 20, ' ');
        std::string out;
        std::vector<unsigned char> buffer(1u << 16);
        // Feeds the same 1 MiB block again and again, so memory does not grow with INFLATED. For
        // 2.5 MiB the takes are 1, 1 and 0.5 MiB, and the last one carries Z_FINISH. INFLATED 0
        // skips the loop and gives an empty string.
        for (std::uint64_t left = inflated; left > 0 || stream.avail_in > 0;) {
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
            left -= take;
            stream.next_in = const_cast<unsigned char*>(block.data());
            stream.avail_in = static_cast<unsigned>(take);
            const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
            // A full output buffer means deflate may hold more, so it is called again; space left
            // over means this block is used up.
            do {
                stream.next_out = buffer.data();
                stream.avail_out = static_cast<unsigned>(buffer.size());
                deflate(&stream, flush);
                out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
            } while (stream.avail_out == 0);
            if (flush == Z_FINISH) break;
        }
        deflateEnd(&stream);
        return out;
    }

private:
    // The kind decides what text holds: the Location for Redirect, the body for Json, the
    // compressed body for Gzip. Only the two Huge kinds use bytes.
    struct Route {
        enum class Kind { Redirect, Json, HugeSized, HugeChunked, Gzip } kind;
        int status = 200;
        std::string text;
        std::uint64_t bytes = 0;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        Route route{Route::Kind::Json, 404, "{}", 0};
        {
            std::lock_guard lock(mutex_);
            ++hits_[request.path];
            const auto found = routes_.find(request.path);
            // Copied so that the reply is built without the lock, even if a test replaces the
            // route meanwhile.
            if (found != routes_.end()) route = found->second;
        }
        response.status = route.status;
        switch (route.kind) {
            case Route::Kind::Redirect:
                response.set_header("Location", route.text);
                response.set_content("", "text/plain");
                break;
            case Route::Kind::Json: response.set_content(route.text, "application/json"); break;
            case Route::Kind::Gzip:
                response.set_header("Content-Encoding", "gzip");
                response.set_content(route.text, "application/json");
                sent_ += route.text.size();
                break;
            case Route::Kind::HugeSized:
            case Route::Kind::HugeChunked: {
                const std::uint64_t total = route.bytes;
                // Sends at most 64 KiB a call. A total of 100000 goes out as 65536 and 34464
                // bytes, and a call at offset 100000 ends a chunked body through done(). The total
                // is captured by value because route is gone by the time this runs.
                auto provide = [this, total](std::size_t offset, httplib::DataSink& sink) {
                    static const std::string block(64 * 1024, ' ');
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), total - offset));
                    // A failed write, as when the client hangs up, cancels the reply and leaves
                    // its block out of the count.
                    if (!sink.write(block.data(), take)) return false;
                    sent_ += take;
                    return true;
                };
                if (route.kind == Route::Kind::HugeSized) {
                    response.set_content_provider(static_cast<std::size_t>(total), "application/json",
                                                  [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                      return provide(offset, sink);
                                                  });
                } else {
                    response.set_chunked_content_provider(
                        "application/json", [provide](std::size_t offset, httplib::DataSink& sink) { return provide(offset, sink); });
                }
                break;
            }
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::atomic<std::uint64_t> sent_{0};
};

}  // namespace brakkel_test
