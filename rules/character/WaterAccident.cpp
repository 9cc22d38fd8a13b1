/*
 * Soaks one item of the target and then moves the target elsewhere. Prepare draws the landing cell
 * before IsShown and Execute read it. Execute settles once whether the player is swept to the next
 * floor, then takes a shown path that queues timed commands or a hidden one that acts at once.
 * Both paths end in the same ApplyAccident, WashUp and RequestNextFloor calls, so a change to the
 * effects belongs there and not in the presentation.
 */
#include "rules/character/WaterAccident.h"

#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Peleth.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Each SkillGuard seal of the amulet wards off the accident this often, in percent.
constexpr int kSkillGuardPercent = 50;
constexpr int kHurtVoice = 1;
constexpr int kAttackClips = 8;
// From this rank index on the player is swept down.
constexpr int kSweepingRank = 3;
constexpr float kRush = 0.26666668f;
constexpr float kContact = 0.46666667f;
constexpr float kDone = 0.6666667f;
constexpr float kPull = 0.6f;
constexpr float kSweep = 0.2f;
constexpr float kSplashScale = 1.5f;
constexpr float kSmokeScale = 2.0f;
constexpr float kSmokeSpeed = 1.5f;

}  // namespace

WaterAccident::WaterAccident() {
    rangeType = RangeAdjacent;
    useRate = kUseRate;
}

// A diving user cannot start the accident.
bool WaterAccident::CanUse(CActor* user) const {
    return user != nullptr && !IsDiving(*user);
}

bool WaterAccident::Prepare() {
    // Clears the cell of an earlier use; a negative x means no destination, and the target then
    // stays where it is.
    destination_ = {-1, -1};
    CDungeonMap* map = GetMap();
    TaPoint cell{};
    if (map != nullptr && GetTarget() != nullptr &&
        map->PickRandomRoomPlace(cell, GetTarget(), RPWithoutTreasure)) {
        destination_ = cell;
    }
    // A missing landing cell does not stop the attack, because the soaking still takes place.
    return GetTarget() != nullptr;
}

// The attack also counts as shown when only the landing cell is in sight, so that the arrival
// there can be seen.
bool WaterAccident::IsShown() const {
    return IsUserOrTargetVisible() || (HasDestination() && GetActorWorld().IsInSight(destination_));
}

// Every condition must hold. If one fails, as on the last floor, the player is treated like other
// targets and washed up at the destination.
bool WaterAccident::SweepsPlayerDown() const {
    const IPlayerRun* run = GetBehaviorServices().run;
    const CDungeonMap* map = GetMap();
    return GetUser()->GetStatus().rank >= kSweepingRank && map != nullptr &&
           GetTarget() == map->GetPlayer() && run != nullptr && !run->IsOnLastFloor();
}

void WaterAccident::Execute() {
    CActor* user = GetUser();
    if (user == nullptr || GetTarget() == nullptr) {
        return;
    }
    FaceTarget(user, GetTarget());
    // Decided once and passed down, so the animation and the outcome cannot disagree.
    const bool sweep = SweepsPlayerDown();
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(sweep);
    } else {
        ExecuteHidden(sweep);
    }
}

void WaterAccident::ExecuteShown(bool sweep) {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sは水難事故を引き起こした！！", NameOf(*user)), false, 0);
    // Contact is at 0 when the user is unseen, as there is no rush to wait for; otherwise it is at
    // about 0.467 s.
    float at = 0;
    if (IsSeen(*user)) {
        PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
        Append(new CCmdRushMove(user, kRush));
        Append(new CCmdAttackAnim(user, false, kRush, kAttackClips));
        Append(new CCmdIdleAnim(user, kDone, true));
        at = kContact;
    }
    PushFaceCall(target, user, at);
    if (IsSeen(*target)) {
        PushStopDashCall(target, 0);
        Append(new CCmdDamageAnim(target, false, at));
        Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
        // A target about to be swept away gets no return to idle and stays in its hurt pose.
        if (!sweep) {
            Append(new CCmdIdleAnim(target, at + kPull, true));
        }
        if (IGameObj* splash = CreateEffectOn(*target, eEffectType::senko, kSplashScale, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(splash, at));
        }
        Append(new CCmdPlaySE(eSEType::SE0615, at));
    }
    // With a visible user the accident takes effect at about 1.067 s and a sweep follows at about
    // 1.267 s; with an unseen user these are 0.6 s and 0.8 s.
    at += kPull;
    // The queued calls are bound to this object, which must therefore outlive them.
    Append(
        new CCmdCallFunction(RunnableMethod<WaterAccident>::Create(this, &WaterAccident::ApplyAccident), at));
    if (sweep) {
        Append(
            new CCmdCallFunction(RunnableFunctoin<>::Create(&WaterAccident::RequestNextFloor), at + kSweep));
    } else if (HasDestination()) {
        PushWashUp(at);
    }
}

