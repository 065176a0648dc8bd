/*
 * Routes touches to the targets under them and remembers which target holds each finger.
 * BeforeUpdate gathers touches and the mouse and passes them to Dispatch, which sends them by
 * phase to Began, Continued or Ended. Began picks the target through HitTest, and later events go
 * to that holder wherever the finger moves, unless a scroll list takes over. IsSwallowed reads the
 * same records to tell the game which fingers are taken.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TouchTarget.h"

namespace engine {

namespace {

struct Hold {
    // A Ref reads as null once the target is destroyed, so a hold may outlast its target; check it
    // before use.
    Ref<TouchTarget> target;
    // Screen position of the press, used to measure the drag and to replay the press to a list.
    Vector2 start;
};

std::map<int, Hold>& Holds() {
    static std::map<int, Hold> holds;
    return holds;
}

// Fingers that lifted off a control this frame still count as swallowed until the next one.
std::vector<int>& Released() {
    static std::vector<int> released;
    return released;
}

bool Usable(const TouchTarget& target) { return target.isActiveAndEnabled(); }

PointerInfo MakeInfo(PointerEvent evt, const Touch& touch, TouchTarget& target) {
    PointerInfo info;
    info.evt = evt;
    info.fingerId = touch.fingerId;
    info.screenPosition = touch.position;
    info.camera = target.ResolveCamera();
    // Without a camera, isOver and worldPosition keep their defaults, so a lift is judged by the
    // default isOver.
    if (info.camera != nullptr) {
        const Ray ray = info.camera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
        float distance = 0.0f;
        info.isOver = target.Hit(ray, distance, info.worldPosition);
    }
    return info;
}

void Began(const Touch& touch) {
    TouchTarget* target = UISystem::HitTest(touch.position);
    if (target == nullptr) {
        // Drops any old hold under a reused id. With no entry, Continued ignores the finger, so
        // sliding onto a control later does not press it.
        Holds().erase(touch.fingerId);
        return;
    }
    // Stored before the handler runs, so IsSwallowed is already true for this finger inside it.
    Holds()[touch.fingerId] = {Ref<TouchTarget>(target), touch.position};
    target->OnPointer(MakeInfo(PointerEvent::Press, touch, *target));
}

// A row dragged far enough gives its finger to the list it sits in, which starts scrolling.
bool HandOverToList(Hold& hold, const Touch& touch) {
    // The caller must have checked that the target is alive. Once the list holds the finger, the
    // cast succeeds and no second handover happens.
    TouchTarget* target = hold.target.Get();
    if (dynamic_cast<ScrollList*>(target) != nullptr || (touch.position - hold.start).magnitude() < UISystem::dragThreshold) {
        return false;
    }
    auto* list = target->GetComponentInParent<ScrollList>();
    if (list == nullptr || !list->touchScroll || !Usable(*list)) {
        return false;
    }
    // The row gets ReleaseOff rather than Tap, so a button in it calls onUp but not onPressed.
    PointerInfo off = MakeInfo(PointerEvent::ReleaseOff, touch, *target);
    off.isOver = false;
    target->OnPointer(off);
    hold.target = Ref<TouchTarget>(list);
    // The list is pressed where the finger first went down, and Continued then sends a Drag at the
    // current position. With a threshold of 10, a finger going from y 100 to 112 gives the list a
    // Press at 100 and a Drag at 112, so the first 12 units are not lost.
    Touch start = touch;
    start.position = hold.start;
    list->OnPointer(MakeInfo(PointerEvent::Press, start, *list));
    return true;
}

void Continued(const Touch& touch) {
    auto found = Holds().find(touch.fingerId);
    if (found == Holds().end()) {
        return;
    }
    Hold& hold = found->second;
    if (hold.target.Get() == nullptr) {
        Holds().erase(found);
        return;
    }
    if (touch.phase == TouchPhase::Stationary) {
        return;
    }
    HandOverToList(hold, touch);
    // Read again because the handover may have replaced the holder.
    TouchTarget* target = hold.target.Get();
    target->OnPointer(MakeInfo(PointerEvent::Drag, touch, *target));
}

void Ended(const Touch& touch) {
    const auto found = Holds().find(touch.fingerId);
    if (found == Holds().end()) {
        return;
    }
    // Copied out because the erase destroys the entry. Erasing before the event means handlers see
    // the finger as released, while Released() keeps it swallowed for this frame.
    const Ref<TouchTarget> held = found->second.target;
    Holds().erase(found);
    Released().push_back(touch.fingerId);
    TouchTarget* target = held.Get();
    if (target == nullptr) {
        return;
    }
    PointerInfo info = MakeInfo(PointerEvent::ReleaseOff, touch, *target);
    // A lift over the target is a Tap. A lift elsewhere, or a cancelled touch even over the
    // target, is sent as ReleaseOff with isOver false.
    if (touch.phase == TouchPhase::Ended && info.isOver) {
        info.evt = PointerEvent::Tap;
    } else {
        info.isOver = touch.phase == TouchPhase::Ended && info.isOver;
    }
    target->OnPointer(info);
}

}  // namespace

void UISystem::BeforeUpdate(Scene& /*scene*/) {
    std::vector<Touch> touches = Input::touches();
    if (const auto mouse = Input::MouseTouch()) {
        // The mouse is skipped when its id is already among the touches, so it is not dispatched
        // twice in a frame.
        const bool known = std::any_of(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == mouse->fingerId; });
        if (!known) {
            touches.push_back(*mouse);
        }
    }
    Dispatch(touches);
}

