#pragma once
// Chief header of the engine namespace Worker.
#include "talos/Worker/GameThread.h"
#include "talos/Worker/WorkerThreadPool.h"
