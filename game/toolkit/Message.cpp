/*
 * Builds a message's two names and hands it to the controller while its constructor is still
 * running. Concrete classes therefore set their fields in the initializer list, before Register.
 */
#include "game/toolkit/Message.h"

#include "game/toolkit/MessageController.h"

namespace game {

namespace {
constexpr std::string_view classPrefix = "Message";
}

void Message::Register(std::string_view messageName, std::string_view className) {
    name_ = std::string(messageName);
    if (className.starts_with(classPrefix)) className.remove_prefix(classPrefix.size());
    methodName_.assign(1, '_');
    methodName_.append(className);
    // Send calls the virtual AsArgument, which resolves to the concrete class because Register
    // runs in that class's constructor body.
    if (MessageController* controller = MessageController::instance.Get()) controller->Send(*this);
}

MessageAddCoins::MessageAddCoins(float total, float onGround) : TotalAmount(total), AmountOnGround(onGround) {
    Register(kName, "MessageAddCoins");
}

MessageLoadMap::MessageLoadMap(engine::GameObject* sender_) : sender(sender_) { Register(kName, "MessageLoadMap"); }

MessageUpdateActiveCamera::MessageUpdateActiveCamera(ActiveCamera camera) : activeCamera(camera) {
    Register(kName, "MessageUpdateActiveCamera");
}

}  // namespace game
