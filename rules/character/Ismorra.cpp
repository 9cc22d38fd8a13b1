/*
 * Runs an actor that fights normally until an assistant fuses into her, then chants toward an
 * explosion. A fusion level above 0 is the switch that most methods test first: AttackStep chants
 * instead of attacking, Update holds the chant clip and OnAttacked softens the hit. FuseWith
 * raises the level; Unfuse, ResetDecision and some deaths clear it. The partner is kept as an id
 * and looked up again when needed. Skills are pushed by their position in methods_, so
 * SetupAttackMethods must have filled the list in the order of the k…Method constants.
 */
#include "rules/character/Ismorra.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/GrandExplosion.h"
#include "rules/character/IsmorraSkills.h"
#include "rules/character/SelfDestruct.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

constexpr int kMagicRates[6] = {0, 10, 10, 10, 25, 25};
constexpr int kChantLengths[6] = {10, 10, 10, 20, 20, 20};
constexpr int kClipRate = 17;
constexpr int kChantClipRate = 7;
constexpr int kChantFrames = 14;
constexpr int kSheetPage = 4;
// Both lines are keyed to the turns left, not the turns chanted. A chant of 20 speaks at counts 10
// and 15 and explodes at 20; a chant of 10 has 9 left after its first step, so it speaks at count
// 5 alone.
constexpr int kFirstChantLine = 10;
constexpr int kSecondChantLine = 5;
constexpr int kCoughStrikePower = 5;
constexpr int kCoughRange = 1;
constexpr int kSleepAttackId = 94;
constexpr float kReappear = 0.15f;
// The conditions that break her concentration and end the fusion.
constexpr int kFusionBreakers[] = {C::Confusion, C::Sleep,   C::Scapegoat,   C::Berserk, C::Sheltered,
                                   C::Dozing,    C::Slumber, C::Hibernation, C::Silence};

bool IsFriendOrBoss(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Friend || category == eActorCategory::Boss;
}

void SetClips(CActor& owner) {
    for (int clip = 0; clip < 8; ++clip) {
        if (const ClipRecord* record = owner.GetClip(clip)) {
            // The record is copied and set back with the new speed, so the clip's other settings
            // stay as they were; clips the owner lacks are skipped.
            ClipRecord faster = *record;
            faster.fps = kClipRate;
            owner.SetClip(clip, faster);
        }
    }
    ClipRecord chant = SheetPoseClip(FrameRun(kChantFrames), kChantClipRate, kSheetPage);
    chant.repeat = -1;
    owner.SetClip(Ismorra::kChantClip, chant);
}

}  // namespace

int IsmorraRankValue(const int (&table)[6], int rankIndex) {
    return table[std::clamp(rankIndex, 0, 5)];
}

Ismorra* AsIsmorra(const CActor& actor) {
    return dynamic_cast<Ismorra*>(actor.GetBehavior());
}

