#pragma once
// Chief header of the engine namespace Primitive.
#include "talos/Primitive/Point.h"
