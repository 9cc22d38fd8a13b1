/*
 * Maps a drug kind to the function that constructs its class, so the item factory needs no
 * knowledge of the single drug classes. The classes come from the four drug headers included here,
 * and nothing is constructed during the lookup.
 */
#include "rules/items/drug/DrugClasses.h"

#include "rules/items/drug/ConditionDrugs.h"
#include "rules/items/drug/FlightDrug.h"
#include "rules/items/drug/HealingDrugs.h"
#include "rules/items/drug/StrengthDrugs.h"
#include "script/enums/ItemEnums.h"

// Returns the ConstructItem instance for the class as a value for the caller to invoke later. Each
// case pairs a kind with the class of the same name, so a new drug needs its enum value, its class
// and a case here.
ItemConstructor DrugConstructor(int kind) {
    switch (kind) {
        case eDrugType::GreenTea:
            return ConstructItem<GreenTea>;
        case eDrugType::Gyokuro:
            return ConstructItem<Gyokuro>;
        case eDrugType::Dokudami:
            return ConstructItem<Dokudami>;
        case eDrugType::Antidote:
            return ConstructItem<Antidote>;
        case eDrugType::ElixirOfZanderhof:
            return ConstructItem<ElixirOfZanderhof>;
        case eDrugType::MuscleDrink:
            return ConstructItem<MuscleDrink>;
        case eDrugType::NaturalWater:
            return ConstructItem<NaturalWater>;
        case eDrugType::LSD:
            return ConstructItem<LSD>;
        case eDrugType::StrongDrink:
            return ConstructItem<StrongDrink>;
        case eDrugType::MightyDrink:
            return ConstructItem<MightyDrink>;
        case eDrugType::EyeDrops:
            return ConstructItem<EyeDrops>;
        case eDrugType::SpeedUpDrink:
            return ConstructItem<SpeedUpDrink>;
        case eDrugType::BerserkDrink:
            return ConstructItem<BerserkDrink>;
        case eDrugType::PoisonDrink:
            return ConstructItem<PoisonDrink>;
        case eDrugType::EnervationDrink:
            return ConstructItem<EnervationDrink>;
        case eDrugType::ConfusionDrink:
            return ConstructItem<ConfusionDrink>;
        case eDrugType::SleepingDrink:
            return ConstructItem<SleepingDrink>;
        case eDrugType::SlowmoDrink:
            return ConstructItem<SlowmoDrink>;
        case eDrugType::DetonatingPowder:
            return ConstructItem<DetonatingPowder>;
        case eDrugType::Konowata:
            return ConstructItem<Konowata>;
        case eDrugType::Sake:
            return ConstructItem<Sake>;
        case eDrugType::Tea:
            return ConstructItem<Tea>;
        case eDrugType::RedPotion:
            return ConstructItem<RedPotion>;
        case eDrugType::WaftagePotion:
            return ConstructItem<WaftagePotion>;
        case eDrugType::DangerousDrug:
            return ConstructItem<DangerousDrug>;
        case eDrugType::WindlowRocket:
            return ConstructItem<WindlowRocket>;
        // A kind without a case ends here, whether it lies outside the drugs or was simply not
        // listed. Callers must test for null before they invoke the result.
        default:
            return nullptr;
    }
}