int Ismorra::RankIndex() const {
    return std::clamp<int>(owner_.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
}

void Ismorra::SetupAttackMethods() {
    SetClips(owner_);
    // Rebuilding the list keeps a fusion under way as it is.
    const std::uint16_t level = fusionLevel_;
    const std::uint16_t counter = chantCounter_;
    const std::int32_t partner = partnerId_;
    ClearAttackMethods();
    fusionLevel_ = level;
    chantCounter_ = counter;
    partnerId_ = partner;
    // The order of these calls fixes the indices: strike 0, magic 1, cough 2, summon 3, explosion
    // 4. PushMethod and ReleaseImbrel rely on them, so a method inserted in between would make
    // them pick the wrong skill.
    AddMethod(std::make_unique<CStrikeAttack>());
    auto magic = std::make_unique<IsmorraMagic>();
    magic->useRate =
        owner_.IsHostile() ? IsmorraRankValue(kMagicRates, RankIndex()) : IsmorraMagic::kOthersUseRate;
    AddMethod(std::move(magic));
    auto cough = std::make_unique<IsmorraCough>();
    cough->range = kCoughRange;
    cough->fixedPower = kCoughStrikePower;
    AddMethod(std::move(cough));
    AddMethod(std::make_unique<SummonImbrel>());
    AddMethod(std::make_unique<GrandExplosion>());
    if (fusionLevel_ > 0) {
        SetGreatMagicianName();
    } else if (IsFriendOrBoss(owner_)) {
        RefuseKeptImbrel();
    }
}

void Ismorra::RefuseKeptImbrel() {
    for (const CActor* other : GetActorWorld().GetActors()) {
        const ActorStatus& status = other->GetStatus();
        // A living Imbrel of her own category with a negative cell x stands nowhere on the map and
        // is taken as the one fused into her. Only the title, the level (0 to 1) and the id are
        // restored; unlike FuseWith, this neither heals nor posts a message. The first match wins.
        if (status.type == eActorType::Imbrel && status.category == owner_.GetStatus().category &&
            status.hitPoints > 0 && other->GetCellPosition().x < 0) {
            SetGreatMagicianName();
            ++fusionLevel_;
            partnerId_ = other->GetId();
            return;
        }
    }
}

void Ismorra::SetGreatMagicianName() {
    ActorStatus& status = owner_.GetStatus();
    // The name is rebuilt before the title goes in front, so a repeated call does not stack
    // titles.
    status.UpdateName();
    status.displayName = std::string(kGreatMagicianTitle) + status.displayName;
}

void Ismorra::ClearFusion() {
    // partnerId_ is left alone because Unfuse still needs it to find the assistant after this
    // call.
    fusionLevel_ = 0;
    chantCounter_ = 0;
    owner_.GetStatus().UpdateName();
}

bool Ismorra::IsWinded() const {
    const ActorStatus& status = owner_.GetStatus();
    // The half is rounded down: with 25 maximum hit points she is winded at 12 but not at 13.
    return status.category == eActorCategory::Enemy && !IsImpaired() && fusionLevel_ == 0 &&
           status.maxHitPoints / 2 >= status.hitPoints;
}

int Ismorra::ChantLength() const {
    const int shift = std::max(0, fusionLevel_ - 1);
    // A base of 20 gives 20, 10, 5 and 2 turns at levels 1 to 4. The test for 31 keeps the shift
    // within the width of an int, since the level can grow far beyond that.
    return shift >= 31 ? 0 : IsmorraRankValue(kChantLengths, RankIndex()) >> shift;
}

void Ismorra::FuseWith(CActor& imbrel) {
    // A further fusion grants MightyGuard and leaves the chant counter as it is. At count 12 of 20
    // it cuts the length to 10, so the next chant step already sets off the explosion.
    if (fusionLevel_ > 0) {
        owner_.GetConditions().SetCondition(C::MightyGuard, -1);
    } else {
        // Both names are copied because SetGreatMagicianName overwrites the display name between
        // them and the message needs the old and the new one.
        const std::string oldName = NameOf(owner_);
        SetGreatMagicianName();
        const std::string newName = NameOf(owner_);
        PostMessage(Format("%sは%sと融合し%sになった！", oldName.c_str(), NameOf(imbrel), newName.c_str()),
                    false);
        PostMessage(Format("%sはなにやら壮大な魔法と思われる詠唱を始めた", newName.c_str()), false);
    }
    if (fusionLevel_ < UINT16_MAX) {
        ++fusionLevel_;
    }
    partnerId_ = imbrel.GetId();
    owner_.SetHitpoint(owner_.GetStatus().maxHitPoints);
    owner_.GetConditions().CureAilments();
    owner_.RecalcStats();
    owner_.ChangeMotion(kChantClip);
}

void Ismorra::Update(float) {
    const int clip = owner_.GetCurrentClip();
    // Clips outside 0 to 7 are left to play on, so resting does not cut off a cough or another
    // pose. A fused Ismorra is put back to the chant from whatever clip she is in.
    if (IsWinded() && clip >= 0 && clip < 8) {
        owner_.ChangeMotion(kRestClip);
    } else if (fusionLevel_ > 0 && clip != kChantClip) {
        owner_.ChangeMotion(kChantClip);
    }
}

int Ismorra::DecideAttack() {
    // The answer is 1 in exactly the states that AttackStep handles itself, fused or winded. A
    // change to IsWinded has to be repeated in the test below.
    if (fusionLevel_ > 0) {
        return 1;
    }
    const ActorStatus& status = owner_.GetStatus();
    if (status.category == eActorCategory::Enemy && !IsImpaired() &&
        status.maxHitPoints / 2 >= status.hitPoints) {
        return 1;
    }
    return -1;
}

void Ismorra::PushMethod(int index) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // An index past the end of the list is ignored; a negative one is not checked, so pass the
    // k…Method constants.
    if (actions != nullptr && index < static_cast<int>(methods_.size())) {
        actions->PushAttack(owner_, nullptr, *methods_[static_cast<std::size_t>(index)]);
    }
}

void Ismorra::Chant() {
    if (chantCounter_ < UINT16_MAX) {
        ++chantCounter_;
    }
    const int n = chantCounter_;
    const int length = ChantLength();
    // Uses >= because a new fusion can shorten the length below the current count. The counter is
    // not reset here, so each later step pushes the explosion again while the fusion lasts.
    if (n >= length) {
        PushMethod(kExplosionMethod);
        return;
    }
    const std::string name = NameOf(owner_);
    if (length - n == kFirstChantLine) {
        PostMessage(Format("%sは更に詠唱を続けている\n%sの周りに魔力が集まり始めている・・・", name.c_str(),
                           name.c_str()),
                    false);
    } else if (length - n == kSecondChantLine) {
        PostMessage(Format("%sの詠唱により巨大な魔力の渦が集まりつつある！", name.c_str()), false);
    }
}

