#pragma once
// Chief header of the engine namespace Timer.
#include "talos/Timer/FPSTimer.h"
#include "talos/Timer/SystemClock.h"
