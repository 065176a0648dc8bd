// The pellet registers its type from here: the prefabs name it.
#include "game/weapons/guns/ShotgunWeaponScript.h"