bool Ismorra::AttackStep() {
    if (fusionLevel_ > 0) {
        Chant();
        return true;
    }
    if (IsWinded()) {
        // The remainders 0 to 29 cough, 30 in 100. Otherwise she rests, and the step counts as
        // done either way.
        if (GetActorWorld().GetRandom().Next() % 100 < static_cast<std::uint32_t>(kCoughPercent)) {
            PushMethod(kCoughMethod);
        }
        return true;
    }
    return IActorImpl::AttackStep();
}

CActor* Ismorra::FindPartner() const {
    const CGameObjManager* objects = GetBehaviorServices().objects;
    CActor* partner =
        objects != nullptr && partnerId_ >= 0 ? AsActor(objects->FindObject(partnerId_)) : nullptr;
    // The type is checked as well, so an id that now leads to another kind of actor counts as no
    // partner.
    return partner != nullptr && partner->GetStatus().type == eActorType::Imbrel ? partner : nullptr;
}

void Ismorra::Unfuse(int condition) {
    ClearFusion();
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (IsFriendOrBoss(owner_)) {
        CActor* partner = FindPartner();
        if (partner != nullptr && partner->GetStatus().hitPoints > 0) {
            // The condition that broke the fusion passes to the assistant; a negative one becomes
            // Sleep. For categories other than Friend and Boss the link is dropped and nobody is
            // released.
            partner->GetConditions().SetCondition(condition < 0 ? C::Sleep : condition, -1);
            if (actions != nullptr) {
                actions->PushAction(new CCmdAction<Ismorra>(partner, *this, &Ismorra::ReleaseImbrel));
            }
        }
    }
    // The queued release carries the partner itself, so the id can be cleared before it runs.
    partnerId_ = -1;
}

bool Ismorra::ReleaseImbrel(CCommandController& commands, IGameObj* object) {
    CActor* imbrel = AsActor(object);
    CDungeonMap* map = GetActorWorld().GetMap();
    TaPoint cell{};
    // The larger side of the map as search distance lets the search reach the whole floor from her
    // cell.
    if (imbrel == nullptr || map == nullptr ||
        !map->FindFreeCellAround(cell, *imbrel, std::max(map->GetWidth(), map->GetHeight()),
                                 owner_.GetCellPosition(), false)) {
        return false;
    }
    if (methods_.size() <= kExplosionMethod) {
        return false;
    }
    // The explosion skill is borrowed for its TeleportActor alone, which is why the list must
    // reach that index.
    methods_[kExplosionMethod]->TeleportActor(imbrel, cell);
    for (const auto& condition : owner_.GetConditions().GetLive()) {
        imbrel->GetConditions().SetCondition(condition->GetType(), -1);
    }
    // Read after her conditions were copied over, so a sleep from either source counts; she is
    // then put to sleep too.
    const bool asleep = imbrel->IsAsleep();
    if (!IsSeen(*imbrel)) {
        if (asleep) {
            ApplyDamageAndLog(nullptr, &owner_, AttackFixed, kSleepAttackId, C::Sleep, -1, false);
        }
        owner_.ChangeMotion(owner_.GetStatus().facing);
        imbrel->ChangeMotion(imbrel->GetStatus().facing);
        return false;
    }
    if (asleep) {
        ApplyDamageWithCommands(commands, nullptr, &owner_, AttackFixed, kSleepAttackId, C::Sleep, -1, 0,
                                false, false);
    }
    commands.Append(new CCmdIdleAnim(&owner_, 0, true));
    PushTargetEffect(commands, imbrel, 0, false);
    // Hidden at once and shown again by a command at 0.15 s, so that the effect starts before the
    // assistant appears.
    imbrel->SetVisible(false);
    commands.Append(new CCmdSetVisibility(imbrel, true, kReappear));
    commands.Append(new CCmdIdleAnim(imbrel, kReappear, true));
    return true;
}

