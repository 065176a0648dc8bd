#pragma once
// Attaches sound to the application: the mixer when a window opened (silent recording when
// headless or without an audio device) and the audio system. Call after the window hook.

namespace engine {

class Application;

void InstallAudioModule(Application& app);

}  // namespace engine
