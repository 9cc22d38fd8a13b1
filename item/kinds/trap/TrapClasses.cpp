#include "item/kinds/trap/TrapClasses.h"

#include "item/kinds/trap/BelongingTraps.h"
#include "item/kinds/trap/BodyTraps.h"
#include "item/kinds/trap/DisplacementTraps.h"
#include "item/kinds/trap/FreezeTrap.h"
#include "item/kinds/trap/LandMineTrap.h"
#include "item/kinds/trap/StatusTraps.h"
#include "item/model/ItemFactory.h"
#include "script/enums/ItemEnums.h"

namespace {

template <typename Trap>
void Register(int kind) {
    RegisterItemClass(eItemCategory::Trap, kind, kind, ConstructItem<Trap>);
}

}  // namespace

void RegisterTrapClasses() {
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
        Register<CFallingTrap>(eTrapType::Falling);
        Register<CDrunkenTrap>(eTrapType::Drunken);
        Register<CWarpTrap>(eTrapType::Warp);
        Register<CLegHoldTrap>(eTrapType::LegHold);
        Register<CSleepTrap>(eTrapType::Sleep);
        Register<CFreezeTrap>(eTrapType::Freeze);
        return true;
    }();
    (void)registered;
}
