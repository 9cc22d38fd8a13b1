// Arbitrary bytes as the map section of a suspend save, read in both save formats into a map whose
// object manager holds no objects; a section that reads must write itself and read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dungeon/run/VisitObjects.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoObjectClasses classes;
    NoObjectTextures textures;
    CGameObjManager objects(classes, textures);
    MapServices services;
    services.objects = &objects;
    for (std::uint32_t version : {1U, 2U}) {
        CDungeonMap map(services);
        Deserializer in(std::vector<std::uint8_t>(data, data + size));
        in.SetVersion(version);
        if (!map.Deserialize(in)) {
            continue;
        }
        Serializer out;
        map.Serialize(out);
        CDungeonMap again(services);
        Deserializer back(out.Data());
        back.SetVersion(2);
        if (!again.Deserialize(back)) {
            __builtin_trap();
        }
    }
    return 0;
}
