/*
 * Update drains the plug-in's queue each frame, and the messages come back to this class as calls
 * to the four methods registered in Reflect. The two success methods share RaisePhoto, which
 * checks the file before choosing the event. The events are static, so listeners subscribe without
 * needing the handler object.
 */
#include "game/native/OrloPluginHandler.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/native/OrloPlugin.h"

namespace game {

namespace {

bool PhotoExists(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a file system error as false instead of throwing. A folder
    // is not a regular file and fails as well.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void RaisePhoto(engine::Event<std::string>& success, engine::Event<>& failure, const std::string& path) {
    if (PhotoExists(path)) {
        // An existing photo without success listeners ends quietly here; the failure event is not
        // raised for it.
        if (success.HasListeners()) success.Invoke(path);
        return;
    }
    engine::Log::Warning("Photo answer names a missing file; treated as a failed pick", engine::EscapeForLog(path));
    if (failure.HasListeners()) failure.Invoke();
}

}  // namespace

void OrloPluginHandler::Reflect(engine::TypeBuilder<OrloPluginHandler>& type) {
    // These names must equal the strings PhotoPicker builds in SuccessMessage and FailureMessage,
    // because answers are delivered by name.
    type.Method("gotImageFromAlbum", &OrloPluginHandler::gotImageFromAlbum)
        .Method("gotImageFromCamera", &OrloPluginHandler::gotImageFromCamera)
        .Method("gotImageFromAlbumFailed", &OrloPluginHandler::gotImageFromAlbumFailed)
        .Method("gotImageFromCameraFailed", &OrloPluginHandler::gotImageFromCameraFailed);
}

void OrloPluginHandler::Update() { OrloPlugin::DeliverPendingAnswers(); }

void OrloPluginHandler::gotImageFromAlbum(const std::string& path) {
    // Each source passes its own pair of events, so a missing album photo never raises the
    // camera's failure event.
    RaisePhoto(gotImageFromAlbumEvent, gotImageFromAlbumFailedEvent, path);
}

void OrloPluginHandler::gotImageFromCamera(const std::string& path) {
    RaisePhoto(gotImageFromCameraEvent, gotImageFromCameraFailedEvent, path);
}

void OrloPluginHandler::gotImageFromAlbumFailed() {
    if (gotImageFromAlbumFailedEvent.HasListeners()) gotImageFromAlbumFailedEvent.Invoke();
}

void OrloPluginHandler::gotImageFromCameraFailed() {
    if (gotImageFromCameraFailedEvent.HasListeners()) gotImageFromCameraFailedEvent.Invoke();
}

}  // namespace game
