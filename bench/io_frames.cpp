// Frames while slow outside work runs: a save under a disk whose every fsync takes 300 ms, a
// loopback server sending a 1 GB body or a gzip reply that inflates to 1 GiB, and a large photo
// taken in. A frame here is the services' per-frame work (Services::Poll: web requests and the
// worker's finished jobs); the counters give the longest frame and the mean one, against a quiet
// frame's, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/BackgroundJobs.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/Services.h"
#include "game/native/PhotoPicker.h"
#include "game/services/ServerReply.h"
#include "game/state/SaveFile.h"
#include "game/state/SaveLoad.h"
#include "tests/hardening/HostileServer.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/services/SelfSignedCertificate.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Runs frames (Services::Poll, then sleeping to the next 1/60 s) until DONE says so, and
/// reports the longest and the mean frame.
template <typename Done>
void RunFrames(benchmark::State& state, Done done) {
    double longest = 0.0;
    double total = 0.0;
    int frames = 0;
    for (auto _ : state) {
        frames = 0;
        longest = 0.0;
        total = 0.0;
        while (!done() || frames == 0) {
            const auto start = Clock::now();
            engine::Services::Poll();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
            if (frames > 60 * 60) break;  // a minute: something is stuck
        }
    }
    state.counters["longest_ms"] = longest;
    state.counters["mean_ms"] = frames > 0 ? total / frames : 0.0;
    state.counters["frames"] = frames;
}

class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("brakkel-bench-io-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "config");
        engine::Services::SetFolders(engine::FolderLayout(path_, path_ / "config", path_ / "shared"));
        engine::Services::SetFiles(std::make_shared<engine::DiskFileSystem>());
    }
    ~Folder() {
        engine::Services::Reset();
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_QuietFrame(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    const Folder folder;
    int left = 120;
    RunFrames(state, [&] { return --left <= 0; });
}
BENCHMARK(BM_QuietFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWhileASaveWaitsOnSlowFsync(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    const Folder folder;
    engine::AtomicFile::SystemCalls slow = engine::AtomicFile::PosixCalls();
    const auto fsync = slow.fsync;
    slow.fsync = [fsync](int fd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return fsync(fd);
    };
    engine::AtomicFile::SetSystemCalls(slow);
    game::SaveLoad::SetBackgroundWrites(true);
    game::SaveFile record;
    bool queued = false;
    // Settles without waiting, as a windowed game does.
    engine::Services::InstallDesktop({}, folder.path(), false);
    RunFrames(state, [&] {
        if (!queued) {
            game::SaveLoad::QueueSaveFile(game::SaveLoad::SlotFileName(0), record);
            queued = true;
            return false;
        }
        return engine::Services::Jobs().Pending() == 0;
    });
    game::SaveLoad::SetBackgroundWrites(false);
    engine::AtomicFile::SetSystemCalls(engine::AtomicFile::PosixCalls());
}
BENCHMARK(BM_FramesWhileASaveWaitsOnSlowFsync)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesWhileAReplyArrives(benchmark::State& state, const std::string& path) {
    engine::Log::SetPrintEnabled(false);
    const Folder folder;
    brakkel_test::HostileServer server;
    server.Huge("/huge", 1ull << 30, true);
    server.Huge("/chunks", 1ull << 30, false);
    server.GzipBomb("/bomb", 1ull << 30);
    engine::HttpClientOptions options;
    options.maxReplyBytes = game::ServerReply::kMaxBytes;
    engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>(options));
    const auto request = engine::Services::Http().Get(server.Url(path));
    RunFrames(state, [&] { return request->IsDone(); });
    engine::Services::SetHttp(nullptr);
}

void BM_FramesWhileA1GBBodyArrives(benchmark::State& state) { FramesWhileAReplyArrives(state, "/huge"); }
BENCHMARK(BM_FramesWhileA1GBBodyArrives)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWhileA1GBChunkedBodyArrives(benchmark::State& state) { FramesWhileAReplyArrives(state, "/chunks"); }
BENCHMARK(BM_FramesWhileA1GBChunkedBodyArrives)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWhileAGzipBombArrives(benchmark::State& state) { FramesWhileAReplyArrives(state, "/bomb"); }
BENCHMARK(BM_FramesWhileAGzipBombArrives)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first https request loads the system's certificate store during its handshake (tens of
// milliseconds): on the client's thread, not in a frame. The loopback server's certificate is
// self-signed, so the request ends refused, after the store was loaded.
void BM_FramesWhileTheFirstHttpsRequestConnects(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    const Folder folder;
    brakkel_test::SelfSignedCertificate certificate;
    brakkel_test::LoopbackHttpServer secure(certificate.certificate(), certificate.key());
    secure.Script("/check", {200, "{}"});
    engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>());
    const auto request = engine::Services::Http().Post(secure.Url("/check"), {{"ping", "ping"}});
    RunFrames(state, [&] { return request->IsDone(); });
    engine::Services::SetHttp(nullptr);
}
BENCHMARK(BM_FramesWhileTheFirstHttpsRequestConnects)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesWhileAPhotoIsTakenIn(benchmark::State& state, int side) {
    engine::Log::SetPrintEnabled(false);
    const Folder folder;
    engine::Services::InstallDesktop({}, folder.path(), false);
    const auto file = folder.path() / "photo.png";
    engine::Image image(side, side, engine::Rgba8{200, 120, 90, 255});
    for (int y = 0; y < side; y += 7) image.SetPixel(y, y, engine::Rgba8{0, 0, 0, 255});
    engine::Services::Files().Write(file, image.EncodeToPng());
    bool answered = false;
    game::PhotoPicker picker(folder.path(), engine::Services::Files(),
                             [&](const std::string&, const std::string&) { answered = true; });
    picker.TakeInBackground(true);
    picker.SetPresetPhoto(file);
    bool asked = false;
    RunFrames(state, [&] {
        if (!asked) {
            picker.Show(game::PhotoPicker::Source::Album);
            asked = true;
        }
        return answered;
    });
}

void BM_FramesWhileA7000PhotoIsTakenIn(benchmark::State& state) { FramesWhileAPhotoIsTakenIn(state, 7000); }
BENCHMARK(BM_FramesWhileA7000PhotoIsTakenIn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWhileA4800PhotoIsTakenIn(benchmark::State& state) { FramesWhileAPhotoIsTakenIn(state, 4800); }
BENCHMARK(BM_FramesWhileA4800PhotoIsTakenIn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
