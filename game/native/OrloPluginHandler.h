#pragma once
// Receives the plug-in's answers by name on the object "OrloPluginManager" and raises them as
// four static events. A success answer whose photo file is missing raises the failure event,
// so a waiting loading screen always closes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class OrloPluginHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(OrloPluginHandler, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<OrloPluginHandler>& type);

    /// Path of the stored photo.
    inline static engine::Event<std::string> gotImageFromAlbumEvent;
    inline static engine::Event<std::string> gotImageFromCameraEvent;
    inline static engine::Event<> gotImageFromAlbumFailedEvent;
    inline static engine::Event<> gotImageFromCameraFailedEvent;

    /// Delivers the plug-in answers queued since the last frame.
    void Update() override;

    void gotImageFromAlbum(const std::string& path);
    void gotImageFromCamera(const std::string& path);
    void gotImageFromAlbumFailed();
    void gotImageFromCameraFailed();
};

}  // namespace game
