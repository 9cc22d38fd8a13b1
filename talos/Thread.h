#pragma once
// Chief header of the engine namespace Thread.
#include "talos/Thread/CriticalSection.h"
#include "talos/Thread/ThreadId.h"
