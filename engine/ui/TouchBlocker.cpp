#include "engine/ui/TouchBlocker.h"

namespace engine {

// Registers the type for prefabs that add it by name.
[[maybe_unused]] static const TypeInfo& kTouchBlockerType = TouchBlocker::StaticType();

}  // namespace engine
