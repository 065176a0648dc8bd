#pragma once
// Plays one ordered list of scripted input entries (touches or keys) frame by frame: entries due
// at a frame, a game time or a number of frames after the entry before them; waits that hold
// the list until the game's state passes a test; repeated blocks run until a test passes; and
// touches aimed at a point the state gives. The state is the JSON the game would report now,
// asked for only while an entry needs it: once a frame, with the values the entries read.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputScript.h"

namespace engine {

class ScriptPlayer {
public:
    ScriptPlayer() = default;
    // Cursors point into the entries, which a move keeps in place and a copy would not.
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;
    ScriptPlayer(ScriptPlayer&&) = default;
    ScriptPlayer& operator=(ScriptPlayer&&) = default;

    /// The state holding (at least) the values at the JSON pointers given.
    using StateSource = std::function<nlohmann::ordered_json(const std::vector<std::string>& pointers)>;
    using Apply = std::function<void(const ScriptedEvent&)>;

    void SetEvents(std::vector<ScriptedEvent> events);
    /// Applies what is due this frame through APPLY. STATE may be empty (then waits time out
    /// and aimed touches use their own x and y).
    void Run(int frameCount, double gameTime, const StateSource& state, const Apply& apply);
    /// Entries of the top list not played yet (a running block counts as one).
    int Pending() const;
    /// Waits and repeated blocks that timed out so far (each one logged an error).
    int GaveUp() const { return gaveUp_; }
    void Clear();

    /// True when the state passes CONDITION's test.
    static bool Passes(const ScriptCondition& condition, const nlohmann::ordered_json& state);

private:
    struct Cursor {
        const std::vector<ScriptedEvent>* events = nullptr;  // null: the top list
        std::size_t index = 0;
        int lastFrame = 0;            // when the entry before this one was played
        double waitStarted = -1.0;    // when the wait at index began
        double blockStarted = 0.0;    // when the repeated block began
        const ScriptedEvent* block = nullptr;  // the repeated block this list is the body of
        bool testDue = false;         // the block's test is read before its next pass
    };
    bool Due(const ScriptedEvent& event, const Cursor& cursor, int frameCount, double gameTime) const;
    void Advance(Cursor& cursor, int frameCount);
    const std::vector<ScriptedEvent>& ListOf(const Cursor& cursor) const {
        return cursor.events != nullptr ? *cursor.events : events_;
    }

    std::vector<ScriptedEvent> events_;
    std::vector<Cursor> stack_;
    int gaveUp_ = 0;
};

}  // namespace engine
