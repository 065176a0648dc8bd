#pragma once
// The by-name message bus: objects listen for a message name; a sent message reaches each live
// listener, in listening order, through a by-name call. Destroyed listeners are dropped when a
// send meets them. One controller per game; a second one destroys its own object.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Message;

class MessageController : public engine::Behaviour {
    BRAKKEL_COMPONENT(MessageController, engine::Behaviour)
public:
    /// The live controller, or null.
    inline static engine::Ref<MessageController> instance;

    void Awake() override;
    void OnDestroy() override;

    /// Registers listener for the name, once (a second call adds nothing).
    void Listen(std::string_view messageName, engine::GameObject& listener);
    void Listen(std::string_view messageName, const engine::Component& listener) {
        Listen(messageName, listener.gameObject());
    }
    void StopListen(std::string_view messageName, engine::GameObject& listener);
    void Send(const Message& message);

    /// Listeners held for the name, live or not yet pruned.
    std::size_t ListenerCount(std::string_view messageName) const;

private:
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> listeners_;
};

}  // namespace game
