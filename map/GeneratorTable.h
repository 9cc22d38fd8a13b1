#pragma once
// The map's table of generators, one per generator kind.

#include <memory>

#include "map/MapGenerator.h"
#include "script/enums/MapEnums.h"

// A new generator of the kind; null for a value that names no kind.
std::unique_ptr<IMapGenerator> CreateMapGenerator(eGenerateType::Value type);
