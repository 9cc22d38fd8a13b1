/*
 * Ties each trap kind to the class that implements it, by handing the item factory a constructor
 * function for every pair. RegisterTrapClasses does this on its first call, so it has to run
 * before traps are made, or they would come out as plain trap items.
 */
#include "rules/items/trap/TrapClasses.h"

#include "item/model/ItemFactory.h"
#include "rules/items/trap/BelongingTraps.h"
#include "rules/items/trap/BodyTraps.h"
#include "rules/items/trap/DisplacementTraps.h"
#include "rules/items/trap/FreezeTrap.h"
#include "rules/items/trap/ItemLosingTraps.h"
#include "rules/items/trap/LandMineTrap.h"
#include "rules/items/trap/SpoilingTraps.h"
#include "rules/items/trap/StatusTraps.h"
#include "rules/items/trap/SummoningTraps.h"
#include "script/enums/ItemEnums.h"

namespace {

// The template argument picks the class that ConstructItem builds, so a kind and its class are
// paired in a single call below.
template <typename Trap>
void Register(int kind) {
    RegisterItemClass(eItemCategory::Trap, kind, kind, ConstructItem<Trap>);
}

}  // namespace

void RegisterTrapClasses() {
    // The lambda runs when this static is first initialised, which the language does once even
    // with several threads. A new trap class needs its own line in it.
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
        // The value carries no result; it just gives the static something to hold.
        return true;
    }();
    (void)registered;
}
