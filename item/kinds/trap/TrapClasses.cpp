/*
 * Registers the constructor of each trap class with the item factory under the Trap category, one
 * entry for each kind listed. The whole list runs inside the initialiser of a static local, so
 * repeated calls of RegisterTrapClasses add nothing.
 */
#include "item/kinds/trap/TrapClasses.h"

#include "item/kinds/trap/BelongingTraps.h"
#include "item/kinds/trap/BodyTraps.h"
#include "item/kinds/trap/DisplacementTraps.h"
#include "item/kinds/trap/FreezeTrap.h"
#include "item/kinds/trap/ItemLosingTraps.h"
#include "item/kinds/trap/LandMineTrap.h"
#include "item/kinds/trap/SpoilingTraps.h"
#include "item/kinds/trap/StatusTraps.h"
#include "item/kinds/trap/SummoningTraps.h"
#include "item/model/ItemFactory.h"
#include "script/enums/ItemEnums.h"

namespace {

// Trap appears in no parameter and cannot be deduced, so each call must name the class explicitly.
// The class and the kind are paired only by that call; a mismatched pair would still compile and
// construct the wrong trap.
template <typename Trap>
void Register(int kind) {
    RegisterItemClass(eItemCategory::Trap, kind, kind, ConstructItem<Trap>);
}

}  // namespace

void RegisterTrapClasses() {
    // The lambda runs on the first call only, and its result exists just to give the static
    // something to hold. A new trap class needs its own line here.
    static const bool registered = [] {
        Register<CLandMineTrap>(eTrapType::LandMine);
        Register<CHungerTrap>(eTrapType::Hunger);
        Register<CPoisonTrap>(eTrapType::Poison);
        Register<CConfusionTrap>(eTrapType::Confusion);
        Register<CSlowTrap>(eTrapType::Slow);
        Register<CBlastTrap>(eTrapType::Blast);
        Register<CBlowTrap>(eTrapType::Blow);
        Register<CRottenTrap>(eTrapType::Rotten);
        Register<CPitfallTrap>(eTrapType::Pitfall);
        Register<CSlipOnTrap>(eTrapType::SlipOn);
        Register<CRustTrap>(eTrapType::Rust);
        Register<CInvocationTrap>(eTrapType::Invocation);
        Register<CFallingTrap>(eTrapType::Falling);
        Register<CDrunkenTrap>(eTrapType::Drunken);
        Register<CRealizationTrap>(eTrapType::Realization);
        Register<CIncinerationTrap>(eTrapType::Incineration);
        Register<CSukimaTrap>(eTrapType::Sukima);
        Register<CWarpTrap>(eTrapType::Warp);
        Register<CForgettingTrap>(eTrapType::Forgetting);
        Register<CWonderTrap>(eTrapType::Wonder);
        Register<CTabooTrap>(eTrapType::Taboo);
        Register<CLegHoldTrap>(eTrapType::LegHold);
        Register<CCurseTrap>(eTrapType::Curse);
        Register<CSleepTrap>(eTrapType::Sleep);
        Register<CFreezeTrap>(eTrapType::Freeze);
        Register<CStairTrap>(eTrapType::Stair);
        return true;
    }();
    (void)registered;
}
