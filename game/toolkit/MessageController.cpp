/*
 * Keeps a list of listening objects per message name and delivers each sent message by calling a
 * named method on them. The first controller to wake claims the shared instance, through which
 * messages find it.
 */
#include "game/toolkit/MessageController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/toolkit/Message.h"

namespace game {

namespace {

// An object already marked for destruction can still be referenced, so both conditions are tested.
bool IsLive(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* object = ref.Get();
    return object != nullptr && !object->IsMarkedForDestroy();
}

}  // namespace

void MessageController::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void MessageController::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the live controller.
    if (instance.Get() == this) instance = nullptr;
}

void MessageController::Listen(std::string_view messageName, engine::GameObject& listener) {
    auto found = listeners_.find(messageName);
    if (found == listeners_.end()) found = listeners_.emplace(std::string(messageName), std::vector<engine::Ref<engine::GameObject>>{}).first;
    auto& list = found->second;
    const engine::Ref<engine::GameObject> ref(listener);
    // A second entry would deliver each message twice to the same object.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void MessageController::StopListen(std::string_view messageName, engine::GameObject& listener) {
    const auto found = listeners_.find(messageName);
    if (found == listeners_.end()) return;
    auto& list = found->second;
    const engine::Ref<engine::GameObject> ref(listener);
    // The name stays in the map even with no listeners left, so the list reference held by a
    // running Send remains valid.
    list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

void MessageController::Send(const Message& message) {
    const auto found = listeners_.find(message.name());
    if (found == listeners_.end()) return;
    auto& list = found->second;
    const engine::MessageArg argument = message.AsArgument();
    // By index: a receiver may listen or stop listening while the walk runs.
    for (std::size_t i = 0; i < list.size();) {
        if (!IsLive(list[i])) {
            // The next entry moves into slot i, so the index stays put.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The pointer is taken and the index advanced before the call, because a receiver that
        // listens may make the vector reallocate.
        engine::GameObject* listener = list[i].Get();
        ++i;
        listener->SendMessage(message.methodName(), argument, engine::SendMessageOptions::DontRequireReceiver);
    }
}

std::size_t MessageController::ListenerCount(std::string_view messageName) const {
    const auto found = listeners_.find(messageName);
    return found == listeners_.end() ? 0 : found->second.size();
}

}  // namespace game
