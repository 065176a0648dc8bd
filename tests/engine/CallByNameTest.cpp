/*
 * Exercises calling component methods by their registered names, either later through Invoke and
 * InvokeRepeating or at once through SendMessage. Plugin registers its methods in Reflect and
 * records what reached it, so the tests read its lists after stepping the scene by hand. The
 * fixture's log capture counts the errors that bad names, arguments or missing receivers produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

class Plugin : public Behaviour {
    BRAKKEL_COMPONENT(Plugin, Behaviour)
public:
    std::vector<std::string> calls;
    std::vector<int> frames;
    // Recording the frame number as well lets the timing test check exactly when a call arrived.
    void Rotate() {
        calls.push_back("Rotate");
        frames.push_back(Time::frameCount());
    }
    void OnMessage(std::string text) { calls.push_back("message:" + text); }
    // The cast drops the fraction, so 2.9 is recorded as hit:2.
    void Hit(float damage) { calls.push_back("hit:" + std::to_string(static_cast<int>(damage))); }
    // These strings are the names that callers use; a name not listed here, such as NoSuchMethod
    // below, is reported as an error.
    static void Reflect(TypeBuilder<Plugin>& type) {
        type.Method("Rotate", &Plugin::Rotate).Method("OnMessage", &Plugin::OnMessage).Method("Hit", &Plugin::Hit);
    }
};

// A subclass answers its base's messages too.
class LoudPlugin : public Plugin {
    // It registers no methods of its own, so whatever it answers comes from Plugin's list.
    BRAKKEL_COMPONENT(LoudPlugin, Plugin)
};

class CallByName : public ::testing::Test {
protected:
    Scene scene;
    LogCapture log;
};

TEST_F(CallByName, InvokeCallsOnceAfterTheDelayAndRepeatingKeepsItsRate) {
    auto* p = scene.CreateGameObject("P").AddComponent<Plugin>();
    p->Invoke("Rotate", 0.1f);
    EXPECT_TRUE(p->IsInvoking("Rotate"));
    EXPECT_TRUE(p->IsInvoking());
    scene.RunFrames(5);
    EXPECT_TRUE(p->calls.empty());
    scene.RunFrames(2);
    EXPECT_EQ(p->frames, std::vector<int>{6});  // time reaches 0.1 s in frame 6
    EXPECT_FALSE(p->IsInvoking());

    p->frames.clear();
    p->InvokeRepeating("Rotate", 0.0f, 0.2f);
    scene.RunFrames(30);
    // Due times count from the call in frame 7, not from the first firing in frame 8: 7 + 12 = 19
    // and 19 + 12 = 31. The next would be frame 43, past the 37 run so far.
    EXPECT_EQ(p->frames, (std::vector<int>{8, 19, 31}));  // 0 s waits a frame; then every 12 frames of 1/60
    p->CancelInvoke("Rotate");
    EXPECT_FALSE(p->IsInvoking("Rotate"));
    scene.RunFrames(30);
    EXPECT_EQ(p->frames.size(), 3u);
}

TEST_F(CallByName, InvokesEndWithTheirObjectAndCancelAllStopsThem) {
    auto* a = scene.CreateGameObject("A").AddComponent<Plugin>();
    auto* b = scene.CreateGameObject("B").AddComponent<Plugin>();
    a->InvokeRepeating("Rotate", 0.0f, 0.05f);
    b->Invoke("Rotate", 0.2f);
    b->Invoke("Hit", 0.2f);
    // The frame that follows lets the destruction take effect; a must not be dereferenced after
    // it.
    Object::Destroy(a->gameObject());
    scene.RunFrame();
    b->CancelInvoke();
    EXPECT_FALSE(b->IsInvoking());
    // Thirty frames are 0.5 s, well past the 0.2 s at which both of b's calls were due.
    scene.RunFrames(30);
    EXPECT_TRUE(b->calls.empty());

    a = nullptr;
    b->Invoke("NoSuchMethod", 0.0f);
    // The unknown name is reported by Invoke itself, before another frame runs.
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchMethod"), 1);
    b->InvokeRepeating("Rotate", 0.0f, 0.0f);
    EXPECT_FALSE(b->IsInvoking()) << "a zero rate is refused";
}

TEST_F(CallByName, SendMessageReachesEveryReceiverWithItsArgument) {
    GameObject& manager = scene.CreateGameObject("PluginManager");
    auto* first = manager.AddComponent<Plugin>();
    auto* second = manager.AddComponent<LoudPlugin>();
    second->SetEnabled(false);  // disabled components still receive messages

    struct Case {
        const char* method;
        MessageArg arg;
        const char* expected;
    };
    const Case cases[] = {
        {"OnMessage", std::string("purchased"), "message:purchased"},
        {"OnMessage", "from a literal", "message:from a literal"},
        {"Hit", 7, "hit:7"},     // int to float
        {"Hit", 2.9, "hit:2"},   // double to float
        {"Rotate", 5, "Rotate"},  // an argument a method does not take is ignored
    };
    for (const Case& c : cases) {
        first->calls.clear();
        second->calls.clear();
        manager.SendMessage(c.method, c.arg);
        EXPECT_EQ(first->calls, std::vector<std::string>{c.expected}) << c.method;
        EXPECT_EQ(second->calls, std::vector<std::string>{c.expected}) << c.method;
    }
    // Converting a number or ignoring an extra argument must not log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    manager.SendMessage("Hit", std::string("not a number"));
    // One error comes from each of the two receivers. The method still runs, with 0 in place of
    // the unusable argument.
    EXPECT_EQ(log.Count(LogLevel::Error, "wrong type"), 2);
    EXPECT_EQ(first->calls.back(), "hit:0");
}

// An unanswered message is an error by default; DontRequireReceiver silences it. The silent call
// goes first, so the log is still empty when it is checked.
TEST_F(CallByName, MissingReceiverIsAnErrorOnlyWhenRequired) {
    GameObject& empty = scene.CreateGameObject("Empty");
    empty.SendMessage("Purchased", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    empty.SendMessage("Purchased");
    EXPECT_EQ(log.Count(LogLevel::Error, "Purchased"), 1);
}

}  // namespace
