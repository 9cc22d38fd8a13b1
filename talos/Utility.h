#pragma once
// Chief header of the engine's small utilities.
#include "talos/Utility/Base64.h"
#include "talos/Utility/Bits.h"
#include "talos/Utility/Crc32.h"
#include "talos/Utility/Easing.h"
#include "talos/Utility/Interpolation.h"
#include "talos/Utility/ShiftJis.h"
