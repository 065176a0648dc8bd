/*
 * Stacks rows downward from the list's origin and scrolls them through a window reaching from
 * local y = 0 to -viewLength. Each row stores its own offset from the top of the content, and
 * scroll_ says how far the content has moved up; Place combines them into the row's local y and
 * hides rows outside the window. Update advances row slides and eased scrolls, then calls Place.
 * Inserting, removing and scrolling to an index first prune rows whose object is gone, which can
 * shift the indices.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ListItem.h"

namespace engine {

namespace {

// Fast at first, then slowing: 0.5 gives 0.75.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
// Slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void ScrollList::Reflect(TypeBuilder<ScrollList>& type) {
    type.Field("viewLength", &ScrollList::viewLength)
        .Field("itemSpacing", &ScrollList::itemSpacing)
        .Field("touchScroll", &ScrollList::touchScroll)
        .Field("removeEaseTime", &ScrollList::removeEaseTime)
        .Field("clipItems", &ScrollList::clipItems);
}

// A row without a ListItem gets 0.2, the same as that component's default height.
float ScrollList::HeightOf(const Row& row) const {
    const GameObject* object = row.object.Get();
    const ListItem* item = object != nullptr ? object->GetComponent<ListItem>() : nullptr;
    return item != nullptr ? item->height : 0.2f;
}

void ScrollList::Prune() {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Row& row) { return !row.object; }),
                 items_.end());
}

GameObject* ScrollList::GetItem(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].object.Get() : nullptr;
}

int ScrollList::IndexOf(const GameObject& item) const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)].object.Get() == &item) {
            return i;
        }
    }
    return -1;
}

float ScrollList::ItemOffset(int index) const {
    float offset = 0.0f;
    for (int i = 0; i < index && i < Count(); ++i) {
        offset += HeightOf(items_[static_cast<std::size_t>(i)]) + itemSpacing;
    }
    return offset;
}

// The sum includes a gap after the last row, which is taken off again: 0.6 becomes 0.5 for those
// two rows.
float ScrollList::contentLength() const {
    return items_.empty() ? 0.0f : ItemOffset(Count()) - itemSpacing;
}

// Never below 0, so the clamps to this range stay valid when the content is shorter than the
// window.
float ScrollList::maxScroll() const { return std::max(0.0f, contentLength() - viewLength); }

// Also cancels an eased scroll, which would otherwise overwrite the position on the next Update.
void ScrollList::SetScrollPosition(float position) {
    scroll_ = std::clamp(position, 0.0f, maxScroll());
    scrollDuration_ = 0.0f;
    Place();
}

void ScrollList::Settle() {
    for (int i = 0; i < Count(); ++i) {
        Row& row = items_[static_cast<std::size_t>(i)];
        row.offset = ItemOffset(i);
        row.duration = 0.0f;
    }
}

void ScrollList::AddItem(GameObject& item) { InsertItem(item, Count()); }

void ScrollList::InsertItem(GameObject& item, int index) {
    Prune();
    // An object already in the list keeps its place, even if another index is asked for.
    if (IndexOf(item) >= 0) {
        return;
    }
    item.transform().SetParent(&transform(), false);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, Count()));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Row{Ref<GameObject>(&item)});
    // Inserting ends running slides: rows go straight to their resting places.
    Settle();
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    Place();
}

GameObject* ScrollList::CreateItem(const GameObject& templateItem, int index) {
    GameObject* copy = Object::Instantiate(&templateItem);
    if (copy != nullptr) {
        // Lets an inactive object serve as the template.
        copy->SetActive(true);
        InsertItem(*copy, index);
    }
    return copy;
}

void ScrollList::RemoveItem(int index, bool destroy) {
    Prune();
    if (index < 0 || index >= Count()) {
        return;
    }
    // Fetched before the erase, which discards the row and its handle.
    GameObject* object = items_[static_cast<std::size_t>(index)].object.Get();
    items_.erase(items_.begin() + index);
    if (object != nullptr) {
        if (destroy) {
            Object::Destroy(object);
        } else {
            object->transform().SetParent(nullptr, true);
        }
    }
    // Rows below ease up from where they are to their new places.
    for (int i = index; i < Count(); ++i) {
        Row& row = items_[static_cast<std::size_t>(i)];
        // The stored offset may be mid-slide, so a second removal carries on from there without a
        // jump.
        row.from = row.offset;
        row.elapsed = 0.0f;
        row.duration = removeEaseTime;
        if (removeEaseTime <= 0.0f) {
            row.offset = ItemOffset(i);
        }
    }
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    Place();
}

void ScrollList::ClearList(bool destroy) {
    while (Count() > 0) {
        // Taking the last row leaves none below to slide. If pruning makes this index invalid the
        // call returns early, and the loop goes on with the smaller count.
        RemoveItem(Count() - 1, destroy);
    }
    scroll_ = 0.0f;
}

void ScrollList::ScrollToItem(int index, float duration) {
    Prune();
    if (items_.empty()) {
        return;
    }
    ScrollTo(ItemOffset(std::clamp(index, 0, Count() - 1)), duration);
}

// Moves only as far as needed. With ten rows of 0.3, no spacing, a window of 1 and scroll at 0,
// row 4 spans 1.2 to 1.5, so the target is 0.5; wholeTopRow raises it to 0.6, the top of row 2.
void ScrollList::ScrollIntoView(int index, float duration, bool wholeTopRow) {
    Prune();
    if (index < 0 || index >= Count()) {
        return;
    }
    const float top = ItemOffset(index);
    const float bottom = top + HeightOf(items_[static_cast<std::size_t>(index)]);
    // Where the list is heading, so a second call during a scroll does not undo the first.
    const float current = scrollDuration_ > 0.0f ? scrollTo_ : scroll_;
    float target = current;
    // A row taller than the window cannot fit, so its top is what gets shown.
    if (bottom - top > viewLength || top < current) {
        target = top;
    } else if (bottom > current + viewLength) {
        target = bottom - viewLength;
        if (wholeTopRow) {
            // The first row top at or past the target; the row itself is one, so it stays whole.
            for (int k = 0; k <= index; ++k) {
                // The small tolerance keeps rounding from skipping a row whose top lies on the
                // target.
                if (ItemOffset(k) >= target - 1e-5f) {
                    target = ItemOffset(k);
                    break;
                }
            }
        }
    }
    ScrollTo(target, duration);
}

void ScrollList::ScrollTo(float position, float duration) {
    const float target = std::clamp(position, 0.0f, maxScroll());
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        return;
    }
    // Starts from the present position, so a call during another scroll takes over smoothly in
    // place.
    scrollFrom_ = scroll_;
    scrollTo_ = target;
    scrollElapsed_ = 0.0f;
    scrollDuration_ = duration;
}

void ScrollList::Update() {
    Prune();
    // Unscaled time keeps the list moving while game time is paused.
    const float dt = Time::unscaledDeltaTime();
    for (int i = 0; i < Count(); ++i) {
        Row& row = items_[static_cast<std::size_t>(i)];
        if (row.duration > 0.0f) {
            row.elapsed += dt;
            const float t = std::min(1.0f, row.elapsed / row.duration);
            // The destination is worked out anew each frame, so a height changed during the slide
            // is followed.
            row.offset = row.from + (ItemOffset(i) - row.from) * EaseOut(t);
            if (t >= 1.0f) {
                row.duration = 0.0f;
            }
        }
    }
    // A scroll requested during a drag waits, its clock stopped, until the drag ends.
    if (scrollDuration_ > 0.0f && !dragging_) {
        scrollElapsed_ += dt;
        const float t = std::min(1.0f, scrollElapsed_ / scrollDuration_);
        scroll_ = scrollFrom_ + (scrollTo_ - scrollFrom_) * EaseInOut(t);
        if (t >= 1.0f) {
            scrollDuration_ = 0.0f;
        }
    }
    Place();
}

void ScrollList::Place() {
    for (Row& row : items_) {
        GameObject* object = row.object.Get();
        if (object == nullptr) {
            continue;
        }
        Transform& t = object->transform();
        Vector3 local = t.localPosition();
        const float y = scroll_ - row.offset;
        // A row at rest is not written: a write counts as a move of the row and everything on it.
        if (local.y != y) {
            local.y = y;
            t.SetLocalPosition(local);
        }
        if (!clipItems) {
            continue;
        }
        const float top = local.y;
        const float bottom = top - HeightOf(row);
        // A row partly inside stays drawn; one that merely touches an edge does not count as
        // visible.
        const bool visible = bottom < 0.0f && top > -viewLength;
        // The hidden list doubles as the record of what was switched off here. Renderers already
        // disabled are left out, so they stay off when the row comes back.
        if (!visible && row.hidden.empty()) {
            for (Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
                if (renderer->enabled) {
                    renderer->enabled = false;
                    row.hidden.emplace_back(renderer);
                }
            }
        } else if (visible && !row.hidden.empty()) {
            for (const Ref<Renderer>& hidden : row.hidden) {
                if (Renderer* renderer = hidden.Get()) {
                    renderer->enabled = true;
                }
            }
            row.hidden.clear();
        }
    }
}

// Tests height only; sideways position and depth are ignored.
bool ScrollList::WindowContains(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    return local.y <= 0.0f && local.y >= -viewLength;
}

// A drag is measured from the scroll and pointer height saved at the press, so errors do not build
// up: pressed at -0.5 with scroll 0.2, then moved to -0.2, it asks for 0.5. Events other than
// Press and Drag end it.
void ScrollList::OnPointer(const PointerInfo& info) {
    if (!touchScroll) {
        dragging_ = false;
        return;
    }
    const float y = transform().InverseTransformPoint(info.worldPosition).y;
    switch (info.evt) {
        case PointerEvent::Press:
            dragging_ = true;
            scrollDuration_ = 0.0f;
            dragStartScroll_ = scroll_;
            dragStartY_ = y;
            break;
        case PointerEvent::Drag:
            if (dragging_) {
                // Dragging up (y grows) scrolls further down the list.
                scroll_ = std::clamp(dragStartScroll_ + (y - dragStartY_), 0.0f, maxScroll());
                Place();
            }
            break;
        default:
            dragging_ = false;
            break;
    }
}

}  // namespace engine
