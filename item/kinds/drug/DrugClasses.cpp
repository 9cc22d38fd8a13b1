/*
 * Picks the constructor for a drug kind, giving a class of its own only to the kinds with a case.
 */
#include "item/kinds/drug/DrugClasses.h"

#include "item/kinds/drug/HealingDrugs.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"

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
        default:
            // Other kinds within range share CPlainItemImpl; a negative kind or one from MaxDrug
            // up gives null, which callers must check for.
            return kind >= 0 && kind < eDrugType::MaxDrug ? ConstructItem<CPlainItemImpl> : nullptr;
    }
}
