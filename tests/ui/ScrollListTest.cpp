#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// A list 0.5 tall at the origin with rows 0.2 tall spaced 0.05 apart: row i's top edge sits at
// 0.25 * i below the origin.
class ScrollListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        UISystem::Reset();
        GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        GameObject& listObject = scene.CreateGameObject("List");
        list = listObject.AddComponent<ScrollList>();
        list->viewLength = 0.5f;
        list->itemSpacing = 0.05f;
        list->viewCamera = camera;
        list->hitCenter = {0.0f, -0.25f};
        list->hitSize = {1.0f, 0.5f};
    }
    void TearDown() override { UISystem::Reset(); }

    GameObject& Row(const std::string& name) {
        GameObject& row = scene.CreateGameObject(name);
        row.AddComponent<ListItem>()->height = 0.2f;
        row.AddComponent<SpriteRenderer>();
        return row;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < list->Count(); ++i) {
            names.push_back(list->GetItem(i)->name());
        }
        return names;
    }
    float Y(int index) const { return list->GetItem(index)->transform().localPosition().y; }
    Vector2 At(float x, float y) const {
        const Vector3 s = camera->WorldToScreenPoint({x, y, 0.0f});
        return {s.x, s.y};
    }
    static void Send(int finger, TouchPhase phase, Vector2 position) {
        Touch touch;
        touch.fingerId = finger;
        touch.phase = phase;
        touch.position = position;
        UISystem::Dispatch({touch});
    }

    Scene scene;
    Camera* camera = nullptr;
    ScrollList* list = nullptr;
};

TEST_F(ScrollListFixture, AddAndInsertAtTheTopStackRows) {
    list->AddItem(Row("a"));
    list->AddItem(Row("b"));
    list->InsertItem(Row("top"), 0);
    list->InsertItem(Row("c"), 99);  // past the end: appended
    EXPECT_EQ(Names(), (std::vector<std::string>{"top", "a", "b", "c"}));
    EXPECT_FLOAT_EQ(Y(0), 0.0f);
    EXPECT_FLOAT_EQ(Y(1), -0.25f);
    EXPECT_FLOAT_EQ(Y(3), -0.75f);
    EXPECT_EQ(list->GetItem(1)->transform().parent(), &list->transform());
    EXPECT_FLOAT_EQ(list->contentLength(), 0.95f);
    EXPECT_FLOAT_EQ(list->maxScroll(), 0.45f);
    // Adding a row already in the list changes nothing.
    list->AddItem(*list->GetItem(0));
    EXPECT_EQ(list->Count(), 4);
    // Rows wholly below the window are not drawn; the others are.
    EXPECT_TRUE(list->GetItem(1)->GetComponent<SpriteRenderer>()->enabled);
    EXPECT_FALSE(list->GetItem(2)->GetComponent<SpriteRenderer>()->enabled);
    list->SetScrollPosition(0.45f);
    EXPECT_FALSE(list->GetItem(0)->GetComponent<SpriteRenderer>()->enabled);
    EXPECT_TRUE(list->GetItem(3)->GetComponent<SpriteRenderer>()->enabled);
}

TEST_F(ScrollListFixture, RemovingARowEasesTheRowsBelowUp) {
    for (const char* name : {"a", "b", "c", "d"}) {
        list->AddItem(Row(name));
    }
    list->removeEaseTime = 0.5f;
    Ref<GameObject> removed(list->GetItem(1));
    list->RemoveItem(1);
    list->RemoveItem(7);  // out of range: ignored
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c", "d"}));
    // Nothing jumps: "c" starts where it was and moves up over the ease time.
    EXPECT_FLOAT_EQ(Y(1), -0.5f);
    scene.RunFrames(15);  // a quarter second
    EXPECT_GT(Y(1), -0.5f);
    EXPECT_LT(Y(1), -0.25f);
    scene.RunFrames(20);
    EXPECT_FLOAT_EQ(Y(1), -0.25f);
    EXPECT_FLOAT_EQ(Y(2), -0.5f);
    EXPECT_FALSE(removed) << "the removed row is destroyed";
}

