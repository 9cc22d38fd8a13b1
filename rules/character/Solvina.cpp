/*
 * Runs the owner's aura: which one is active, what it does to the status, and when it is called or
 * dropped. Upkeep may choose a new aura, apply it to the status and queue the boost attack; a
 * decision reset, death, silence or a partner's time limit takes it back through ResetAura.
 * PrepareAura changes the numbers while the aura is still pending, whereas drawing and the parry
 * look at the active one. The full defence and the last written one are kept between calls, and
 * SetupAttackMethods must fill both before an aura is applied.
 */
#include "rules/character/Solvina.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageRecords.h"
#include "actor/draw/ActorCanvas.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SolvinaSkills.h"
#include "rules/character/WalkClips.h"
#include "rules/character/YellowAuraTeleport.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

constexpr std::uint8_t kWalkRate = 12;
constexpr int kBoostClip = 25;
constexpr std::uint16_t kMaxDefence = 65535;
constexpr int kWeaponDamage = 0;
// The effects of the red, blue and yellow auras.
constexpr std::array<int, 3> kAuraEffectTypes = {11, 9, 12};
constexpr float kAuraScale = 2;

struct AuraRow {
    int smashRate;
    int teleportRate;
    bool parry;
    std::uint8_t speed;
    bool halvedDefence;
};

// The row index is the aura's number: none first, then red, blue and yellow. Reordering the rows
// would give an aura another one's numbers.
constexpr std::array<AuraRow, 4> kAuraRows = {{
    {0, 0, false, eSpeedType::Normal, false},
    {100, 0, false, eSpeedType::Normal, false},
    {0, 0, true, eSpeedType::Normal, true},
    {0, 30, false, eSpeedType::Quick, false},
}};

const std::array<int, 11> kNoBoostConditions = {
    eConditionType::Confusion,   eConditionType::Sleep,   eConditionType::Freeze,    eConditionType::Mochel,
    eConditionType::Scapegoat,   eConditionType::Berserk, eConditionType::Dozing,    eConditionType::Slumber,
    eConditionType::Hibernation, eConditionType::Silence, eConditionType::Sheltered,
};

// A diagonal step counts as one: (0, 0) to (3, 2) is 3.
int Chebyshev(TaPoint a, TaPoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

// The order must match Deserialize. The full defence is not written, as loading works it out from
// the status.
void Solvina::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(activeAura_));
    out.WriteU32(static_cast<std::uint32_t>(auraTurns_));
}

bool Solvina::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in) || in.Remaining() < 2 * sizeof(std::uint32_t)) {
        return false;
    }
    const auto aura = static_cast<std::int32_t>(in.ReadU32());
    const auto turns = static_cast<std::int32_t>(in.ReadU32());
    if (aura < NoAura || aura > YellowAura) {
        return false;
    }
    // The status was read before this record: in the blue aura it holds the halved defence.
    const int readDefence = owner_.GetStatus().baseDefence;
    // A defence of 20 read in the blue aura stands for a full 40; the cap keeps the doubled value
    // within sixteen bits.
    savedBaseDefence_ = aura == BlueAura ? std::min<int>(2 * readDefence, kMaxDefence) : readDefence;
    // Set before PrepareAura, so that ApplyAura finds the status unchanged and does not take the
    // halved value for a new full one.
    appliedDefence_ = readDefence;
    auraTurns_ = turns;
    PrepareAura(aura);
    ActivatePendingAura();
    return true;
}

void Solvina::SetupAttackMethods() {
    SetWalkClipRate(owner_, kWalkRate);
    // The boost pose: sheet frames 0-15 of page 4 at 20 frames a second, played once.
    owner_.SetClip(kBoostClip, SheetPoseClip(FrameRun(16), 20, 4));
    ClearAttackMethods();
    // TrySuperSolvina and SetSkillRates reach into this list by fixed index, the former with an
    // unchecked cast, so the order must follow kBoost, kSmash and kTeleport.
    AddMethod(std::make_unique<InvisibleKick>());
    AddMethod(std::make_unique<SuperSolvina>());
    AddMethod(std::make_unique<RedAuraSmash>());
    AddMethod(std::make_unique<YellowAuraTeleport>());
    // Both values must be in place before ResetAura below, which compares the status with the
    // applied one.
    savedBaseDefence_ = owner_.GetStatus().baseDefence;
    appliedDefence_ = savedBaseDefence_;
    InitAuraEffects();
    ResetAura();
}

