/*
 * Exposes the row height to the type builder under its name.
 */
#include "engine/ui/ListItem.h"

namespace engine {

void ListItem::Reflect(TypeBuilder<ListItem>& type) { type.Field("height", &ListItem::height); }

}  // namespace engine
