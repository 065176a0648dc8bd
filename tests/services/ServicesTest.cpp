#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include "engine/services/FilePreferences.h"
#include "tests/services/TempFolder.h"

namespace {

class CountingHttp final : public engine::HttpClient {
public:
    std::shared_ptr<const engine::HttpRequest> Get(const std::string& url, Callback) override {
        return std::make_shared<engine::HttpRequest>(url);
    }
    std::shared_ptr<const engine::HttpRequest> Post(const std::string& url, const engine::FormFields&,
                                                    Callback) override {
        return std::make_shared<engine::HttpRequest>(url);
    }
    void Poll() override { ++polls; }
    std::size_t InFlight() const override { return 0; }
    int polls = 0;
};

TEST(Services, DesktopSetLivesInTheSaveDirAndPollReachesTheInstalledClient) {
    brakkel_test::TempFolder folder;
    engine::Services::InstallDesktop([](std::string_view) { return std::nullopt; }, folder / "run", true);
    EXPECT_EQ(engine::Services::Folders().Documents(), folder / "run");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "run/config"));
    engine::Services::Prefs().SetString("Language", "ko");
    ASSERT_TRUE(engine::Services::Prefs().Save());
    // A second preferences object reads the file anew, so the value must have reached the disk and
    // not just the memory of the first.
    EXPECT_EQ(engine::FilePreferences(folder / "run/config/preferences.json").GetString("Language"), "ko");
    EXPECT_FALSE(engine::Services::Urls().Open("ftp://x")) << "headless opener still refuses other schemes";

    // The test keeps its own shared pointer, so the count stays readable after the client is
    // handed over.
    const auto http = std::make_shared<CountingHttp>();
    engine::Services::SetHttp(http);
    engine::Services::Poll();
    engine::Services::Poll();
    EXPECT_EQ(http->polls, 2);
    engine::Services::Reset();
}

}  // namespace
