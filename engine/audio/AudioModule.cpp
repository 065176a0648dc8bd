/*
 * Chooses the mixer only for a windowed run that is not headless, then adds the audio system to
 * the application's scene.
 */
#include "engine/audio/AudioModule.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace engine {

void InstallAudioModule(Application& app) {
    if (app.IsWindowed() && !app.options().headless) {
        Audio::UseMixer();
    } else {
        Audio::SetBackend(nullptr);
    }
    app.scene().AddSystem(std::make_unique<AudioSystem>());
}

}  // namespace engine
