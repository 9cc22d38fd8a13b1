#pragma once
// Chief header of the engine namespace Exception.
#include "talos/Exception/Exception.h"
