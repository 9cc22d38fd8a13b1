/*
 * Gives her an attack list, her clips and two flags that decide which attacks are open to her.
 * Snatch sets the stolen flag, which shuts Snatch and speeds up her walk until ResetDecision
 * clears it. BeamCharge sets the charged flag, which shuts BeamCharge and, for a boss, opens the
 * beam; firing that beam or taking one of the listed conditions clears it. Both attacks act at
 * once when nothing is shown, or else queue timed commands that change the state later.
 * SetupAttackMethods has to run before a beam or charge is played, since it fills their clip
 * slots.
 */
#include "rules/character/Tovelyn.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorClips.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/status/ActorStatus.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/place/WarpAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/TovelynBeams.h"
#include "rules/character/TovelynTheft.h"
#include "rules/items/ItemLoss.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kAttackPoseClip = 8;
constexpr int kFacings = 8;
constexpr int kThiefRateFactor = 2;
constexpr float kPose = 0.26666668f;
constexpr float kDone = 0.6666667f;
constexpr float kChargeCameraBack = 2.4f;
// SE0609, which has no member of its own, by the bank's numbering (SE0608 = 174, SE0610 = 176).
constexpr int kChargeSound = 175;

// The conditions that end a charge when a hit inflicts them.
constexpr std::array kChargeBreakers = {
    eConditionType::Confusion,   eConditionType::Sleep,     eConditionType::Freeze, eConditionType::Scapegoat,
    eConditionType::Berserk,     eConditionType::Sheltered, eConditionType::Dozing, eConditionType::Slumber,
    eConditionType::Hibernation, eConditionType::Silence};

// Where the charge glows by facing, and whether it is drawn over her (North, NorthEast, East).
constexpr std::array<std::array<float, 2>, kFacings> kChargeOffsets = {{{28.5f, 6},
                                                                        {37.7f, 6.5f},
                                                                        {46, 11.2f},
                                                                        {59, 13.7f},
                                                                        {72, 21.7f},
                                                                        {59.8f, 22.2f},
                                                                        {52, 22},
                                                                        {40.5f, 23.7f}}};

// Null for a null actor, another actor type or an implementation that is not a Tovelyn, so callers
// need a single test.
Tovelyn* TovelynOf(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().type == eActorType::Tovelyn
               ? dynamic_cast<Tovelyn*>(ActorImplOf(*actor))
               : nullptr;
}

bool IsHostile(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// A copy of the clip looping for ever.
ClipRecord Looping(ClipRecord clip) {
    clip.repeat = -1;
    return clip;
}

ClipRecord PlayedOnce(ClipRecord clip) {
    clip.repeat = 0;
    return clip;
}

}  // namespace

Snatch::Snatch() {
    hitKind = AttackFixed;
    useRate = 5;
}

bool Snatch::CanUse(CActor* user) const {
    const Tovelyn* tovelyn = TovelynOf(user);
    return tovelyn != nullptr && !tovelyn->HasStolen();
}

bool Snatch::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* victim = AsActor(target);
    if (user == nullptr || victim == nullptr) {
        return false;
    }
    const int category = victim->GetStatus().category;
    // Sides are judged from the user: a hostile user may rob only the player's side, while any
    // other user may rob only an enemy or boss.
    const bool foe = IsHostile(*user) ? victim->IsPlayerSide() : IsHostile(*victim);
    if (!foe) {
        return false;
    }
    if (category == eActorCategory::Player) {
        return !LooseBagItems(*victim).empty();
    }
    if (category == eActorCategory::Friend) {
        return victim->Amulet() != nullptr && !victim->Amulet()->Seals().empty();
    }
    return (victim->GetStatus().stateFlags & ActorStartledDrop) == 0;
}