void Ismorra::SoftenHitWhileFused(const AttackInfo& attack, DamageResult& result) {
    // A blast is voided before conditions are looked at, so it cannot end the fusion.
    if (attack.damageKind == DamageBlast) {
        result.landed = 0;
        result.hitPointsLost = 0;
        return;
    }
    if (result.hitPointsLost > 0) {
        // Damage of 7 becomes 3. Damage of 1 would round to 0 and is rolled instead: 1 in eight of
        // ten cases, else 2.
        result.hitPointsLost /= 2;
        if (result.hitPointsLost < 1) {
            result.hitPointsLost = GetActorWorld().GetRandom().Next() % 10 < 8 ? 1 : 2;
        }
    }
    const int inflicted = result.condition >= 0 ? result.condition : attack.condition;
    if (std::find(std::begin(kFusionBreakers), std::end(kFusionBreakers), inflicted) !=
        std::end(kFusionBreakers)) {
        Unfuse(inflicted);
    }
}

void Ismorra::ReactAsEnemy(const AttackInfo& attack, const DamageResult& result) {
    const ActorStatus& status = owner_.GetStatus();
    // The loss is subtracted here because the status still holds the hit points from before the
    // hit. With a maximum of 50, 1 to 15 left queues her own reaction and 16 to 25 may call for
    // help.
    const int left = static_cast<int>(status.hitPoints) - result.hitPointsLost;
    const CActor* attacker = AsActor(attack.attacker);
    const bool drayceStrike =
        attacker != nullptr && attacker->GetStatus().type == eActorType::Drayce && result.attackId == 0;
    if ((left >= 1 && left <= 3 * status.maxHitPoints / 10) || attack.damageKind == DamageBlast ||
        drayceStrike) {
        QueueOwnReaction(owner_);
        return;
    }
    const bool permitsReactions = attack.counter == 0;
    // IsWinded still sees the old hit points, so only the hit that takes her from above half to
    // half or below calls for help, not each later one.
    if (permitsReactions && !IsWinded() && left >= 1 && left <= status.maxHitPoints / 2 && !IsImpaired() &&
        methods_.size() > kSummonMethod && methods_[kSummonMethod]->CanUse(&owner_)) {
        PushMethod(kSummonMethod);
    }
}

void Ismorra::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (result.landed == 0 || owner_.GetStatus().hitPoints == 0) {
        return;
    }
    if (fusionLevel_ > 0) {
        SoftenHitWhileFused(attack, result);
        return;
    }
    if (owner_.GetStatus().category == eActorCategory::Enemy && !owner_.HasCondition(C::Silence) &&
        !owner_.HasCondition(C::Mochel) && attack.effectKind == EffectHitPoints) {
        ReactAsEnemy(attack, result);
    }
}

bool Ismorra::OnCounter(const TurnReaction&) {
    ReportSelfDestruct(owner_, IsActorCellSeen(owner_));
    return true;
}

bool Ismorra::OnDying(const DeadInfo& death) {
    // The partner's death is recorded first, as a copy of her own with the victim replaced,
    // because partnerId_ is cleared right after.
    if (CActor* partner = FindPartner(); partner != nullptr && partner->GetStatus().hitPoints > 0) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo own = death;
            own.victim = partner;
            turns->AddDeadInfo(own);
        }
    }
    partnerId_ = -1;
    // A death while fused does not go on to the self-explosion below.
    if (fusionLevel_ > 0) {
        if (IsFriendOrBoss(owner_)) {
            ClearFusion();
        }
        return true;
    }
    if (owner_.HasCondition(C::Silence) || owner_.HasCondition(C::Mochel)) {
        return true;
    }
    const int category = owner_.GetStatus().category;
    if (category == eActorCategory::Enemy && !IsSettingOffDeath(death)) {
        return true;
    }
    // On the player's side the strength is 1; elsewhere it is the rank index, but at least 1.
    const int strength = owner_.IsPlayerSide() ? 1 : std::max(RankIndex(), 1);
    PushSelfExplosion(owner_, strength, death);
    return true;
}

void Ismorra::ResetDecision() {
    ClearFusion();
    partnerId_ = -1;
    IActorImpl::ResetDecision();
}

void Ismorra::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    // Eight bytes follow the base record, in the order Deserialize reads them. A partner id of -1
    // travels as 0xFFFFFFFF and is cast back to -1.
    out.WriteU16(fusionLevel_);
    out.WriteU16(chantCounter_);
    out.WriteU32(static_cast<std::uint32_t>(partnerId_));
}

bool Ismorra::Deserialize(Deserializer& in) {
    constexpr std::size_t kOwnBytes = 2 * sizeof(std::uint16_t) + sizeof(std::uint32_t);
    if (!IActorImpl::Deserialize(in) || in.Remaining() < kOwnBytes) {
        return false;
    }
    fusionLevel_ = in.ReadU16();
    chantCounter_ = in.ReadU16();
    partnerId_ = static_cast<std::int32_t>(in.ReadU32());
    // The title is put on again from the level that was read.
    if (fusionLevel_ > 0) {
        SetGreatMagicianName();
    }
    return true;
}