TEST_F(ScrollListFixture, ScrollToItemOverTimeStopsAtTheEnd) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        list->AddItem(Row(name));
    }
    list->ScrollToItem(2, 0.5f);
    scene.RunFrames(10);
    const float midway = list->scrollPosition();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    scene.RunFrames(25);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.5f);
    EXPECT_FLOAT_EQ(Y(2), 0.0f);
    // The last row cannot come to the top: scrolling stops where the rows end.
    list->ScrollToItem(4, 0.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    EXPECT_FLOAT_EQ(list->maxScroll(), 0.7f);
    list->ScrollToItem(-3, 0.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

// Rows' tops at 0, 0.25, 0.5, 0.75, 1.0 (each 0.2 tall) through a 0.5 window.
TEST_F(ScrollListFixture, ScrollIntoViewMovesOnlyAsFarAsTheRowNeeds) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        list->AddItem(Row(name));
    }
    struct Case {
        float from;
        int row;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 1, 0.0f},     // already whole in the window: stays
        {0.0f, 2, 0.2f},     // below: its bottom comes to the window's bottom
        {0.0f, 4, 0.7f},     // the last row, at the end of the scroll
        {0.6f, 1, 0.25f},    // above: its top comes to the window's top
        {0.6f, 3, 0.6f},     // whole in the scrolled window: stays
        {0.3f, 9, 0.3f},     // no such row: nothing moves
        {0.3f, -1, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        list->SetScrollPosition(c.from);
        list->ScrollIntoView(c.row, 0.0f);
        EXPECT_NEAR(list->scrollPosition(), c.expected, 1e-5f);
    }
    // Asked for a whole row at the window's top, a scroll down goes on to the next row's top.
    const Case wholeTop[] = {
        {0.0f, 2, 0.25f},    // c's bottom at 0.7 needs 0.2; b's top is the next row top
        {0.0f, 4, 0.7f},     // the last row: d's top lies past the end of the scroll, which holds
        {0.0f, 1, 0.0f},     // already whole: stays
        {0.6f, 1, 0.25f},    // a scroll up puts the row's own top there
    };
    for (const Case& c : wholeTop) {
        SCOPED_TRACE(c.row);
        list->SetScrollPosition(c.from);
        list->ScrollIntoView(c.row, 0.0f, true);
        EXPECT_NEAR(list->scrollPosition(), c.expected, 1e-5f);
    }
    // Over time it eases there, and back again with ScrollTo.
    list->SetScrollPosition(0.0f);
    list->ScrollIntoView(3, 0.5f);
    list->ScrollIntoView(3, 0.5f);  // asked again on the way: the same target
    scene.RunFrames(40);
    EXPECT_NEAR(list->scrollPosition(), 0.45f, 1e-5f);
    EXPECT_TRUE(list->WindowContains(list->GetItem(3)->transform().position() + Vector3(0.0f, -0.19f, 0.0f)));
    list->ScrollTo(-1.0f, 0.5f);
    scene.RunFrames(40);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

TEST_F(ScrollListFixture, DraggingScrollsOnlyWithTouchScrollingOn) {
    for (const char* name : {"a", "b", "c", "d"}) {
        list->AddItem(Row(name));
    }
    Send(0, TouchPhase::Began, At(0.0f, -0.4f));
    Send(0, TouchPhase::Moved, At(0.0f, -0.2f));
    EXPECT_NEAR(list->scrollPosition(), 0.2f, 1e-3f);
    Send(0, TouchPhase::Moved, At(0.0f, 0.8f));  // far past the end: clamped
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    Send(0, TouchPhase::Ended, At(0.0f, 0.8f));

    list->SetScrollPosition(0.0f);
    list->SetTouchScroll(false);
    Send(1, TouchPhase::Began, At(0.0f, -0.4f));
    Send(1, TouchPhase::Moved, At(0.0f, -0.2f));
    Send(1, TouchPhase::Ended, At(0.0f, -0.2f));
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

TEST_F(ScrollListFixture, ARowButtonHandsADragToItsList) {
    for (const char* name : {"a", "b", "c"}) {
        GameObject& row = Row(name);
        auto* button = row.AddComponent<UIButton>();
        button->viewCamera = camera;
        button->hitCenter = {0.0f, -0.1f};
        button->hitSize = {1.0f, 0.2f};
        list->AddItem(row);
    }
    int presses = 0;
    auto* first = list->GetItem(0)->GetComponent<UIButton>();
    first->onPressed = [&](UIButton&) { ++presses; };
    first->transform().SetPosition(first->transform().position() + Vector3{0.0f, 0.0f, -0.01f});
    // A tap presses the row's button.
    Send(0, TouchPhase::Began, At(0.0f, -0.1f));
    Send(0, TouchPhase::Ended, At(0.0f, -0.1f));
    EXPECT_EQ(presses, 1);
    // A drag starting on it scrolls the list instead and presses nothing.
    Send(1, TouchPhase::Began, At(0.0f, -0.1f));
    Send(1, TouchPhase::Moved, At(0.0f, 0.1f));
    Send(1, TouchPhase::Ended, At(0.0f, 0.1f));
    EXPECT_EQ(presses, 1);
    EXPECT_NEAR(list->scrollPosition(), 0.2f, 1e-3f);
    // A row scrolled out of the window takes no touch there.
    EXPECT_EQ(UISystem::HitTest(At(0.0f, 0.05f)), nullptr);
}

}  // namespace
}  // namespace engine
