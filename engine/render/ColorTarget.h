#pragma once
// Something whose colour can be read and written: what fades and colour tweens act on.

#include "engine/base/Color.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace engine
