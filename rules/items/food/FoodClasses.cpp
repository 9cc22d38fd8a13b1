/*
 * Maps a food kind to the function that constructs its class. Kinds with behaviour of their own
 * have a case each, and the remaining valid kinds share CFoodImpl, so a plain food needs no entry
 * here.
 */
#include "rules/items/food/FoodClasses.h"

#include "rules/items/food/FoodImpl.h"
#include "rules/items/food/FoodKinds.h"
#include "script/enums/ItemEnums.h"

ItemConstructor FoodConstructor(int kind) {
    switch (kind) {
        case eFoodType::FruitWaffle:
            return ConstructItem<FruitWaffle>;
        case eFoodType::BakedWaffle:
            return ConstructItem<BakedWaffle>;
        case eFoodType::MockWaffle:
            return ConstructItem<MockWaffle>;
        case eFoodType::JunkWaffle:
            return ConstructItem<JunkWaffle>;
        case eFoodType::BurntWaffle:
            return ConstructItem<BurntWaffle>;
        case eFoodType::EchigoShort:
            return ConstructItem<EchigoShortCake>;
        case eFoodType::Eclair:
            return ConstructItem<Eclair>;
        case eFoodType::CreamPuff:
            return ConstructItem<CreamPuff>;
        case eFoodType::MiracleWaffle:
            return ConstructItem<MiracleWaffle>;
        case eFoodType::HarvestMoonParfait:
            return ConstructItem<HarvestMoonParfait>;
        case eFoodType::HardWaffle:
            return ConstructItem<HardWaffle>;
        case eFoodType::StarWaffle:
            return ConstructItem<StarWaffle>;
        case eFoodType::DetoxWaffle:
            return ConstructItem<DetoxWaffle>;
        case eFoodType::NutritiousWaffle:
            return ConstructItem<NutritiousWaffle>;
        case eFoodType::FieryWaffle:
            return ConstructItem<FieryWaffle>;
        default:
            // The range test keeps a kind outside the enumeration from becoming a plain food; the
            // caller gets null for it and must check. A new kind with its own class needs a case
            // above, or it silently falls back to CFoodImpl here.
            return kind >= 0 && kind < eFoodType::MaxFood ? ConstructItem<CFoodImpl> : nullptr;
    }
}
