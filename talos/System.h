#pragma once
// Chief header of the engine namespace System.
#include "talos/System/BinarySearchMap.h"
#include "talos/System/CpuClock.h"
#include "talos/System/Delegator.h"
#include "talos/System/EngineState.h"
#include "talos/System/Singleton.h"
#include "talos/System/TalosManager.h"
