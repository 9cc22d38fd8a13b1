/*
 * Hands the landform factory one maker for each of seven terrain-feature kinds, so a behaviour
 * object can later be built from a kind number and its owning landform.
 */
#include "landform/kinds/LandformKinds.h"

#include <memory>

#include "landform/LandformFactory.h"
#include "landform/kinds/BambooImpl.h"
#include "landform/kinds/BogImpl.h"
#include "landform/kinds/FireImpl.h"
#include "landform/kinds/PoisonswampImpl.h"
#include "landform/kinds/PuddleImpl.h"
#include "script/enums/MapEnums.h"

namespace {

template <typename Impl>
void Register(int kind) {
    RegisterLandformClass(kind, [](CLandform& owner) { return std::make_unique<Impl>(owner); });
}

}  // namespace

void RegisterLandformBehaviours() {
    Register<CFireImpl>(eLandformType::Fire);
    // Three kinds share one class, so the class alone does not tell its objects which kind they
    // serve.
    for (int kind : {eLandformType::BambooShootChild, eLandformType::BambooShoot, eLandformType::Bamboo}) {
        Register<CBambooImpl>(kind);
    }
    Register<CBogImpl>(eLandformType::Bog);
    Register<CPuddleImpl>(eLandformType::Puddle);
    Register<CPoisonswampImpl>(eLandformType::Poisonswamp);
}
