#include "game/toolkit/effects/scaleThisTimed.h"

// Compiled so that the type registers itself wherever the toolkit library is linked whole.
