/*
 * Makes a new Splitgrove for the Standard kind and answers null for every other.
 */
#include "map/GeneratorTable.h"

#include "map/Splitgrove.h"

std::unique_ptr<IMapGenerator> CreateMapGenerator(eGenerateType::Value type) {
    switch (type) {
        case eGenerateType::Standard:
            return std::make_unique<Splitgrove>();
        default:
            return nullptr;
    }
}