void Solvina::InitAuraEffects() {
    IEffectHost* host = GetBehaviorServices().ownedEffects;
    for (std::size_t k = 0; k < auraEffects_.size(); ++k) {
        auraEffects_[k].reset();
        // Without a host the slots stay empty, and the aura works without a picture.
        if (host == nullptr) {
            continue;
        }
        auto effect = std::make_unique<CEffect>(kAuraEffectTypes[k], *host);
        effect->SetScale(kAuraScale, kAuraScale);
        effect->SetAnchor(0.5f, 1.0f);
        effect->SetRemoveWhenFinished(false);
        effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        effect->SetMotion(0);
        auraEffects_[k] = std::move(effect);
    }
}

CEffect* Solvina::ActiveAuraEffect() const {
    if (activeAura_ < RedAura || activeAura_ > YellowAura) {
        return nullptr;
    }
    return auraEffects_[static_cast<std::size_t>(activeAura_ - 1)].get();
}

void Solvina::Update(float dt) {
    if (CEffect* aura = ActiveAuraEffect()) {
        aura->Update(dt);
    }
}

void Solvina::DrawInFront(IActorCanvas& canvas, float x, float y) {
    if (CEffect* aura = ActiveAuraEffect()) {
        canvas.DrawOwnedObject(*aura, x, y);
    }
}

void Solvina::OnUpkeep() {
    TrySuperSolvina();
    if (owner_.GetStatus().category != eActorCategory::Friend) {
        return;
    }
    // The upkeep that calls a boost already counts: TrySuperSolvina sets 0 and this makes it 1.
    // The reset comes when the count passes the limit, and the count also runs without an aura.
    if (++auraTurns_ > kPartnerAuraTurns) {
        ResetAura();
        auraTurns_ = 0;
    }
}

bool Solvina::OnDying(const DeadInfo&) {
    ResetAura();
    return true;
}

void Solvina::ResetDecision() {
    ResetAura();
    IActorImpl::ResetDecision();
}

// A parry turns a landed blow into a miss with no loss of hit points. It goes by the active aura,
// not the status bit, and an attacker that is not an actor can be parried too.
void Solvina::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    const CActor* attacker = AsActor(attack.attacker);
    if (activeAura_ == BlueAura && result.landed != 0 && attack.attacker != nullptr &&
        attack.damageKind == kWeaponDamage && !owner_.HasCondition(eConditionType::Silence) &&
        !owner_.HasCondition(eConditionType::Mochel) &&
        (attacker == nullptr || !attacker->HasOrb(SlotAll, eOrbType::AntiParry))) {
        result.hitPointsLost = 0;
        result.landed = 0;
        const char* name = attacker != nullptr ? attacker->GetDisplayName() : "";
        PostMessage(std::string(name) + "の攻撃はうけながされた！", false);
    }
    // Tested after the parry, so the blue aura can still turn the blow that ends it.
    if (attack.condition == eConditionType::Silence) {
        ResetAura();
    }
}

bool Solvina::CanCallAura() const {
    if (owner_.GetStatus().category == eActorCategory::NonPlayer || methods_.size() <= kTeleport) {
        return false;
    }
    return std::none_of(kNoBoostConditions.begin(), kNoBoostConditions.end(),
                        [this](int condition) { return owner_.HasCondition(condition); });
}

bool Solvina::TrySuperSolvina() {
    if (!CanCallAura()) {
        return false;
    }
    // Unhinged skips the draw, so a target in reach is then enough.
    if (!owner_.HasCondition(eConditionType::Unhinged) &&
        GetActorWorld().GetRandom().Next() % 100 >= kAuraPercent) {
        return false;
    }
    auto& boost = static_cast<SuperSolvina&>(*methods_[kBoost]);
    CActor* target = NearestOpponentInReach(boost);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (target == nullptr || actions == nullptr) {
        return false;
    }
    // Nothing changes until a target and the action service are found, so a try that stops earlier
    // leaves the present aura alone. The status takes the new numbers here, before the attack is
    // queued.
    auraTurns_ = 0;
    PickNextAura();
    PrepareAura(pendingAura_);
    return actions->PushAttack(owner_, target, boost);
}