void Snatch::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (!IsShownFlag() || GetCommands() == nullptr) {
        if (CActor* victim = AsActor(target)) {
            FaceTarget(victim, user);
            victim->ChangeMotion(victim->GetStatus().facing);
        }
        Steal(target);
        return;
    }
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    Append(new CCmdRushMove(user, kPose));
    Append(new CCmdAttackAnim(user, false, kPose, kAttackPoseClip));
    Append(new CCmdIdleAnim(user, kDone, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    Append(new CCmdPlaySE(eSEType::SE0103, kPose));
    PushFaceCall(target, user, kPose);
    Append(new CCmdDamageAnim(target, false, kPose));
    Append(new CCmdSystemVoice(target, kHurtVoice, kPose, false, false));
    Append(new CCmdIdleAnim(target, kDone, true));
    // The item changes hands only when this call runs at kDone, 0.4 after the grab and hurt poses
    // start at kPose. Until then HasStolen is still false.
    Append(
        new CCmdCallFunction(RunnableMethod<Snatch, IGameObj*>::Create(this, &Snatch::Steal, target), kDone));
}

void Snatch::Steal(IGameObj* target) {
    CActor* user = GetUser();
    Tovelyn* tovelyn = TovelynOf(user);
    CActor* victim = AsActor(target);
    if (tovelyn == nullptr || victim == nullptr) {
        return;
    }
    IItemImpl* item = tovelyn_theft::TakeFrom(*victim);
    // A failed theft leaves the stolen flag clear and skips the warp, so she stays where she is
    // and may try again.
    if (item == nullptr) {
        PostMessage(Format("%sは強奪に失敗した", NameOf(*user)), false);
        return;
    }
    PostMessage(FormatItemLine("%sは%sを盗った！", NameOf(*user), item->BuildDisplayName()), false);
    // The item goes one way only: a hostile thief puts it in her bag and warps with null, while
    // any other thief hands it to WarpAway.
    if (IsHostile(*user)) {
        user->AddItem(item);
    }
    tovelyn->OnStolen();
    user->GetConditions().SetCondition(eConditionType::Float, -1);
    tovelyn_theft::WarpAway(*user, IsHostile(*user) ? nullptr : item);
}

BeamCharge::BeamCharge() {
    hitKind = AttackFixed;
    rangeType = RangeLine;
    range = 127;
    reach = kUnlimitedReach;
    useRate = 1;
}

bool BeamCharge::CanUse(CActor* user) const {
    const Tovelyn* tovelyn = TovelynOf(user);
    return tovelyn != nullptr && !tovelyn->IsCharged();
}

void BeamCharge::Execute() {
    CActor* user = GetUser();
    Tovelyn* tovelyn = TovelynOf(user);
    if (tovelyn == nullptr) {
        return;
    }
    if (GetTarget() != nullptr && GetTarget() != user) {
        FaceTarget(user, GetTarget());
    }
    if (!IsShownFlag() || GetCommands() == nullptr) {
        tovelyn->OnCharged();
        return;
    }
    // The mask keeps the table index within 0–7, as 9 & 7 gives 1; it works because kFacings is a
    // power of two.
    const int facing = user->GetStatus().facing & (kFacings - 1);
    PushCameraFollow(user, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoB, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    Append(new CCmdCallFunction(RunnableMethod<Tovelyn>::Create(tovelyn, &Tovelyn::OnCharged), kPose));
    const auto& offset = kChargeOffsets[static_cast<std::size_t>(facing)];
    if (IGameObj* glow = CreateEffectOn(*user, eEffectType::Prismbeam_charge, 2, offset[0], offset[1])) {
        glow->SetPriority(facing <= 2 ? eGameObjPriority::Top : eGameObjPriority::DepthSorted);
        Append(new CCmdPlayOneShotEffect(glow, kPose));
    }
    Append(new CCmdPlaySE(kChargeSound, kPose));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, kChargeCameraBack);
}

bool Tovelyn::BringsOwnBarrages() const {
    return owner_.GetStatus().category == eActorCategory::Player;
}

void Tovelyn::SetupAttackMethods() {
    // Passing the current flag keeps the thief's clips when the methods are set up again after a
    // theft.
    InstallWalkClips(HasStolen());
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    const ActorStatus& status = owner_.GetStatus();
    // The attack poses, clips 8–15, are copied to the beam slots 25–32 with no repeat. A missing
    // source clip leaves its slot as it was.
    for (int facing = 0; facing < kFacings; ++facing) {
        if (const ClipRecord* pose = owner_.GetClip(kAttackPoseClip + facing)) {
            owner_.SetClip(kBeamPoseClip + facing, PlayedOnce(*pose));
        }
    }
    if (status.category == eActorCategory::Player) {
        // Nine slots are filled, 59–67: the remainder wraps facing 8 to 0, so slot 67 gets the
        // same pose as slot 59.
        for (int facing = 0; facing <= kFacings; ++facing) {
            if (const ClipRecord* pose = owner_.GetClip(kAttackPoseClip + facing % kFacings)) {
                owner_.SetClip(kPlayerBeamClip + facing, PlayedOnce(*pose));
            }
        }
        AddMethod(std::make_unique<PrismBeamMethod>(&owner_));
        AddMethod(std::make_unique<GrandBeamMethod>(&owner_));
        AddMethod(std::make_unique<GrandPrismBeamMethod>(&owner_));
        return;
    }
    if (status.rank <= eActorRank::Rank03) {
        AddMethod(std::make_unique<PrismBeamMethod>(&owner_));
    } else if (status.rank == eActorRank::Rank04) {
        AddMethod(std::make_unique<GrandBeamMethod>(&owner_));
    } else {
        AddMethod(std::make_unique<GrandPrismBeamMethod>(&owner_));
    }
    AddMethod(std::make_unique<Snatch>());
    if (status.category == eActorCategory::Boss) {
        // The charge slots 33–40 follow directly on the beam slots 25–32. They take the same poses
        // but loop, so she can hold one for as long as the charge lasts.
        for (int facing = 0; facing < kFacings; ++facing) {
            if (const ClipRecord* pose = owner_.GetClip(kAttackPoseClip + facing)) {
                owner_.SetClip(kChargeClip + facing, Looping(*pose));
            }
        }
        AddMethod(std::make_unique<BeamCharge>());
    }
}

void Tovelyn::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU8(flags_);
}

