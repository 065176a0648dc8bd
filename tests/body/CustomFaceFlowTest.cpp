// A photo answered by the picker opens the face editor; once cropped it becomes the custom boss's
// face in the play scene: saved, shown on boss 8, switched to, and restored at the next start; a
// bad picture opens nothing and changes nothing.

#include "tests/boss/BossFixture.h"

#include <fstream>
#include <iterator>

#include "engine/render/Camera.h"
#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/boss/CustomFace.h"
#include "game/native/OrloPluginHandler.h"

namespace game::testing {
namespace {

// Drives the whole path of a custom face through the picker's events, from a picture file on disk
// to a boss wearing the face. The fixture writes the pictures into the temporary directory and
// deletes them afterwards. The test then runs in one fixed order, because the bad picture and the
// restart both rely on the face that the good photo saved before them.
class CustomFaceFlow : public BossScene {
protected:
    std::filesystem::path WritePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = std::filesystem::temp_directory_path() / ("brakkel_flow_" + name);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone is given the path.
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
    engine::GameObject& camera = scene_->CreateGameObject("HudCamera");
    camera.transform().SetPosition({0.0f, 0.0f, -50.0f});
    play.hudCamera = camera.AddComponent<engine::Camera>();
    AddFloor();
    Step();
    ASSERT_NE(play.bossHandler->SpawnBoss(BossID::Principal, {0.0f, 0.0f, -0.5f}), nullptr);
    Step();
    // A face left by an earlier run would make the later check that the file exists pass for
    // nothing.
    std::filesystem::remove(PlayScene::CustomFacePath());
    // The counter is static and may already have counted other saves, so the test compares against
    // this starting value.
    const int saved = PlayScene::customFacesSaved;

    engine::Image photo(500, 400, {200, 150, 120, 255});
    OrloPluginHandler::gotImageFromAlbumEvent.Invoke(WritePicture("photo.png", photo.EncodeToPng()).string());
    Step();
    ASSERT_NE(PlayScene::FaceEditor(), nullptr) << "the editor opens on the photo";
    EXPECT_EQ(PlayScene::customFacesSaved, saved) << "nothing is saved before the crop";
    PlayScene::FaceEditor()->Crop();
    StepSeconds(1.0f);
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1);
    ASSERT_TRUE(std::filesystem::exists(PlayScene::CustomFacePath()));
    BossScript* boss = play.GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossID, BossID::PhotoBoss);
    EXPECT_NE(BossCustomFaceScript::Find(*boss), nullptr) << "boss 8 wears the face";

    const std::vector<std::uint8_t> face = Read(PlayScene::CustomFacePath());
    // Cut from the saved face itself, so the bytes begin like a real picture and break off after
    // 40.
    const std::vector<std::uint8_t> broken(face.begin(), face.begin() + 40);
    // The good photo came through the album event; this one takes the camera event, so both
    // entrances are used.
    OrloPluginHandler::gotImageFromCameraEvent.Invoke(WritePicture("broken.png", broken).string());
    Step();
    EXPECT_EQ(PlayScene::FaceEditor(), nullptr) << "a broken picture opens no editor";
    EXPECT_EQ(Read(PlayScene::CustomFacePath()), face) << "the old face stays";
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1);

    // The next start finds the saved face.
    play.customFace.reset();
    // With the face in memory dropped just before, the only place it can come back from is the
    // saved file.
    play.InitCustomBossTexture();
    ASSERT_TRUE(play.customFace.has_value());
    EXPECT_EQ(play.customFace->width(), CustomFace::kFaceSize);
}

}  // namespace
}  // namespace game::testing
