#include "game/weapons/guns/ChalkBrushSplatScript.h"

// The mark has no behaviour; this unit registers its type.
