#pragma once
// The map's table of generators, one per generator kind.

#include <memory>

#include "script/enums/MapEnums.h"
#include "map/MapGenerator.h"

// A new generator of the kind; null for a kind that has no generator class in this build.
std::unique_ptr<IMapGenerator> CreateMapGenerator(eGenerateType::Value type);
