#pragma once
// Chief header of the engine namespace Thread.
#include "talos/Thread/CriticalSection.h"
#include "talos/Thread/Event.h"
#include "talos/Thread/Thread.h"
#include "talos/Thread/ThreadId.h"
#include "talos/Thread/ThreadManager.h"
#include "talos/Thread/WaitSet.h"
