#pragma once
// Chief header of the engine namespace Graphics.
#include "talos/Graphics/RenderQueue.h"
