#pragma once
// Chief header of the engine namespace Window.
#include "talos/Window/WinHook.h"
#include "talos/Window/WindowBase.h"
