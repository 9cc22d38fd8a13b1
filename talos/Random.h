#pragma once
// Chief header of the engine namespace Random.
#include "talos/Random/RandomGenerator.h"
