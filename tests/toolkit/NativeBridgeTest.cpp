/*
 * Drives the static OrloPlugin bridge and its receiver in the scene, OrloPluginHandler, with a
 * null plug-in installed. The fixture puts a handler on an object bearing the manager name,
 * subscribes to three static events and turns each into a line of log, so tests compare plain
 * text. Answers enter either through OrloPlugin::Answer, which queues them until a frame or an
 * explicit delivery, or by calling the handler directly. Queue and events are static and outlive a
 * scene, so the fixture empties the one beforehand and unsubscribes from the other afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/native/OrloPlugin.h"
#include "game/native/OrloPluginHandler.h"

namespace {

using game::OrloPlugin;
using game::OrloPluginHandler;

class NativeBridge : public ::testing::Test {
protected:
    NativeBridge() {
        OrloPlugin::Install(nullptr);
        // Flushes answers left by an earlier test of the same process while no handler or listener
        // of this test exists yet, so they cannot reach its log.
        OrloPlugin::DeliverPendingAnswers();
        handler = scene.CreateGameObject(OrloPlugin::kManagerObject).AddComponent<OrloPluginHandler>();
        // The order of these subscriptions is fixed: the destructor and one test pick tokens by
        // index, 0 for album, 1 for album failed, 2 for camera failed.
        tokens.push_back(OrloPluginHandler::gotImageFromAlbumEvent.Subscribe(
            [this](std::string path) { log.push_back("album:" + path); }));
        tokens.push_back(OrloPluginHandler::gotImageFromAlbumFailedEvent.Subscribe([this] { log.push_back("album failed"); }));
        tokens.push_back(OrloPluginHandler::gotImageFromCameraFailedEvent.Subscribe([this] { log.push_back("camera failed"); }));
    }
    // The callbacks capture this, so they must leave the static events before the fixture dies.
    ~NativeBridge() override {
        OrloPluginHandler::gotImageFromAlbumEvent.Unsubscribe(tokens[0]);
        OrloPluginHandler::gotImageFromAlbumFailedEvent.Unsubscribe(tokens[1]);
        OrloPluginHandler::gotImageFromCameraFailedEvent.Unsubscribe(tokens[2]);
        std::filesystem::remove(photo);
    }
    // One file per test: ctest runs the tests of this fixture in parallel processes.
    std::filesystem::path photo = std::filesystem::temp_directory_path() /
        (std::string("toolkit_bridge_photo_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jpg");
    engine::Scene scene;
    OrloPluginHandler* handler = nullptr;
    std::vector<engine::EventToken> tokens;
    std::vector<std::string> log;
};

TEST_F(NativeBridge, WithoutThePlugInEveryCallReturnsAtOnce) {
    EXPECT_FALSE(OrloPlugin::CheckForRegularSaves());
    EXPECT_FALSE(OrloPlugin::checkIfDeviceHasCamera());
    OrloPlugin::CopySaveFiles();
    OrloPlugin::LoadSaveFiles();
    OrloPlugin::getImageFromAlbum();
    OrloPlugin::getImageFromCamera();
    EXPECT_EQ(OrloPlugin::PendingAnswerCount(), 0u);
}

TEST_F(NativeBridge, AnswersArriveByNameOnTheNextFrame) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // answer names it.
    std::ofstream(photo) << "jpeg";
    OrloPlugin::Answer("gotImageFromAlbum", photo.string());
    EXPECT_TRUE(log.empty());
    scene.RunFrame(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"album:" + photo.string()}));
    EXPECT_EQ(OrloPlugin::PendingAnswerCount(), 0u);
}

TEST_F(NativeBridge, APhotoAnswerWithoutItsFileRaisesTheFailure) {
    handler->gotImageFromAlbum((std::filesystem::temp_directory_path() / "no_such_photo.jpg").string());
    handler->gotImageFromAlbum("");
    EXPECT_EQ(log, (std::vector<std::string>{"album failed", "album failed"}));
}

TEST_F(NativeBridge, FailuresReachOnlyTheirListeners) {
    handler->gotImageFromCameraFailed();
    EXPECT_EQ(log, (std::vector<std::string>{"camera failed"}));
    OrloPluginHandler::gotImageFromCameraFailedEvent.Unsubscribe(tokens[2]);
    engine::LogCapture capture;
    handler->gotImageFromCameraFailed();
    handler->gotImageFromCamera(photo.string());  // nobody listens for camera photos
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(NativeBridge, AnswersWithoutTheManagerObjectAreDroppedWithAWarning) {
    // The frame carries out the destruction, so the later delivery finds no object of that name.
    // The capture opens after it and counts the delivery's warning alone.
    engine::Object::Destroy(handler->gameObject());
    scene.RunFrame(0.02);
    OrloPlugin::Answer("gotImageFromAlbumFailed", "");
    engine::LogCapture capture;
    OrloPlugin::DeliverPendingAnswers();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
