#pragma once
// Chief header of the engine's small utilities.
#include "talos/Utility/Base64.h"
#include "talos/Utility/ShiftJis.h"
