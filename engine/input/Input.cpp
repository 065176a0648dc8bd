/*
 * Collects SDL events, scripted events and injected input in one static state object, then turns
 * them into per-frame values the game polls. HandleSdlEvent and the Inject functions mostly just
 * record: finger slots get pending flags, buttons and keys queue transitions, wheel steps add up.
 * BeginFrame runs the scripts first, then settles fingers, buttons, wheel, keys and tilt, and last
 * reports a pause change. Most getters read what was settled, but the mouse position and the pause
 * and quit flags show new events at once. Nothing here takes a lock, so calls must not overlap
 * across threads.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/ScreenKeyboard.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace engine {

bool Input::multiTouchEnabled = true;

namespace {

// Bounds what one button can store between frames. Settle drains one transition a frame, so a full
// queue takes 16 frames to play out.
constexpr std::size_t kMaxQueuedTransitions = 16;
constexpr float kMaxTiltDegrees = 45.0f;
constexpr float kTiltDegreesPerSecond = 180.0f;
constexpr float kStickDeadZone = 0.15f;

// A button or key: presses and releases arrive between frames and are handed out one per frame,
// so a click inside one frame still shows as down in one frame and up in the next.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
    std::deque<bool> transitions;  // true: press

    // Compares with the state the queue will end in, not with held, so queued entries alternate
    // between press and release. With held false and press, release queued, another press is
    // accepted but another release is dropped.
    void Push(bool press) {
        const bool last = transitions.empty() ? held : transitions.back();
        if (last == press) return;  // repeated or stray event
        if (transitions.size() < kMaxQueuedTransitions) transitions.push_back(press);
    }
    // Call once per frame. With held false and press, release queued, the first call sets held and
    // down, the second clears held and sets up, and the third clears up. down and up therefore
    // last one frame and are never both true.
    void Settle() {
        down = up = false;
        if (transitions.empty()) return;
        const bool press = transitions.front();
        transitions.pop_front();
        held = press;
        down = press;
        up = !press;
    }
};

// One finger's life: FingerDown makes it active, and SettleFingers turns the pending flags into
// phases, one a frame. endReported keeps the slot through the frame that shows its end; from then
// on a new finger may take it.
struct FingerSlot {
    bool active = false;
    bool beganPending = false;
    bool endPending = false;
    bool endReported = false;  // freed at the next frame
    TouchPhase endPhase = TouchPhase::Ended;
    Vector2 position;
    Vector2 lastReported;
    double lastReportTime = 0.0;
};

struct InputState {
    std::array<FingerSlot, Input::kMaxFingers> slots{};
    std::map<SDL_FingerID, int> sdlFingers;  // SDL finger -> slot; -1 for an ignored finger
    std::vector<Touch> touches;

    std::array<ButtonState, 3> mouseButtons{};
    Vector2 mousePosition;
    Vector2 mouseLastReported;
    Vector2 mouseDelta;        // movement over the last frame
    float wheelPending = 0.0f;  // wheel steps since the last frame
    float wheel = 0.0f;         // wheel steps over the last frame
    std::unordered_map<int, ButtonState> keys;

    int screenWidth = 0;
    int screenHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    std::function<Vector2(Vector2)> mapper;

    float rollDegrees = 0.0f;   // positive: left side down
    float pitchDegrees = 0.0f;  // positive: top edge down
    Vector2 stick;
    std::optional<Vector3> accelerationOverride;
    std::vector<SDL_GameController*> controllers;

    bool focused = true;
    bool minimised = false;
    bool paused = false;
    bool pauseDelivered = false;
    std::function<void(bool)> pauseHandler;
    std::function<void()> quitHandler;
    bool quitRequested = false;

    ScriptPlayer touchScript;
    ScriptPlayer keyScript;
    std::function<nlohmann::ordered_json(const std::vector<std::string>&)> scriptState;
    std::vector<std::string> scriptShots;

    double frameTime = 0.0;
};

// Built on the first call, so input can be set up from other static initialisers without depending
// on their order.
InputState& State() {
    static InputState state;
    return state;
}

// Without a mapper only y changes: on a screen 1080 pixels high, window y 80 becomes 1000.
Vector2 MapWindowPoint(Vector2 window) {
    const InputState& s = State();
    if (s.mapper) return s.mapper(window);
    return {window.x, static_cast<float>(s.screenHeight) - window.y};
}

// A slot whose end was already reported can be reused at once. One with an end still pending
// cannot, because taking it would lose the Ended that the game has yet to see.
int LowestFreeSlot() {
    const InputState& s = State();
    for (int i = 0; i < Input::kMaxFingers; ++i) {
        const FingerSlot& slot = s.slots[static_cast<std::size_t>(i)];
        if (!slot.active || slot.endReported) return i;
    }
    return -1;
}

bool AnyFingerActive() {
    const auto& slots = State().slots;
    return std::any_of(slots.begin(), slots.end(),
                       [](const FingerSlot& slot) { return slot.active && !slot.endReported; });
}

void FingerDown(int slotIndex, Vector2 position) {
    FingerSlot& slot = State().slots[static_cast<std::size_t>(slotIndex)];
    // The full reset also clears endReported; left set, it would make the next SettleFingers wipe
    // the new touch before reporting it.
    slot = FingerSlot{};
    slot.active = true;
    slot.beganPending = true;
    slot.position = position;
    slot.lastReported = position;
}

void FingerMove(int slotIndex, Vector2 position) {
    FingerSlot& slot = State().slots[static_cast<std::size_t>(slotIndex)];
    // Once a lift is waiting to be reported, the position stays at the lift point and later moves
    // are ignored.
    if (!slot.active || slot.endPending) return;
    slot.position = position;
}

void FingerUp(int slotIndex, Vector2 position, TouchPhase phase) {
    FingerSlot& slot = State().slots[static_cast<std::size_t>(slotIndex)];
    if (!slot.active || slot.endPending) return;
    slot.position = position;
    slot.endPending = true;
    slot.endPhase = phase;
}

void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    InputState& s = State();
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
    // SDL gives finger positions as fractions of the window: x 0.25 in a window 1920 wide is pixel
    // 480. The screen size is used while the window size is zero.
    const float width = static_cast<float>(s.windowWidth > 0 ? s.windowWidth : s.screenWidth);
    const float height = static_cast<float>(s.windowHeight > 0 ? s.windowHeight : s.screenHeight);
    const Vector2 point = MapWindowPoint({finger.x * width, finger.y * height});
    if (type == SDL_FINGERDOWN) {
        // A second down for a finger already known keeps its slot and does not restart the touch.
        if (s.sdlFingers.count(finger.fingerId) != 0) return;
        int slot = LowestFreeSlot();
        // The slot is chosen only here, so a finger refused because another was down stays ignored
        // until it lifts, even if the first one lifts earlier.
        if (!Input::multiTouchEnabled && AnyFingerActive()) slot = -1;
        s.sdlFingers[finger.fingerId] = slot;  // -1: a seventh finger, ignored until it lifts
        if (slot >= 0) FingerDown(slot, point);
        return;
    }
    const auto it = s.sdlFingers.find(finger.fingerId);
    if (it == s.sdlFingers.end()) return;
    const int slot = it->second;
    if (type == SDL_FINGERMOTION) {
        if (slot >= 0) FingerMove(slot, point);
    } else {
        if (slot >= 0) FingerUp(slot, point, TouchPhase::Ended);
        // Ignored fingers are erased too, so the same SDL id can start afresh. The slot itself
        // lives on until SettleFingers has reported the end.
        s.sdlFingers.erase(it);
    }
}

void SetPaused(bool paused) { State().paused = paused; }

// Focus and minimising are tracked apart so that undoing one does not resume while the other still
// holds: a window restored without focus stays paused.
void UpdateFocus() {
    InputState& s = State();
    SetPaused(!s.focused || s.minimised);
}

void HandleWindow(const SDL_WindowEvent& window) {
    InputState& s = State();
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: s.focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: s.focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: s.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: s.minimised = false; break;
        default: return;
    }
    UpdateFocus();
}

int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

float StickValue(Sint16 raw) {
    // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and needs the
    // clamp. The dead zone cuts without rescaling: a raw 3277, about 0.1, becomes 0, while values
    // from 0.15 up pass unchanged.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    return std::fabs(value) < kStickDeadZone ? 0.0f : value;
}

// Must run after the keys have settled, since it reads held. Opposite arrow keys cancel out,
// leaving a level target.
void UpdateTilt(float deltaTime) {
    InputState& s = State();
    auto held = [&s](SDL_Keycode code) {
        const auto it = s.keys.find(static_cast<int>(code));
        return it != s.keys.end() && it->second.held;
    };
    float targetRoll = (held(SDLK_LEFT) ? kMaxTiltDegrees : 0.0f) - (held(SDLK_RIGHT) ? kMaxTiltDegrees : 0.0f);
    float targetPitch = (held(SDLK_UP) ? kMaxTiltDegrees : 0.0f) - (held(SDLK_DOWN) ? kMaxTiltDegrees : 0.0f);
    // A deflected stick overrides the keys on its own axis only. SDL reports left and up as
    // negative, so the minus sign makes stick left act like the left key: x -1 gives a roll of
    // +45.
    if (s.stick.x != 0.0f) targetRoll = -s.stick.x * kMaxTiltDegrees;
    if (s.stick.y != 0.0f) targetPitch = -s.stick.y * kMaxTiltDegrees;
    // Limits how fast the tilt follows its target. At 180 degrees per second a frame of 0.02 s
    // moves it 3.6 degrees, and going from level to 45 takes a quarter of a second. A negative
    // time step counts as zero.
    const float step = kTiltDegreesPerSecond * std::max(0.0f, deltaTime);
    s.rollDegrees = Mathf::MoveTowards(s.rollDegrees, targetRoll, step);
    s.pitchDegrees = Mathf::MoveTowards(s.pitchDegrees, targetPitch, step);
}

// Uses the same Inject functions as direct callers, so scripted input goes through the same slots
// and queues. Shots are only noted here, for TakeScriptShots to collect.
void ApplyScripted(const ScriptedEvent& event) {
    if (event.kind == ScriptedEvent::Kind::Key) {
        Input::InjectKey(event.keycode, event.down);
    } else if (event.kind == ScriptedEvent::Kind::Shot) {
        State().scriptShots.push_back(event.shot);
    } else {
        Input::InjectTouch(event.finger, event.phase, event.position);
    }
}

void RunScript(int frameCount, double gameTime) {
    InputState& s = State();
    s.touchScript.Run(frameCount, gameTime, s.scriptState, ApplyScripted);
    s.keyScript.Run(frameCount, gameTime, s.scriptState, ApplyScripted);
}

// Rebuilds the touch list in slot order, which keeps it sorted by finger id. An active finger
// gives exactly one entry per frame, even if it has not moved.
void SettleFingers(double now) {
    InputState& s = State();
    s.touches.clear();
    for (int i = 0; i < Input::kMaxFingers; ++i) {
        FingerSlot& slot = s.slots[static_cast<std::size_t>(i)];
        // The end was shown last frame, so the slot is freed now. Doing this before the active
        // test keeps the ended finger out of the new list.
        if (slot.endReported) slot = FingerSlot{};
        if (!slot.active) continue;
        Touch touch;
        touch.fingerId = i;
        touch.position = slot.position;
        // The position is the latest one, so any move made before this first report is already in
        // Began and gives no delta. A pending end is left for the next frame.
        if (slot.beganPending) {
            // A finger that went down and up between two frames shows Began now, Ended next.
            slot.beganPending = false;
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = slot.position - slot.lastReported;
            // Time since this finger's previous report, on the unscaled clock that BeginFrame adds
            // up, so changes of game speed do not affect it.
            touch.deltaTime = static_cast<float>(now - slot.lastReportTime);
            if (slot.endPending) {
                touch.phase = slot.endPhase;
                slot.endPending = false;
                slot.endReported = true;
            } else {
                touch.phase = ExactlyEqual(slot.position, slot.lastReported) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        slot.lastReported = slot.position;
        slot.lastReportTime = now;
        s.touches.push_back(touch);
    }
}

}  // namespace

void Input::HandleSdlEvent(const SDL_Event& event) {
    // An open text entry takes the typing and its keys before the game sees them.
    if (ScreenKeyboard::HandleSdlEvent(event)) return;
    InputState& s = State();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a touch
            s.mousePosition = MapWindowPoint({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int index = MouseButtonIndex(event.button.button);
            if (index < 0) break;
            s.mousePosition = MapWindowPoint({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // Queued rather than applied: held, down and up change in the next BeginFrame, while
            // the position above changes at once.
            s.mouseButtons[static_cast<std::size_t>(index)].Push(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            s.wheelPending += static_cast<float>(event.wheel.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat != 0) break;
            InjectKey(static_cast<int>(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
                if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                    s.controllers.push_back(controller);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(s.controllers, [&event](SDL_GameController* controller) {
                // On removal, which holds a joystick instance id, whereas in the added event it is
                // a device index. That is why the open controllers are searched by instance id.
                // Closing inside the predicate releases each handle just before its pointer is
                // erased.
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != event.cdevice.which) return false;
                SDL_GameControllerClose(controller);
                return true;
            });
            // The stick value is shared by all controllers and changes only on axis events.
            // Without this, a controller unplugged while tilted would leave the tilt stuck.
            s.stick = {};
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // A controller's back button is the desktop's back key.
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) {
                InjectKey(static_cast<int>(SDLK_ESCAPE), event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is read. Each axis has its own event, so the other axis keeps
            // its last value.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) s.stick.x = StickValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) s.stick.y = StickValue(event.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !s.mapper) {
                s.windowWidth = event.window.data1;
                s.windowHeight = event.window.data2;
            }
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND: s.minimised = true; UpdateFocus(); break;
        case SDL_APP_DIDENTERFOREGROUND: s.minimised = false; UpdateFocus(); break;
        case SDL_QUIT:
            s.quitRequested = true;
            // Called straight from the event pump, unlike the pause handler, which waits for
            // BeginFrame. The flag is set first, so the handler already sees quitRequested as
            // true.
            if (s.quitHandler) s.quitHandler();
            break;
        default:
            break;
    }
}

void Input::BeginFrame(int frameCount, double gameTime, float unscaledDeltaTime) {
    InputState& s = State();
    s.frameTime += std::max(0.0f, unscaledDeltaTime);
    // Scripts come before any settling so that what they inject shows in this same frame. Run
    // later, their touches and keys would appear one frame late.
    RunScript(frameCount, gameTime);
    SettleFingers(s.frameTime);
    for (ButtonState& button : s.mouseButtons) button.Settle();
    // Measured between frame starts, so several motion events in one frame add up to a single
    // delta. Moves from 100 to 104 and then to 110 give 10.
    s.mouseDelta = s.mousePosition - s.mouseLastReported;
    s.mouseLastReported = s.mousePosition;
    s.wheel = s.wheelPending;
    s.wheelPending = 0.0f;
    for (auto& [code, key] : s.keys) key.Settle();
    UpdateTilt(unscaledDeltaTime);
    // Pause changes reach the game at a frame boundary, never inside the event pump.
    if (s.paused != s.pauseDelivered) {
        s.pauseDelivered = s.paused;
        if (s.pauseHandler) s.pauseHandler(s.paused);
    }
}

void Input::Reset() {
    InputState& s = State();
    // The state holds raw SDL handles, so they must be closed before the assignment below drops
    // the pointers.
    for (SDL_GameController* controller : s.controllers) SDL_GameControllerClose(controller);
    s = InputState{};
    // This flag lives outside InputState, so the assignment above does not restore it.
    multiTouchEnabled = true;
}

void Input::SetScreenSize(int width, int height) {
    InputState& s = State();
    // Negative sizes become zero. The window size is set to match, and a later size event may
    // change it separately while no mapper is installed.
    s.screenWidth = std::max(0, width);
    s.screenHeight = std::max(0, height);
    s.windowWidth = s.screenWidth;
    s.windowHeight = s.screenHeight;
}

void Input::SetPointMapper(std::function<Vector2(Vector2)> mapper) { State().mapper = std::move(mapper); }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

std::optional<Touch> Input::MouseTouch() {
    InputState& s = State();
    const ButtonState& left = s.mouseButtons[0];
    Touch touch;
    touch.fingerId = kMouseFingerId;
    touch.position = s.mousePosition;
    touch.deltaPosition = s.mouseDelta;
    // down is tested before held because both are true on the frame of the press. The delta is
    // zeroed there so that movement made before the press does not count as a drag.
    if (left.down) {
        touch.phase = TouchPhase::Began;
        touch.deltaPosition = Vector2::zero;
    } else if (left.up) {
        touch.phase = TouchPhase::Ended;
    } else if (left.held) {
        touch.phase = TouchPhase::Moved;
    } else {
        return std::nullopt;
    }
    return touch;
}

Vector3 Input::mousePosition() { return State().mousePosition; }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && State().mouseButtons[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && State().mouseButtons[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && State().mouseButtons[static_cast<std::size_t>(button)].up;
}

namespace {

// Looks up without inserting, so polling a key that never had an event does not grow the map. Null
// means no event was recorded for it, and the getters treat that as not pressed.
const ButtonState* FindKey(int keycode) {
    const auto& keys = State().keys;
    const auto it = keys.find(keycode);
    return it == keys.end() ? nullptr : &it->second;
}

// The copy into a std::string supplies the terminating null that SDL needs and a string_view may
// lack.
int KeyFromName(std::string_view name) { return static_cast<int>(SDL_GetKeyFromName(std::string(name).c_str())); }

}  // namespace

bool Input::GetKey(int keycode) {
    const ButtonState* key = FindKey(keycode);
    return key != nullptr && key->held;
}
bool Input::GetKeyDown(int keycode) {
    const ButtonState* key = FindKey(keycode);
    return key != nullptr && key->down;
}
bool Input::GetKeyUp(int keycode) {
    const ButtonState* key = FindKey(keycode);
    return key != nullptr && key->up;
}
bool Input::GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }

float Input::GetAxis(std::string_view name) {
    const InputState& s = State();
    // Either key of a pair counts once, so holding both right and D still gives 1, and holding
    // right with A gives 0.
    const auto held = [](SDL_Keycode a, SDL_Keycode b) { return GetKey(static_cast<int>(a)) || GetKey(static_cast<int>(b)); };
    if (name == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (name == "Mouse Y") return s.mouseDelta.y * 0.1f;
    if (name == "Mouse ScrollWheel") return s.wheel * 0.1f;
    if (name == "Horizontal") return (held(SDLK_RIGHT, SDLK_d) ? 1.0f : 0.0f) - (held(SDLK_LEFT, SDLK_a) ? 1.0f : 0.0f);
    if (name == "Vertical") return (held(SDLK_UP, SDLK_w) ? 1.0f : 0.0f) - (held(SDLK_DOWN, SDLK_s) ? 1.0f : 0.0f);
    return 0.0f;
}

bool Input::anyKey() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second.held; });
}

bool Input::anyKeyDown() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second.down; });
}

// Rotates the resting vector (0, 0, -1) by the two tilt angles, which keeps its length at 1. Level
// gives (0, 0, -1); a roll of 45 degrees alone gives about (0, 0.71, -0.71), and a pitch of 45
// alone about (0.71, 0, -0.71).
Vector3 Input::acceleration() {
    const InputState& s = State();
    if (s.accelerationOverride) return *s.accelerationOverride;
    const float roll = s.rollDegrees * Mathf::Deg2Rad;
    const float pitch = s.pitchDegrees * Mathf::Deg2Rad;
    return {std::sin(pitch) * std::cos(roll), std::sin(roll), -std::cos(pitch) * std::cos(roll)};
}

void Input::SetAccelerationOverride(std::optional<Vector3> value) { State().accelerationOverride = value; }

bool Input::applicationPaused() { return State().paused; }

void Input::SetPauseHandler(std::function<void(bool)> handler) { State().pauseHandler = std::move(handler); }

void Input::SetQuitHandler(std::function<void()> handler) { State().quitHandler = std::move(handler); }

bool Input::quitRequested() { return State().quitRequested; }

void Input::SetScript(std::vector<ScriptedEvent> events) {
    InputState& s = State();
    // Splits the script between two players, keeping the order within each part. Key events and
    // entries marked keyList go to the key player; the rest, shots included, go to the touch
    // player. RunScript runs the touch player first in each frame.
    std::vector<ScriptedEvent> touches;
    std::vector<ScriptedEvent> keys;
    for (ScriptedEvent& event : events) {
        (event.kind == ScriptedEvent::Kind::Key || event.keyList ? keys : touches).push_back(std::move(event));
    }
    s.touchScript.SetEvents(std::move(touches));
    s.keyScript.SetEvents(std::move(keys));
}

// Hands the names over and leaves an empty list, so each name is returned only once.
std::vector<std::string> Input::TakeScriptShots() { return std::exchange(State().scriptShots, {}); }

void Input::SetScriptState(std::function<nlohmann::ordered_json(const std::vector<std::string>&)> state) { State().scriptState = std::move(state); }

bool Input::LoadScript(const std::string& path) {
    auto events = InputScript::LoadFile(path);
    // On failure the script set earlier stays in place.
    if (!events) return false;
    SetScript(std::move(*events));
    return true;
}

int Input::PendingScriptEvents() {
    const InputState& s = State();
    return s.touchScript.Pending() + s.keyScript.Pending();
}

int Input::ScriptWaitsGivenUp() {
    const InputState& s = State();
    return s.touchScript.GaveUp() + s.keyScript.GaveUp();
}

void Input::InjectTouch(int finger, TouchPhase phase, Vector2 position) {
    InputState& s = State();
    // Must come before the range check, because the mouse id 6 equals kMaxFingers and would be
    // rejected there. Moves only set the position; the other phases also queue the left button.
    if (finger == kMouseFingerId) {
        s.mousePosition = position;
        if (phase == TouchPhase::Began) s.mouseButtons[0].Push(true);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) s.mouseButtons[0].Push(false);
        return;
    }
    if (finger < 0 || finger >= kMaxFingers) return;
    FingerSlot& slot = s.slots[static_cast<std::size_t>(finger)];
    switch (phase) {
        case TouchPhase::Began:
            // A finger whose end is queued but not yet reported still counts as down here. The
            // restart discards the old touch, so the game sees a new Began with no Ended before
            // it.
            if (slot.active && !slot.endReported) {
                Log::Warning("input: finger " + std::to_string(finger) + " began while down; restarted");
            }
            FingerDown(finger, position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            FingerMove(finger, position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            FingerUp(finger, position, phase);
            break;
    }
}

// The first event for a key creates its entry, not held and with an empty queue, so a release with
// no earlier press is dropped by Push. The change shows once the next settling of keys has run.
void Input::InjectKey(int keycode, bool down) { State().keys[keycode].Push(down); }

}  // namespace engine