void WaterAccident::PushWashUp(float at) {
    Append(new CCmdCallFunction(RunnableMethod<WaterAccident>::Create(this, &WaterAccident::WashUp), at));
    const CDungeonMap* map = GetMap();
    // The smoke is skipped for an arrival out of sight, except for the player's own.
    if (GetTarget() != map->GetPlayer() && !GetActorWorld().IsInSight(destination_)) {
        return;
    }
    if (IGameObj* smoke = CreateEffectAt(destination_, eEffectType::Effect_LvUpSmoke, kSmokeScale, 50, 25)) {
        smoke->SetMotionSpeed(kSmokeSpeed);
        Append(new CCmdPlayOneShotEffect(smoke, at));
        Append(new CCmdPlaySE(eSEType::SE0116, at));
    }
}

// Applies the same steps in the same order as the shown path, with no delays: the item first, then
// the move or the floor change.
void WaterAccident::ExecuteHidden(bool sweep) {
    CActor* user = GetUser();
    if (CActor* target = AsActor(GetTarget())) {
        FaceTarget(target, user);
        // Turning changes the facing, and the motion has to be switched to the matching clip by
        // hand.
        target->ChangeMotion(target->GetStatus().facing);
    }
    PostMessage(Format("%sは水難事故を引き起こした！！", NameOf(*user)), false);
    ApplyAccident();
    if (sweep) {
        RequestNextFloor();
    } else if (HasDestination()) {
        WashUp();
    }
}

void WaterAccident::ApplyAccident() {
    if (CActor* target = AsActor(GetTarget())) {
        Soak(*target);
    }
}

void WaterAccident::Soak(CActor& actor) {
    // A single ItemProtection seal in any slot is complete protection, tested before a random
    // number is spent.
    if (actor.CountOrb(SlotAll, eOrbType::ItemProtection) > 0) {
        return;
    }
    Talos::Random::ITalosRandomGenerator& random = GetActorWorld().GetRandom();
    // One seal gives 50, so rolls 0-49 are warded off; two give 100, which no roll from 0 to 99
    // can reach.
    const int guard = actor.CountOrb(SlotAmulet, eOrbType::SkillGuard) * kSkillGuardPercent;
    if (static_cast<int>(random.Next() % 100) < guard) {
        return;
    }
    std::vector<IItemImpl*> items;
    // Stops when nothing suitable is carried, so the modulus below is not taken of an empty list.
    if (!actor.CollectInventoryByCategory(items, kSoakedCategories)) {
        return;
    }
    IItemImpl& item = *items[random.Next() % items.size()];
    // Taken before the soaking, since the message must name the item as it was and not the water
    // that replaces it.
    const std::string name = item.BuildDisplayName();
    if (actor.Inventory().SoakInWater(item)) {
        PostMessage(Format("%sを水の中で落としてしまった！！", name.c_str()), false);
    }
}

void WaterAccident::WashUp() {
    if (CActor* target = AsActor(GetTarget())) {
        TeleportActor(target, destination_);
    }
}

void WaterAccident::RequestNextFloor() {
    if (IPlayerRun* run = GetBehaviorServices().run) {
        run->RequestNextFloor();
    }
}
