/*
 * Here a message is sent by constructing it: the constructor goes through the static
 * MessageController, which calls the method named by the message on each registered object before
 * the constructor returns. CameraListener writes what it hears into a file-wide list that the
 * tests compare. So the controller must exist and the listeners must be registered before a
 * message variable is declared. The tests cover order and duplicates, destroyed listeners, a
 * missing controller and a second one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "game/toolkit/Message.h"
#include "game/toolkit/MessageController.h"

namespace {

using game::ActiveCamera;
using game::MessageController;
using game::MessageUpdateActiveCamera;

// This list outlives each test, so the fixture clears it first.
std::vector<std::string> received;

class CameraListener : public engine::Behaviour {
    BRAKKEL_COMPONENT(CameraListener, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CameraListener>& type) {
        // Delivery finds the method by this string, which has to equal the message's methodName().
        // An object without such a method is passed over without a log line, so a misspelling
        // would only show as a missing delivery.
        type.Method("_UpdateActiveCamera", &CameraListener::_UpdateActiveCamera);
    }
    void _UpdateActiveCamera(const MessageUpdateActiveCamera* message) {
        // An entry joins object name and camera number: "a:1" is listener a hearing Map, "b:0" is
        // listener b hearing Play.
        received.push_back(name() + ":" + std::to_string(static_cast<int>(message->activeCamera)));
    }
};

class MessageBus : public ::testing::Test {
protected:
    MessageBus() {
        received.clear();
        controller = scene.CreateGameObject("bus").AddComponent<MessageController>();
    }
    // This only creates the object; it hears nothing until a test passes it to Listen.
    engine::GameObject& Listener(const char* name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<CameraListener>();
        return object;
    }
    engine::Scene scene;
    // The scene owns the component, so this pointer is not to be used once the bus object is
    // destroyed.
    MessageController* controller = nullptr;
};

TEST_F(MessageBus, DeliversOncePerListenerInOrder) {
    engine::GameObject& a = Listener("a");
    engine::GameObject& b = Listener("b");
    controller->Listen(MessageUpdateActiveCamera::kName, a);
    controller->Listen(MessageUpdateActiveCamera::kName, b);
    // Registering a second time neither doubles the delivery nor moves a behind b.
    controller->Listen(MessageUpdateActiveCamera::kName, a);
    MessageUpdateActiveCamera message(ActiveCamera::Map);
    EXPECT_EQ(message.methodName(), "_UpdateActiveCamera");
    EXPECT_EQ(received, (std::vector<std::string>{"a:1", "b:1"}));
    // One StopListen is enough although a was registered twice.
    controller->StopListen(MessageUpdateActiveCamera::kName, a);
    MessageUpdateActiveCamera again(ActiveCamera::Play);
    EXPECT_EQ(received.back(), "b:0");
    // Two entries from the first message and one from the second.
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(MessageBus, DestroyedListenerIsPrunedAndTheNextStillHears) {
    engine::GameObject& a = Listener("a");
    engine::GameObject& b = Listener("b");
    engine::GameObject& silent = scene.CreateGameObject("silent");  // no receiving method
    // Placed between the other two, so b is reached only if the walk gets past both a destroyed
    // listener and one without the method.
    controller->Listen(MessageUpdateActiveCamera::kName, a);
    controller->Listen(MessageUpdateActiveCamera::kName, silent);
    controller->Listen(MessageUpdateActiveCamera::kName, b);
    // No frame runs before the message is sent, so the bus has to leave out a as soon as it is
    // destroyed and not wait for the frame's end.
    engine::Object::Destroy(a);
    engine::LogCapture capture;
    MessageUpdateActiveCamera message(ActiveCamera::Map);
    EXPECT_EQ(received, (std::vector<std::string>{"b:1"}));
    // Only a is dropped; silent stays registered along with b.
    EXPECT_EQ(controller->ListenerCount(MessageUpdateActiveCamera::kName), 2u);
    EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST_F(MessageBus, WithoutAControllerNothingIsSent) {
    engine::GameObject& a = Listener("a");
    controller->Listen(MessageUpdateActiveCamera::kName, a);
    engine::Object::Destroy(controller->gameObject());
    // The frame carries out the destroy, after which the static instance reads as empty.
    scene.RunFrame(0.02);
    EXPECT_FALSE(MessageController::instance);
    engine::LogCapture capture;
    MessageUpdateActiveCamera message(ActiveCamera::Map);
    game::MessageAddCoins coins(5.0f);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(capture.Lines().size(), 0u);
    // With no controller around, the amount on the ground stays 0 although the message was built
    // with 5.
    EXPECT_FLOAT_EQ(coins.AmountOnGround, 0.0f);
}

TEST_F(MessageBus, ASecondControllerRemovesItself) {
    engine::GameObject& second = scene.CreateGameObject("bus2");
    second.AddComponent<MessageController>();
    EXPECT_EQ(MessageController::instance.Get(), controller);
    // The second object is only marked at this point, since no frame has run yet; the first
    // controller remains the instance.
    EXPECT_TRUE(second.IsMarkedForDestroy());
}

}  // namespace
