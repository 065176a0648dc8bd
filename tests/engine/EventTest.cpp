/*
 * Checks which handlers an event calls, and in what order, when subscriptions change during a
 * raise, when a subscriber is destroyed and when handlers are removed by method, function or
 * token. Handlers append to one shared list, which tests compare with the expected calls.
 * Subscriptions tied to a component end with it in the scene's flush, so a frame has to run before
 * they are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;

// Global so that FreeHandler, which has no object and no captures, can write to it too.
std::vector<std::string> gCalls;

class Listener : public Behaviour {
public:
    std::string label;
    Event<int>* event = nullptr;
    void OnValue(int value) { gCalls.push_back(label + ":" + std::to_string(value)); }
    void RemoveSelf(int) {
        gCalls.push_back(label + ":remove");
        event->Unsubscribe(this, &Listener::RemoveSelf);
    }
};

void FreeHandler(int value) { gCalls.push_back("free:" + std::to_string(value)); }

class Events : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Listener& Make(const char* label) {
        auto* l = scene.CreateGameObject(label).AddComponent<Listener>();
        l->label = label;
        l->event = &event;
        return *l;
    }
    Scene scene;
    Event<int> event;
};

TEST_F(Events, HandlersChangedWhileRaisedTakeEffectSafely) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    event.Subscribe(&a, &Listener::RemoveSelf);
    EventToken late = 0;
    event.Subscribe([&](int) {
        gCalls.push_back("adder");
        // The adder runs in both raises. Token 0 stands for not yet added, so late is subscribed
        // once.
        if (late == 0) late = event.Subscribe([](int) { gCalls.push_back("late"); });
        event.Unsubscribe(&c, &Listener::OnValue);  // removes a later handler mid-raise
    });
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&c, &Listener::OnValue);

    event.Invoke(1);
    // The first raise skips c, removed before its turn, and late, added after the raise began.
    // Removing a does not make the raise pass over the adder behind it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:remove", "adder", "b:1"}));
    gCalls.clear();
    event.Invoke(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"adder", "b:2", "late"}));
}

TEST_F(Events, SubscriptionsEndWithTheSubscribersDestruction) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::OnValue);
    int lambdaCalls = 0;
    event.Subscribe(b, [&](int) { ++lambdaCalls; });  // bound to b
    EXPECT_TRUE(event.HasListeners());
    Object::Destroy(a.gameObject());
    // Destroys just the component, while a loses its whole object; both ways must end the
    // subscription.
    Object::Destroy(b);
    event.Invoke(1);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a:1"}) << "still alive until the flush";
    EXPECT_EQ(lambdaCalls, 1);
    scene.RunFrame();
    gCalls.clear();
    EXPECT_FALSE(event.HasListeners());
    event.Invoke(2);  // would touch freed memory if it called them (the sanitizer build checks)
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(Events, UnsubscribeMatchesTheHandlerOncePerSubscription) {
    Listener& a = Make("a");
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&FreeHandler);
    const EventToken token = event.Subscribe([](int) { gCalls.push_back("token"); });
    event.Invoke(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:1", "a:1", "free:1", "token"}));

    // Takes off one of the two equal subscriptions, which is why a:2 still appears once below.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&FreeHandler);
    event.Unsubscribe(token);
    event.Unsubscribe(token);  // unknown now: nothing happens
    event.Unsubscribe(&a, &Listener::RemoveSelf);  // never subscribed
    gCalls.clear();
    event.Invoke(2);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a:2"});
    EXPECT_EQ(event.ListenerCount(), 1u);

    Event<int> other;
    // The handlers are copied, so clearing event afterwards does not silence other.
    other.AppendFrom(event);
    event.Clear();
    EXPECT_FALSE(event.HasListeners());
    gCalls.clear();
    other.Invoke(3);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a:3"});
}

}  // namespace