void UISystem::OnSceneClosing(Scene& /*scene*/) { Reset(); }

// Holders get no release event here; their fingers are simply forgotten.
void UISystem::Reset() {
    Holds().clear();
    Released().clear();
}

bool UISystem::IsSwallowed(int fingerId) {
    const auto found = Holds().find(fingerId);
    if (found != Holds().end() && found->second.target.Get() != nullptr) {
        return true;
    }
    const auto& released = Released();
    return std::find(released.begin(), released.end(), fingerId) != released.end();
}

TouchTarget* UISystem::HitTest(const Vector2& screen, Camera** cameraOut, Vector3* pointOut) {
    std::vector<Camera*> cameras = RenderWorld::Main().cameras();
    // Sorts a copy, highest depth first; cameras of equal depth keep their order. The first camera
    // with a hit ends the search, so a target seen by a lower camera loses even if it is nearer.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (Camera* camera : cameras) {
        if (!camera->enabled) {
            continue;
        }
        const Rect pixels = camera->pixelRect();
        if (!pixels.Contains(screen)) {
            continue;
        }
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        TouchTarget* best = nullptr;
        float bestDistance = 0.0f;
        Vector3 bestPoint;
        for (TouchTarget* target : TouchTarget::all()) {
            if (!Usable(*target) || target->ResolveCamera() != camera || !camera->SeesLayer(target->gameObject().layer())) {
                continue;
            }
            float distance = 0.0f;
            Vector3 point;
            if (!target->Hit(ray, distance, point)) {
                continue;
            }
            // Rows scrolled out of their list's window take no touches.
            const ScrollList* list = target->gameObject().transform().parent() != nullptr
                                         ? target->gameObject().transform().parent()->GetComponentInParent<ScrollList>()
                                         : nullptr;
            if (list != nullptr && !list->WindowContains(point)) {
                continue;
            }
            // Ties go to the later target, which was made on top.
            if (best == nullptr || distance <= bestDistance) {
                best = target;
                bestDistance = distance;
                bestPoint = point;
            }
        }
        if (best != nullptr) {
            if (cameraOut != nullptr) {
                *cameraOut = camera;
            }
            if (pointOut != nullptr) {
                *pointOut = bestPoint;
            }
            return best;
        }
    }
    return nullptr;
}

void UISystem::Dispatch(const std::vector<Touch>& touches) {
    // Must come before the loop: it ends last frame's swallowed lifts, and Ended adds this
    // frame's.
    Released().clear();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Began(touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Continued(touch);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Ended(touch);
                break;
        }
    }
}

}  // namespace engine
