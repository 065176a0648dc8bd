#include "game/toolkit/effects/ParticleWindow.h"

// Compiled so that the type registers itself wherever the toolkit library is linked whole.
