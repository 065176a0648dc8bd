/*
 * Plays a list of ScriptedEvents against the frame count, the game time and the game's state.
 * SetEvents puts one cursor on a stack; Run works on the top cursor, pushes another for each
 * repeated block it enters and pops it when the block ends. One Run plays every entry that is due
 * and returns at the first that must wait, so order in the list is kept. Cursors point into
 * events_, so that list must not change while the stack is in use.
 */
#include "engine/input/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

using ScriptState = nlohmann::ordered_json;

// The value at POINTER, or null when the state has none there (or the pointer is not one).
const ScriptState* Find(const ScriptState& state, const std::string& pointer) {
    try {
        const ScriptState::json_pointer at(pointer);
        return state.contains(at) ? &state.at(at) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

}  // namespace

// A missing value fails every test, Exists included, and so does a value of a type the test cannot
// use, such as a string under AtLeast.
bool ScriptPlayer::Passes(const ScriptCondition& condition, const ScriptState& state) {
    const ScriptState* found = Find(state, condition.pointer);
    if (found == nullptr) return false;
    const ScriptState& value = *found;
    switch (condition.test) {
        case ScriptCondition::Test::Exists:
            return true;
        case ScriptCondition::Test::Equals:
            return value == condition.value;
        case ScriptCondition::Test::Contains:
            if (value.is_array()) {
                for (const ScriptState& element : value) {
                    if (element == condition.value) return true;
                }
                return false;
            }
            if (value.is_string() && condition.value.is_string()) {
                return value.get<std::string>().find(condition.value.get<std::string>()) != std::string::npos;
            }
            if (value.is_object() && condition.value.is_string()) return value.contains(condition.value.get<std::string>());
            return false;
        case ScriptCondition::Test::AtLeast:
            return value.is_number() && condition.value.is_number() && value.get<double>() >= condition.value.get<double>();
    }
    return false;
}

void ScriptPlayer::SetEvents(std::vector<ScriptedEvent> events) {
    events_ = std::move(events);
    gaveUp_ = 0;
    stack_.clear();
    stack_.push_back(Cursor{});
}

void ScriptPlayer::Clear() {
    events_.clear();
    stack_.clear();
    gaveUp_ = 0;
}

// Counts top-level entries not yet finished: 5 entries with the cursor at 3 give 2. A block being
// repeated counts as one, however many entries it holds.
int ScriptPlayer::Pending() const {
    return stack_.empty() ? 0 : static_cast<int>(events_.size() - stack_.front().index);
}

// A frame or a time outranks a delay, and with both of them the earlier one counts. A delay of 2
// after an entry played in frame 10 is due from frame 12.
bool ScriptPlayer::Due(const ScriptedEvent& event, const Cursor& cursor, int frameCount, double gameTime) const {
    if (event.frame || event.time) return event.DueAt(frameCount, gameTime);
    if (event.delay) return frameCount >= cursor.lastFrame + *event.delay;
    return true;
}

// lastFrame is the base for the next entry's delay, and -1 marks that no wait has started.
void ScriptPlayer::Advance(Cursor& cursor, int frameCount) {
    ++cursor.index;
    cursor.lastFrame = frameCount;
    cursor.waitStarted = -1.0;
}

void ScriptPlayer::Run(int frameCount, double gameTime, const StateSource& state, const Apply& apply) {
    // Built once a frame for the values asked for so far, and again only when an entry asks for
    // one more value.
    std::optional<ScriptState> snapshot;
    std::vector<std::string> asked;
    // The reference and any pointer into it last only until a call with a new pointer rebuilds the
    // snapshot, so results are used before the next call. Without a state source the snapshot is
    // null and every test fails.
    const auto current = [&](const std::string& pointer) -> const ScriptState& {
        if (!snapshot || std::find(asked.begin(), asked.end(), pointer) == asked.end()) {
            asked.push_back(pointer);
            snapshot = state ? state(asked) : ScriptState();
        }
        return *snapshot;
    };
    // Each step plays an entry, enters or leaves a block, or stops for this frame; a block
    // starts its next pass a frame later at the earliest, so this always ends.
    while (!stack_.empty()) {
        // Pushing or popping may invalidate this reference, so it is fetched anew on each step and
        // not used after either.
        Cursor& cursor = stack_.back();
        if (cursor.index >= ListOf(cursor).size()) {
            if (cursor.block == nullptr) {
                stack_.clear();
                return;
            }
            // The pass is over; the next one starts a frame later at the earliest, once the
            // game has seen this pass's last entry.
            cursor.index = 0;
            cursor.lastFrame = frameCount;
            cursor.testDue = true;
            return;
        }
        const ScriptedEvent& event = ListOf(cursor)[cursor.index];
        if (!Due(event, cursor, frameCount, gameTime)) return;
        // Tested only once the first entry of the new pass is due, so a delay on that entry also
        // gives the game more frames to react before the test.
        if (cursor.testDue) {
            cursor.testDue = false;
            const ScriptCondition& until = *cursor.block->condition;
            const bool done = Passes(until, current(until.pointer));
            // The timeout runs from entering the block, across all its passes, but is looked at
            // only between them: entered at 10 s with a timeout of 300, the block gives up at the
            // first test after 310 s.
            if (done || gameTime - cursor.blockStarted > until.timeout) {
                if (!done) {
                    ++gaveUp_;
                    Log::Error("input script: a repeated block gave up after " + std::to_string(until.timeout) +
                                   " s waiting for " + until.pointer,
                               "script");
                }
                stack_.pop_back();
                // The cursor below still stands on the block itself, so this steps past it.
                Advance(stack_.back(), frameCount);
                continue;
            }
        }
        switch (event.kind) {
            case ScriptedEvent::Kind::Wait: {
                // The clock starts when the list reaches the wait and it is due: reached at 12 s
                // with a timeout of 30, it holds through 42 s.
                if (cursor.waitStarted < 0.0) cursor.waitStarted = gameTime;
                const bool passed = Passes(*event.condition, current(event.condition->pointer));
                if (!passed && gameTime - cursor.waitStarted <= event.condition->timeout) return;
                if (!passed) {
                    ++gaveUp_;
                    Log::Error("input script: gave up after " + std::to_string(event.condition->timeout) +
                                   " s waiting for " + event.condition->pointer,
                               "script");
                }
                Advance(cursor, frameCount);
                break;
            }
            case ScriptedEvent::Kind::Repeat:
                if (Passes(*event.condition, current(event.condition->pointer))) {
                    Advance(cursor, frameCount);
                } else {
                    // The first pass begins in this same frame, as the loop goes on with the new
                    // cursor.
                    Cursor body{&event.body};
                    body.lastFrame = frameCount;
                    body.blockStarted = gameTime;
                    body.block = &event;
                    stack_.push_back(body);
                }
                break;
            default: {
                if (event.at.empty()) {
                    apply(event);
                } else {
                    // Aimed on a copy, so a repeated touch looks its point up afresh in each pass.
                    // A point of [100, 50] with "dx": 5 gives (105, 50).
                    ScriptedEvent aimed = event;
                    const ScriptState* point = Find(current(event.at), event.at);
                    if (point != nullptr && point->is_array() && point->size() == 2 && (*point)[0].is_number() &&
                        (*point)[1].is_number()) {
                        aimed.position = Vector2((*point)[0].get<float>(), (*point)[1].get<float>()) + event.offset;
                    } else {
                        Log::Warning("input script: no point at " + event.at + "; the entry's own x and y are used", "script");
                    }
                    apply(aimed);
                }
                Advance(cursor, frameCount);
                break;
            }
        }
    }
}

}  // namespace engine
