#pragma once
// The game's side of the native plug-in: static forwards to the installed plug-in. Without one
// (tests, tools, a platform without it) every call returns at once and the checks answer false.
// The plug-in's answers are queued and delivered by name, on the next frame, to the scene
// object named "OrloPluginManager" (see OrloPluginHandler).

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "game/native/DesktopNativePlugin.h"

namespace game {


class OrloPlugin {
public:
    OrloPlugin() = delete;

    static constexpr const char* kManagerObject = "OrloPluginManager";

    /// Makes PLUGIN the one the forwards reach (null removes it). Build it with Answer() as its
    /// answer handler.
    static void Install(std::unique_ptr<DesktopNativePlugin> plugin);
    static DesktopNativePlugin* Installed();
    /// The answer handler to give the plug-in: queues (message, argument) for the next frame.
    static void Answer(const std::string& message, const std::string& argument);

    static bool CheckForRegularSaves();
    static void CopySaveFiles();
    static void LoadSaveFiles();
    static void getImageFromAlbum();
    static void getImageFromCamera();
    static bool checkIfDeviceHasCamera();

    /// Sends every queued answer to the manager object (dropped with a warning when it is
    /// missing). Called once per frame by OrloPluginHandler.
    static void DeliverPendingAnswers();
    static std::size_t PendingAnswerCount();
};

}  // namespace game
