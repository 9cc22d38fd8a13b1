#pragma once
// Chief header of the engine namespace FontLib.
#include "talos/FontLib/BmpFont.h"
#include "talos/FontLib/CharKey.h"
