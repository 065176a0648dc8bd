#pragma once
// A message of the by-name bus. Each kind sends itself as it is constructed: to every object
// listening for its name, through a by-name call of "_" + its class name without "Message"
// (MessageUpdateActiveCamera arrives at _UpdateActiveCamera, with a pointer to the message).

#include <string>
#include <string_view>

#include "engine/core/MessageArg.h"

namespace engine {
class GameObject;
}

namespace game {

class Message {
public:
    virtual ~Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    const std::string& name() const { return name_; }
    const std::string& methodName() const { return methodName_; }
    /// The argument receivers get: a const pointer to the concrete message.
    virtual engine::MessageArg AsArgument() const = 0;

protected:
    Message() = default;
    /// Stores the name, builds the receiving method's name from className and sends the message
    /// through the live controller; without one it goes nowhere.
    void Register(std::string_view messageName, std::string_view className);

private:
    std::string name_;
    std::string methodName_;
};

/// Coins gained: the whole amount and how much of it lies on the ground.
class MessageAddCoins final : public Message {
public:
    static constexpr std::string_view kName = "AddCoins";
    MessageAddCoins(float total, float onGround);
    explicit MessageAddCoins(float total) : MessageAddCoins(total, 0.0f) {}
    engine::MessageArg AsArgument() const override { return static_cast<const MessageAddCoins*>(this); }
    float TotalAmount = 0.0f;
    float AmountOnGround = 0.0f;
};

/// The world map asks to be loaded.
class MessageLoadMap final : public Message {
public:
    static constexpr std::string_view kName = "LoadMap";
    explicit MessageLoadMap(engine::GameObject* sender);
    engine::MessageArg AsArgument() const override { return static_cast<const MessageLoadMap*>(this); }
    engine::GameObject* sender = nullptr;
};

/// Which camera the world map may make active; the map is on with Map.
enum class ActiveCamera : int { Play = 0, Map = 1 };

/// The active camera changed.
class MessageUpdateActiveCamera final : public Message {
public:
    static constexpr std::string_view kName = "UpdateActiveCamera";
    explicit MessageUpdateActiveCamera(ActiveCamera camera);
    engine::MessageArg AsArgument() const override {
        return static_cast<const MessageUpdateActiveCamera*>(this);
    }
    ActiveCamera activeCamera = ActiveCamera::Play;
};

}  // namespace game
