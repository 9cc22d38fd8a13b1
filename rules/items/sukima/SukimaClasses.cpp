/*
 * Maps a container kind number to the constructor of the class that carries its behaviour, so that
 * the item factory need not know these classes.
 */
#include "rules/items/sukima/SukimaClasses.h"

#include "rules/items/sukima/ContentSukimas.h"
#include "rules/items/sukima/EffectSukimas.h"
#include "rules/items/sukima/FloorSukimas.h"
#include "script/enums/ItemEnums.h"

// A kind whose class overrides a hook needs its own case here; without one it falls to the default
// and silently becomes a plain container.
ItemConstructor SukimaConstructor(int kind) {
    switch (kind) {
        case eSukimaType::StrengthenSukima:
            return ConstructItem<StrengthenSukima>;
        case eSukimaType::WeakenSukima:
            return ConstructItem<WeakenSukima>;
        case eSukimaType::CombineSukima:
            return ConstructItem<CombineSukima>;
        case eSukimaType::SeekerSukima:
            return ConstructItem<SeekerSukima>;
        case eSukimaType::StorageSukima:
            return ConstructItem<StorageSukima>;
        case eSukimaType::MetamorphoseSukima:
            return ConstructItem<MetamorphoseSukima>;
        case eSukimaType::VacuumSukima:
            return ConstructItem<VacuumSukima>;
        case eSukimaType::MonsterSukima:
            return ConstructItem<MonsterSukima>;
        case eSukimaType::ShelterSukima:
            return ConstructItem<ShelterSukima>;
        case eSukimaType::HealingSukima:
            return ConstructItem<HealingSukima>;
        case eSukimaType::ExchangeSukima:
            return ConstructItem<ExchangeSukima>;
        case eSukimaType::DigestionSukima:
            return ConstructItem<DigestionSukima>;
        case eSukimaType::ExplosionSukima:
            return ConstructItem<ExplosionSukima>;
        default:
            // The number is signed, so both ends are tested: -1 and MaxSukima itself give null,
            // while 0 up to MaxSukima - 1 give a container.
            return kind >= 0 && kind < eSukimaType::MaxSukima ? ConstructItem<CSukimaImpl> : nullptr;
    }
}
