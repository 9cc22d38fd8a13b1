#include "map/GeneratorTable.h"

#include "map/DualPartition.h"
#include "map/FourRooms.h"
#include "map/NPartition.h"
#include "map/NonePartition.h"
#include "map/QuadPartition.h"
#include "map/QuadrangleMap.h"
#include "map/SpiralWay.h"
#include "map/Splitgrove.h"
#include "map/TwelvePartition.h"
#include "map/WarpMap.h"

std::unique_ptr<IMapGenerator> CreateMapGenerator(eGenerateType::Value type) {
    switch (type) {
        case eGenerateType::Standard:
            return std::make_unique<Splitgrove>();
        case eGenerateType::BigOneRoom:
            return std::make_unique<NonePartition>();
        case eGenerateType::DualPartition:
            return std::make_unique<DualPartition>();
        case eGenerateType::QuadPartition:
            return std::make_unique<QuadPartition>();
        case eGenerateType::TwelvePartition:
            return std::make_unique<TwelvePartition>();
        case eGenerateType::NPartition:
            return std::make_unique<NPartition>();
        case eGenerateType::FourRooms:
            return std::make_unique<FourRooms>();
        case eGenerateType::SpiralWay:
            return std::make_unique<SpiralWay>(false);
        case eGenerateType::LinkedSpiralWay:
            return std::make_unique<SpiralWay>(true);
        case eGenerateType::Quadrangle:
            return std::make_unique<QuadrangleMap>();
        case eGenerateType::Warp:
            return std::make_unique<WarpMap>();
        default:
            return nullptr;
    }
}
