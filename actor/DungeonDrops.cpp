/*
 * Builds a drop context that refers to the caller's package and generator, so both must outlive
 * it.
 */
#include "actor/DungeonDrops.h"

DropContext DropContextOf(const DungeonPackage& package, Talos::Random::ITalosRandomGenerator& random) {
    DropContext context;
    context.floorNumber = package.GetFloorNumber();
    context.random = &random;
    context.isItemUnavailable = [&package](int category, int kind) {
        return package.IsItemUnavailable(category, kind);
    };
    return context;
}
