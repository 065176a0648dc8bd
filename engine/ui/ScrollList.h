#pragma once
// A vertical scroll list: rows stacked down from the list's origin, spaced by itemSpacing, seen
// through a window viewLength tall. Rows can be added at the end, inserted at any index (0: the
// top), removed with the rows below easing up, and the list can scroll to a row over a time or
// follow a dragging finger when touch scrolling is on. Rows wholly outside the window are not
// drawn. Animation runs on real time, so the list works while the game is paused.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchTarget.h"

namespace engine {

class GameObject;

class ScrollList : public TouchTarget {
    BRAKKEL_COMPONENT(ScrollList, TouchTarget)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<ScrollList>& type);

    /// Height of the visible window below the list's origin, world units.
    float viewLength = 1.0f;
    /// Gap between rows, world units.
    float itemSpacing = 0.0f;
    /// Rows follow a dragging finger.
    bool touchScroll = true;
    /// Seconds rows below a removed one take to close the gap.
    float removeEaseTime = 0.25f;
    /// Hides rows wholly outside the window.
    bool clipItems = true;

    int Count() const { return static_cast<int>(items_.size()); }
    /// Row INDEX, or null when out of range or destroyed.
    GameObject* GetItem(int index) const;
    /// Index of ITEM, or -1.
    int IndexOf(const GameObject& item) const;

    /// Appends ITEM (made a child of the list).
    void AddItem(GameObject& item);
    /// Inserts ITEM before row INDEX (clamped to 0..Count()); rows from there move down at once.
    void InsertItem(GameObject& item, int index);
    /// Makes a copy of TEMPLATE and inserts it at INDEX; returns the copy.
    GameObject* CreateItem(const GameObject& templateItem, int index);
    /// Removes row INDEX (destroying it when DESTROY), easing the rows below up into its place.
    /// Out-of-range indices are ignored.
    void RemoveItem(int index, bool destroy = true);
    /// Removes every row.
    void ClearList(bool destroy = true);

    /// Scrolls so row INDEX is at the top of the window (as far as the rows allow) over
    /// DURATION seconds (0: at once).
    void ScrollToItem(int index, float duration);
    /// Scrolls the least distance that shows row INDEX whole in the window (its top edge at the
    /// window's top when the row is taller than the window) over DURATION seconds (0: at once).
    /// With WHOLE_TOP_ROW a scroll down goes on to the next row's top, so the window starts with
    /// a whole row rather than the end of one. Out-of-range indices are ignored.
    void ScrollIntoView(int index, float duration, bool wholeTopRow = false);
    /// Scrolls to POSITION (clamped to 0 .. maxScroll()) over DURATION seconds (0: at once).
    void ScrollTo(float position, float duration);
    /// Distance scrolled down from the top, world units (0 .. maxScroll()).
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float position);
    float maxScroll() const;
    /// Total height of the rows with their spacing.
    float contentLength() const;
    void SetTouchScroll(bool on) { touchScroll = on; }

    /// Where row INDEX sits below the list's origin once settled (its top edge), world units.
    float ItemOffset(int index) const;
    /// True when the world point lies inside the list's window (rows outside it take no touches).
    bool WindowContains(const Vector3& world) const;

    void Update() override;
    void OnPointer(const PointerInfo& info) override;

private:
    struct Row {
        Ref<GameObject> object;
        float offset = 0.0f;  // current top edge below the origin
        float from = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        std::vector<Ref<Renderer>> hidden;  // renderers this list switched off
    };

    float HeightOf(const Row& row) const;
    void Prune();
    void Settle();
    void Place();

    std::vector<Row> items_;
    float scroll_ = 0.0f;
    float scrollFrom_ = 0.0f;
    float scrollTo_ = 0.0f;
    float scrollElapsed_ = 0.0f;
    float scrollDuration_ = 0.0f;
    bool dragging_ = false;
    float dragStartScroll_ = 0.0f;
    float dragStartY_ = 0.0f;
};

}  // namespace engine