// Reads in the order Serialize writes. A missing byte fails the load and leaves the flags as they
// were, though the base record has been read by then.
bool Tovelyn::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in) || in.Remaining() < 1) {
        return false;
    }
    // Bits other than the two known flags are dropped: a saved 0x7 loads as 0x3.
    flags_ = in.ReadU8() & (kStolen | kCharged);
    // The walk clips depend on the flag and are not part of the byte read here, so they are
    // installed again to match it.
    InstallWalkClips(HasStolen());
    return true;
}

void Tovelyn::Update(float) {
    const int clip = owner_.GetCurrentClip();
    // Clips 0–7 are the walk clips. Only these give way to the charge pose; a clip numbered 8 or
    // above plays on undisturbed.
    if (IsCharged() && clip >= 0 && clip < kFacings) {
        owner_.ChangeMotion(kChargeClip + owner_.GetStatus().facing);
    }
}

int Tovelyn::DecideAttack() {
    return IsCharged() ? 1 : -1;
}

void Tovelyn::ResetDecision() {
    // Only the theft bit goes, so flags of 0x3 become 0x2, and the walk clips return to their own
    // rate before the base reset runs.
    if (HasStolen()) {
        flags_ &= static_cast<std::uint8_t>(~kStolen);
        InstallWalkClips(false);
    }
    IActorImpl::ResetDecision();
}

void Tovelyn::OnAttacked(const AttackInfo& attack, DamageResult&) {
    // Only an effect-only hit can break the charge; a hit of another damage kind leaves it,
    // whatever condition it carries.
    if (IsCharged() && attack.damageKind == DamageEffectOnly &&
        std::find(kChargeBreakers.begin(), kChargeBreakers.end(), attack.condition) !=
            kChargeBreakers.end()) {
        SetCharged(false);
    }
}

// Changes the flag alone and leaves the current clip as it is, unlike OnCharged, which also starts
// the pose.
void Tovelyn::SetCharged(bool charged) {
    flags_ = charged ? flags_ | kCharged : flags_ & static_cast<std::uint8_t>(~kCharged);
}

void Tovelyn::OnCharged() {
    SetCharged(true);
    owner_.ChangeMotion(kChargeClip + owner_.GetStatus().facing);
}

void Tovelyn::OnStolen() {
    flags_ |= kStolen;
    InstallWalkClips(true);
}

void Tovelyn::InstallWalkClips(bool thief) {
    // The originals are copied once, before slots 0–7 are first overwritten, and later calls start
    // from that copy. A slot without a clip is kept as a default record.
    if (walkClips_.empty()) {
        for (int facing = 0; facing < kFacings; ++facing) {
            const ClipRecord* walk = owner_.GetClip(facing);
            walkClips_.push_back(walk != nullptr ? *walk : ClipRecord{});
        }
    }
    for (int facing = 0; facing < kFacings; ++facing) {
        ClipRecord clip = walkClips_[static_cast<std::size_t>(facing)];
        // The rate comes from the stored copy, so repeated calls do not compound: 12 becomes 24
        // each time. The cap at 255 keeps the cast from wrapping, as a rate of 200 would double to
        // 400 and end up as 144 in a byte.
        if (thief) {
            // The thief scurries: her walk at twice the rate.
            clip.fps = static_cast<std::uint8_t>(std::min(255, clip.fps * kThiefRateFactor));
        }
        owner_.SetClip(facing, clip);
    }
}
