#pragma once
// Movement along a path of nodes over scaled game time, on the smooth curve through every node
// (see TweenPath::PointOnPath). Path tweens are kept apart from the plain tweens: stopping an
// object's plain tweens leaves its path tween running, and the two may drive the object at once.
// An object has at most one path tween; a new one replaces it.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

struct PathTweenOptions {
    /// Scaled seconds before the movement starts.
    float delay = 0.0f;
    /// The path tweens' ease type: 21 linear, 16 exponential out (the default); see Easing.
    int easeType = Easing::kPathDefaultEaseType;
    /// Nodes are local positions (true) or world positions (false, the default).
    bool local = false;
    /// Starts the curve at the object's current position when that is not the first node.
    bool moveToPath = true;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class PathTween {
public:
    /// Moves the object along nodes in `time` seconds. A path of no nodes does nothing.
    static void MoveTo(GameObject& target, std::vector<Vector3> nodes, float time, PathTweenOptions options = {});
    /// Along the registered path `pathName` (case-insensitive); nothing for an unknown name.
    static void MoveTo(GameObject& target, std::string_view pathName, float time, PathTweenOptions options = {});

    static void Pause(GameObject& target);
    static void Resume(GameObject& target);
    static void Stop(GameObject& target);
    /// Stops every path tween in the scene.
    static void StopAll();
    static bool IsRunning(const GameObject& target);
    static bool IsPaused(const GameObject& target);
    static int Count();

    /// Advances every path tween by scaled seconds; the tween system calls it once per frame.
    static void Update(float deltaTime);
};

}  // namespace engine
