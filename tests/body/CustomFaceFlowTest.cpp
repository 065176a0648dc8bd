// A photo answered by the picker becomes the custom boss's face in the play scene: saved,
// shown on boss 8, switched to, and restored at the next start; a bad picture changes nothing.

#include "tests/boss/BossFixture.h"

#include <fstream>
#include <iterator>

#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/CustomFace.h"
#include "game/native/OrloPluginHandler.h"

namespace game::testing {
namespace {

class CustomFaceFlow : public BossScene {
protected:
    std::filesystem::path WritePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = std::filesystem::temp_directory_path() / ("brakkel_flow_" + name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        written_.push_back(path);
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void TearDown() override {
        for (const auto& path : written_) std::filesystem::remove(path);
        BossScene::TearDown();
    }
    std::vector<std::filesystem::path> written_;
};

TEST_F(CustomFaceFlow, APickedPhotoBecomesTheCustomBossFaceAndABadOneChangesNothing) {
    PlayScene& play = AddPlayScene();
    AddFloor();
    Step();
    ASSERT_NE(play.bossHandler->SpawnBoss(BossID::Principal, {0.0f, 0.0f, -0.5f}), nullptr);
    Step();
    std::filesystem::remove(PlayScene::CustomFacePath());
    const int saved = PlayScene::customFacesSaved;

    engine::Image photo(500, 400, {200, 150, 120, 255});
    OrloPluginHandler::gotImageFromAlbumEvent.Invoke(WritePicture("photo.png", photo.EncodeToPng()).string());
    Step(3);
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1);
    ASSERT_TRUE(std::filesystem::exists(PlayScene::CustomFacePath()));
    BossScript* boss = play.GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossID, BossID::PhotoBoss);
    EXPECT_NE(BossCustomFaceScript::Find(*boss), nullptr) << "boss 8 wears the face";

    const std::vector<std::uint8_t> face = Read(PlayScene::CustomFacePath());
    const std::vector<std::uint8_t> broken(face.begin(), face.begin() + 40);
    OrloPluginHandler::gotImageFromCameraEvent.Invoke(WritePicture("broken.png", broken).string());
    Step();
    EXPECT_EQ(Read(PlayScene::CustomFacePath()), face) << "the old face stays";
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1);

    // The next start finds the saved face.
    play.customFace.reset();
    play.InitCustomBossTexture();
    ASSERT_TRUE(play.customFace.has_value());
    EXPECT_EQ(play.customFace->width(), CustomFace::kFaceSize);
}

}  // namespace
}  // namespace game::testing
