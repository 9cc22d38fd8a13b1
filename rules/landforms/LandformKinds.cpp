/*
 * Binds terrain kinds to the classes that carry their behaviour. One call walks through the kinds
 * and hands the feature factory a small creator function for each, which later builds the
 * behaviour around the feature that owns it. Nothing is constructed during registration. Some
 * classes serve several kinds, so the mapping is many to one in places.
 */
#include "rules/landforms/LandformKinds.h"

#include <memory>

#include "landform/LandformFactory.h"
#include "rules/landforms/AirCurrentImpls.h"
#include "rules/landforms/BambooImpl.h"
#include "rules/landforms/BogImpl.h"
#include "rules/landforms/FireImpl.h"
#include "rules/landforms/ItemCatcherImpls.h"
#include "rules/landforms/LandTagImpls.h"
#include "rules/landforms/PillarImpls.h"
#include "rules/landforms/PoisonswampImpl.h"
#include "rules/landforms/PuddleImpl.h"
#include "rules/landforms/TreasureImpls.h"
#include "rules/landforms/VisitImpls.h"
#include "script/enums/MapEnums.h"

namespace {

// The tags whose item simply acts on the actor that steps on them.
constexpr int kDefaultTags[] = {
    eLandformType::AccelarateTag,    eLandformType::DecelerateTag,      eLandformType::FreezeTag,
    eLandformType::LevelUpTag,       eLandformType::LevelDownTag,       eLandformType::SilenceTag,
    eLandformType::MimicTag,         eLandformType::MetamorphoseTag,    eLandformType::CounterGrudgeTag,
    eLandformType::CounterCurse,     eLandformType::UniversalRemedyTag, eLandformType::MagicalTag,
    eLandformType::Old10000,         eLandformType::PowerlessTag,       eLandformType::SoftenTag,
    eLandformType::DispelBreakerTag,
};

// The class is fixed by the template argument, so the creator needs no captured state. It passes
// on the owner alone: a class registered for several kinds is not told its kind here and has to
// ask its owner. Impl must be constructible from a CLandform reference.
template <typename Impl>
void Register(int kind) {
    RegisterLandformClass(kind, [](CLandform& owner) { return std::make_unique<Impl>(owner); });
}

}  // namespace

void RegisterLandformBehaviours() {
    Register<CFireImpl>(eLandformType::Fire);
    for (int kind : {eLandformType::BambooShootChild, eLandformType::BambooShoot, eLandformType::Bamboo}) {
        Register<CBambooImpl>(kind);
    }
    Register<CBogImpl>(eLandformType::Bog);
    Register<CPuddleImpl>(eLandformType::Puddle);
    Register<CPoisonswampImpl>(eLandformType::Poisonswamp);
    // Registers the whole range, both ends included, so it relies on the basket kinds being
    // numbered consecutively. Another kind numbered between the two ends would become a basket as
    // well.
    for (int kind = eLandformType::ClearSkyBasket; kind <= eLandformType::MistyRainBasket; ++kind) {
        Register<CBasketImpl>(kind);
    }
    Register<CDepositImpl>(eLandformType::Deposit);
    Register<CBlacksmithImpl>(eLandformType::Blacksmith);
    Register<CBlacksmithImpl>(eLandformType::MetalBlacksmith);
    Register<CFountainOfWonderImpl>(eLandformType::FountainOfWonder);
    Register<CBoundingSukimaImpl>(eLandformType::BoundingSukima);
    Register<CShrineImpl>(eLandformType::Shrine);
    Register<CRelaxationSpotImpl>(eLandformType::RelaxationSpot);
    Register<CFlowerBedImpl>(eLandformType::FlowerBed);
    Register<CGreatPillarImpl>(eLandformType::GreatPillar);
    Register<CIcicleImpl>(eLandformType::Icicle);
    Register<CTurbulentAirImpl>(eLandformType::TurbulentAir);
    Register<CUpdraftImpl>(eLandformType::Updraft);
    Register<CLandTrapImpl>(eLandformType::Trap);
    // The base tag class is registered directly for these. A tag that gets a class of its own
    // belongs in the lines below and no longer in the list, so that its kind is registered once.
    for (int kind : kDefaultTags) {
        Register<CLandTagImpl>(kind);
    }
    Register<CThunderBoldTagImpl>(eLandformType::ThunderBoldTag);
    Register<CSanctuaryTagImpl>(eLandformType::SanctuaryTag);
    Register<CWhiteTagImpl>(eLandformType::WhiteTag);
    Register<CReplaceTagImpl>(eLandformType::ReplaceTag);
    Register<CBlowOutTagImpl>(eLandformType::BlowOutTag);
    Register<CBurnOutTagImpl>(eLandformType::BurnOutTag);
    Register<CInvokeTagImpl>(eLandformType::InvokeTag);
    Register<CItemDropTagImpl>(eLandformType::ItemDropTag);
    Register<CReviveTagImpl>(eLandformType::ReviveTag);
}
