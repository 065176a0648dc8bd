#pragma once
// A row of a scroll list: the object the list places, with the height it takes in the list.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class ListItem : public Behaviour {
    BRAKKEL_COMPONENT(ListItem, Behaviour)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<ListItem>& type);

    /// Height of the row, world units.
    float height = 0.2f;
};

}  // namespace engine