// Fallen and sheltered actors are left out. The strict comparison keeps the first of equally near
// actors, so the order of the world's list breaks ties; null means none is in reach.
CActor* Solvina::NearestOpponentInReach(const SuperSolvina& boost) const {
    const CDungeonMap* map = GetMap();
    const bool playerSide = owner_.IsPlayerSide();
    const TaPoint from = owner_.GetCellPosition();
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    const auto candidate = [&](const CActor& other, bool scapegoatsOnly) {
        if (&other == &owner_ || other.GetStatus().hitPoints <= 0 ||
            other.HasCondition(eConditionType::Sheltered)) {
            return false;
        }
        if (playerSide) {
            return other.IsHostile();
        }
        return scapegoatsOnly ? other.HasCondition(eConditionType::Scapegoat) : other.IsPlayerSide();
    };
    // An enemy that meets a scapegoat close by looks at scapegoats alone.
    const bool scapegoatsOnly =
        !playerSide && map != nullptr && std::any_of(actors.begin(), actors.end(), [&](const CActor* other) {
            return other != &owner_ && other->HasCondition(eConditionType::Scapegoat) &&
                   map->IsNear(from, other->GetCellPosition(), 1);
        });
    CActor* nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (CActor* other : actors) {
        if (!candidate(*other, scapegoatsOnly) || !boost.IsInRange(other, &owner_)) {
            continue;
        }
        const int distance = Chebyshev(from, other->GetCellPosition());
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Leaving out the active aura gives three candidates from no aura and two otherwise, so the first
// entry is filled.
void Solvina::PickNextAura() {
    std::array<std::int32_t, kAuraCount> candidates{};
    std::size_t count = 0;
    for (std::int32_t aura = RedAura; aura <= YellowAura; ++aura) {
        if (aura != activeAura_) {
            candidates[count++] = aura;
        }
    }
    ShuffleForward(std::span<std::int32_t>(candidates.data(), count), GetActorWorld().GetRandom());
    pendingAura_ = candidates[0];
}

void Solvina::SetSkillRates(int smashRate, int teleportRate) {
    if (methods_.size() > kTeleport) {
        methods_[kSmash]->useRate = smashRate;
        methods_[kTeleport]->useRate = teleportRate;
    }
}

void Solvina::ApplyAura(int aura) {
    if (aura < NoAura || aura > YellowAura) {
        owner_.RecalcSpeed();
        return;
    }
    // The row replaces the last aura's numbers in full: rates, parry bit, speed and defence are
    // all written, so changing auras needs no undo step.
    const AuraRow& row = kAuraRows[static_cast<std::size_t>(aura)];
    SetSkillRates(row.smashRate, row.teleportRate);
    ActorStatus& status = owner_.GetStatus();
    const auto parryBit = static_cast<std::uint16_t>(1U << eStableState::Parry);
    status.stable = row.parry ? static_cast<std::uint16_t>(status.stable | parryBit)
                              : static_cast<std::uint16_t>(status.stable & ~parryBit);
    status.baseSpeed = row.speed;
    // A base defence changed behind the aura's back (a level gained) is the new full value.
    if (status.baseDefence != appliedDefence_) {
        savedBaseDefence_ = status.baseDefence;
    }
    // Halving starts from the saved full value, not the status, so repeated calls do not shrink
    // it: 43 gives 21 in the blue aura and 43 again without it.
    const int defence = row.halvedDefence ? savedBaseDefence_ / 2 : savedBaseDefence_;
    status.baseDefence = static_cast<std::uint16_t>(std::clamp<int>(defence, 0, kMaxDefence));
    // Remembered so that the next call can tell its own value from one written elsewhere.
    appliedDefence_ = status.baseDefence;
    owner_.RecalcDefense();
    owner_.RecalcSpeed();
}

void Solvina::PrepareAura(int aura) {
    pendingAura_ = aura;
    ApplyAura(aura);
}

// The pending aura is cleared along with the active one, so that a prepared aura is not left
// waiting, and the row for none brings back the full defence and normal speed.
void Solvina::ResetAura() {
    activeAura_ = NoAura;
    pendingAura_ = NoAura;
    ApplyAura(NoAura);
}
