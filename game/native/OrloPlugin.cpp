/*
 * Holds the one installed plug-in and a queue of its answers, both as function-local statics.
 * Requests go straight to the plug-in, while its answers wait in the queue until
 * DeliverPendingAnswers sends them to the manager object. The queue has no lock, so Answer and the
 * delivery must run on the same thread.
 */
#include "game/native/OrloPlugin.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/native/DesktopNativePlugin.h"

namespace game {

namespace {

// Created on first use, so it is ready even for a call made during static initialisation. The
// reference lets Install assign to it.
std::unique_ptr<DesktopNativePlugin>& Slot() {
    static std::unique_ptr<DesktopNativePlugin> plugin;
    return plugin;
}

// Kept apart from the plug-in, so answers already queued survive a later Install.
std::deque<std::pair<std::string, std::string>>& Pending() {
    static std::deque<std::pair<std::string, std::string>> answers;
    return answers;
}

}  // namespace

// The previous plug-in is destroyed by the assignment, so pointers obtained earlier from Installed
// become invalid.
void OrloPlugin::Install(std::unique_ptr<DesktopNativePlugin> plugin) { Slot() = std::move(plugin); }
DesktopNativePlugin* OrloPlugin::Installed() { return Slot().get(); }

void OrloPlugin::Answer(const std::string& message, const std::string& argument) {
    Pending().emplace_back(message, argument);
}

bool OrloPlugin::CheckForRegularSaves() { return Installed() != nullptr && Installed()->CheckForRegularSaves(); }

void OrloPlugin::CopySaveFiles() {
    if (Installed() != nullptr) Installed()->CopySaveFiles();
}

void OrloPlugin::LoadSaveFiles() {
    if (Installed() != nullptr) Installed()->LoadSaveFiles();
}

void OrloPlugin::getImageFromAlbum() {
    if (Installed() != nullptr) Installed()->GetImageFromAlbum();
}

void OrloPlugin::getImageFromCamera() {
    if (Installed() != nullptr) Installed()->GetImageFromCamera();
}

bool OrloPlugin::checkIfDeviceHasCamera() {
    // Without a plug-in there is nothing to ask: no camera.
    return Installed() != nullptr && Installed()->CheckIfDeviceHasCamera();
}

void OrloPlugin::DeliverPendingAnswers() {
    // Polling comes before the swap, so an answer queued during the poll still goes out with this
    // batch.
    if (DesktopNativePlugin* plugin = Installed()) plugin->Picker().Poll();
    // Take the batch first: a receiver may ask the plug-in again, whose answer waits a frame.
    std::deque<std::pair<std::string, std::string>> batch;
    // The swap also keeps the loop below valid, since adding to a deque while iterating over it
    // invalidates its iterators.
    batch.swap(Pending());
    if (batch.empty()) return;
    engine::GameObject* manager = engine::GameObject::Find(kManagerObject);
    if (manager == nullptr) {
        engine::Log::Warning("No plug-in manager object; native answers dropped", kManagerObject);
        // The batch has already left the queue, so these answers are not tried again when a
        // manager appears later.
        return;
    }
    for (const auto& [message, argument] : batch) {
        manager->SendMessage(message, engine::MessageArg(argument), engine::SendMessageOptions::DontRequireReceiver);
    }
}

std::size_t OrloPlugin::PendingAnswerCount() { return Pending().size(); }

}  // namespace game
