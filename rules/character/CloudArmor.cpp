/*
 * Handles the cloud armor, which is simply the Armor condition on an actor, and the attacks that
 * use it or pass it on. A wearer's punches tear the cloud off the chosen target in Prepare and are
 * drawn as flying fists timed to land with the hits. The hold moves the user's cloud onto a target
 * and binds it, and the transfer gives it to badly hurt actors of the same side. Prepare must run
 * before execution, since the fists read the prepared strike results and the transfer reads the
 * list chosen there.
 */
#include "rules/character/CloudArmor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"

namespace {

using Pixel = std::array<float, 2>;

constexpr int kFixedHit = 4;
constexpr int kCloudSound = 28;
constexpr int kWrapSound = 23;
constexpr int kPoseClip = 8;
constexpr float kPose = 0.26666668f;
constexpr float kWrapped = 1.0666667f;
// How far the fists of one hit spread across their line, in drawn units.
constexpr int kFistSpread = 160;
constexpr float kFistLift = 80;
constexpr float kFistLead = 20;
constexpr float kFistScale = 1.5f;

bool IsPlayerSide(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player ||
           actor.GetStatus().category == eActorCategory::Friend;
}

bool IsHostile(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Enemy ||
           actor.GetStatus().category == eActorCategory::Boss;
}

// Takes an IGameObj so that it can also be queued as a delayed call. An object that is not an
// actor is left alone.
void StripCloud(IGameObj* target) {
    if (CActor* actor = AsActor(target)) {
        actor->GetConditions().RemoveCondition(eConditionType::Armor);
    }
}

float Distance(const Pixel& a, const Pixel& b) {
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

// One flying fist from `from` to `to` along the direction, shown from `start` until it arrives.
void PushFist(CAttackMethod& method, CCommandController& commands, Pixel from, Pixel to, int direction,
              float start, float arrival) {
    CDungeonMap* map = method.GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* fist = objects != nullptr ? objects->CreateEffect(eEffectType::Mabelle_danmaku) : nullptr;
    if (fist == nullptr) {
        return;
    }
    // The effect is mirrored for the three eastward directions; otherwise it keeps its own
    // orientation.
    const bool facingEast = direction == eDirectionType::NorthEast || direction == eDirectionType::East ||
                            direction == eDirectionType::SouthEast;
    fist->SetScale(facingEast ? -kFistScale : kFistScale, kFistScale);
    // The path is shortened by 20 units at both ends and raised by 80. For a step of (1, 0), a
    // flight from x 0 to x 300 runs from 20 to 280.
    const float dx = static_cast<float>(kDirectionDx[direction]) * kFistLead;
    const float dy = static_cast<float>(kDirectionDy[direction]) * kFistLead;
    const Point2f launch{from[0] + dx, from[1] + dy - kFistLift};
    const Point2f landing{to[0] - dx, to[1] - dy - kFistLift};
    fist->SetPixelPosition(launch[0], launch[1]);
    commands.Append(new CCmdPlayEffectPause(fist, start + 0.05f, arrival, 0));
    // The fist appears 0.05 after the start and moves from 0.1, which is why PushFists adds 0.1 to
    // the flight time.
    commands.Append(new CCmdMoveLocation(fist, launch, landing, start + 0.1f, arrival, 2));
}

int DirectionBetween(const Pixel& from, const Pixel& to) {
    return VectorToDirection(to[0] - from[0], to[1] - from[1]);
}

// The fists of every landed or missed strike, each arriving at its strike's time; `spread` lays the
// fists of one hit side by side across the line in shuffled order.
void PushFists(CStrikeAttack& strike, bool spread) {
    CActor* user = strike.GetUser();
    CCommandController* commands = strike.GetCommands();
    // Only a wearer throws fists, and WearsCloud also turns away a null user, so the user can be
    // used freely below.
    if (!WearsCloud(user) || commands == nullptr) {
        return;
    }
    const Pixel from = user->GetPixelPosition();
    for (const StrikeTarget& record : strike.GetTargets()) {
        const Pixel to = record.target->GetPixelPosition();
        const int direction = DirectionBetween(from, to);
        // The extra 0.1 covers the wait before the fist moves, leaving the movement itself the
        // distance times the flight rate.
        const float flight = Distance(from, to) * KrakenStrike::kFlightRate + 0.1f;
        const int perHit = spread ? std::max(strike.strikes, 1) : 1;
        // Every offset starts at half the spread, which becomes a sideways shift of 0, so fists
        // that are not spread fly straight down the line.
        std::vector<std::uint8_t> offsets(static_cast<std::size_t>(perHit), kFistSpread / 2);
        for (std::size_t i = 0; i < record.results.size(); ++i) {
            const std::size_t k = i % static_cast<std::size_t>(perHit);
            // Each group of perHit results gets a newly shuffled set of places. With four fists
            // the offsets are 0, 53, 106 and 160, which become shifts of -80, -27, 26 and 80. With
            // one fist the division by perHit - 1 would be by zero, hence the test.
            if (spread && k == 0 && perHit > 1) {
                for (int f = 0; f < perHit; ++f) {
                    offsets[static_cast<std::size_t>(f)] =
                        static_cast<std::uint8_t>(kFistSpread * f / (perHit - 1));
                }
                // The offsets are bytes, so kFistSpread must stay at 255 or below.
                ShuffleBytes(std::span<std::uint8_t>(offsets), GetActorWorld().GetRandom());
            }
            const float side = static_cast<float>(offsets[k]) - kFistSpread / 2.0f;
            // At least 1, so that two actors drawn at the same point do not cause a division by
            // zero.
            const float length = std::max(Distance(from, to), 1.0f);
            // This is the unit vector across the line of flight, scaled by the shift. Adding it to
            // both ends keeps the fists parallel.
            const float nx = -(to[1] - from[1]) / length * side;
            const float ny = (to[0] - from[0]) / length * side;
            const float arrival = record.results[i].time;
            // The start is counted back from the hit and held at 0, so a hit that comes too early
            // shortens the flight rather than moving the arrival.
            PushFist(strike, *commands, {from[0] + nx, from[1] + ny}, {to[0] + nx, to[1] + ny}, direction,
                     std::max(0.0f, arrival - flight), arrival);
        }
    }
}

}  // namespace

// Null counts as not wearing, so callers may pass a user they have not checked.
bool WearsCloud(const CActor* actor) {
    return actor != nullptr && actor->HasCondition(eConditionType::Armor);
}

void GorvaldPunch::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    const bool clad = WearsCloud(user);
    // Both values are written whether or not the cloud is worn, so a bonus from an earlier use
    // does not stay on the method.
    power = clad ? 1.5f : 1.0f;
    criticalPercent = clad && user->GetStatus().rank >= eActorRank::Rank03 ? 25 : 0;
}

bool GorvaldPunch::Prepare() {
    // The target's cloud goes before the base class prepares the strike, so that step already sees
    // a target without it. The loss therefore happens in Prepare, even before anything is shown.
    if (WearsCloud(GetUser())) {
        StripCloud(GetTarget());
    }
    return CStrikeAttack::Prepare();
}

void GorvaldPunch::ExecuteShown() {
    CStrikeAttack::ExecuteShown();
    // Comes after the base execution and draws one unspread fist per result.
    PushFists(*this, false);
}

int KrakenStrike::StrikesAt(int rank) {
    // Ranks 0 and 1 both give 2 strikes; rank 3 gives 6.
    return std::max(2, 2 * rank);
}

KrakenStrike::KrakenStrike(const CActor& owner) : ownerStrikes_(StrikesAt(owner.GetStatus().rank)) {
    rangeType = RangeLine;
    range = 5;
    useRate = kUseRate;
    strikes = ownerStrikes_;
    // The strikes together come to 1.5 plus 0.15 for each one, so more strikes are weaker singly
    // but stronger in total: 2 at 0.9 make 1.8, and 6 at 0.4 make 2.4.
    power = 1.5f / static_cast<float>(strikes) + 0.15f;
}

void KrakenStrike::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // The range is written again after the base setup, so that the line of five holds whatever was
    // set there.
    rangeType = RangeLine;
    range = 5;
    if (user != nullptr && IsPlayerSide(*user)) {
        // The player's side multiplies the count left by the base setup by the rank's count. If 2
        // were left and the rank gives 4, that makes 8 strikes at about 0.34 each. The power must
        // be worked out after the count.
        strikes *= ownerStrikes_;
        power = 1.5f / static_cast<float>(strikes) + 0.15f;
    } else {
        // Other users get the rank's count alone, replacing what the base setup left.
        strikes = ownerStrikes_;
        power = 1.5f / static_cast<float>(strikes) + 0.15f;
    }
    criticalPercent = user != nullptr && user->GetStatus().rank >= eActorRank::Rank03 ? 25 : 0;
}

bool KrakenStrike::Prepare() {
    if (WearsCloud(GetUser())) {
        StripCloud(GetTarget());
    }
    // The base class must fill the targets and the timeline before they can be delayed below. Its
    // result is not used, and this method reports true in every case.
    CStrikeAttack::Prepare();
    if (GetUser() == nullptr || GetTarget() == nullptr) {
        return true;
    }
    // The fists need their flight before they strike.
    const float delay =
        Distance(GetUser()->GetPixelPosition(), GetTarget()->GetPixelPosition()) * kFlightRate;
    for (StrikeTarget& record : MutableTargets()) {
        for (DamageResult& result : record.results) {
            result.time += delay;
        }
        // A negative value is left as it is, since adding the delay could turn it into what looks
        // like a real time.
        if (record.firstLanded >= 0) {
            record.firstLanded += delay;
        }
    }
    for (StrikeHit& hit : MutableTimeline()) {
        hit.end += delay;
    }
    return true;
}

void KrakenStrike::ExecuteShown() {
    PushLogMessage(Format("%sのクラーケン殴り！", NameOf(*GetUser())), false, 0);
    PushActorHitEffect(*GetCommands(), GetUser(), eEffectType::hatsudoR, 0);
    CStrikeAttack::ExecuteShown();
    // Here the fists of a hit are spread across the line. They read the times that Prepare
    // delayed, which leave room for the flight.
    PushFists(*this, true);
}

void KrakenStrike::ExecuteHidden() {
    PostMessage(Format("%sのクラーケン殴り！", NameOf(*GetUser())), false);
    CStrikeAttack::ExecuteHidden();
}

GorvaldHold::GorvaldHold() {
    rangeType = RangeSquare;
    range = 5;
    hitKind = kFixedHit;
}

// Although the range is 5, the user needs a cloud and a living hostile within one cell that is
// neither Sheltered nor Scapegoat. Hostile here means the Enemy or Boss category, whichever side
// the user is on.
bool GorvaldHold::CanUse(CActor* user) const {
    const CDungeonMap* map = GetMap();
    if (!WearsCloud(user) || map == nullptr) {
        return false;
    }
    for (const CActor* other : GetActorWorld().GetActors()) {
        if (other != user && IsHostile(*other) && other->GetStatus().hitPoints > 0 &&
            !other->HasCondition(eConditionType::Sheltered) &&
            !other->HasCondition(eConditionType::Scapegoat) &&
            map->IsNear(user->GetCellPosition(), other->GetCellPosition(), 1)) {
            return true;
        }
    }
    return false;
}

bool GorvaldHold::CanTarget(CActor*, IGameObj* target) const {
    const CActor* actor = AsActor(target);
    // Only a target with both conditions is refused; one that has just Armor or just Bind can
    // still be chosen.
    return actor != nullptr &&
           !(actor->HasCondition(eConditionType::Armor) && actor->HasCondition(eConditionType::Bind));
}

void GorvaldHold::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    PushLogMessage(Format("%sのゴーヴァルドホールド！", NameOf(*user)), false, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    if (IGameObj* cloud = CreateEffectOn(*target, eEffectType::Mabelle_danmaku, 1.5f, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(cloud, kPose));
    }
    Append(new CCmdPlaySE(kCloudSound, kPose));
    Append(new CCmdPlaySE(kWrapSound, kWrapped));
    // The cloud leaves the user at the same time as it reaches the target, about 1.07 seconds in,
    // so until then the user still wears it.
    Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&StripCloud, user), kWrapped));
    ApplyDamageWithCommands(*GetCommands(), user, target, kFixedHit, kKind, eConditionType::Armor, -1,
                            kWrapped, false, false);
    ApplyDamageWithCommands(*GetCommands(), user, target, kFixedHit, kKind, eConditionType::Bind, kBindTurns,
                            kWrapped, false, false);
}

void GorvaldHold::ExecuteHidden() {
    CActor* user = GetUser();
    PostMessage(Format("%sのゴーヴァルドホールド！", NameOf(*user)), false);
    // The same three changes as in the shown path and in the same order, but made at once.
    StripCloud(user);
    ApplyDamageAndLog(user, GetTarget(), kFixedHit, kKind, eConditionType::Armor, -1, false);
    ApplyDamageAndLog(user, GetTarget(), kFixedHit, kKind, eConditionType::Bind, kBindTurns, false);
}

GorvaldTransfer::GorvaldTransfer() {
    rangeType = RangeInSight;
    useRate = kUseRate;
    hitKind = kFixedHit;
}

// The giver and the receiver must be on the same side, neither may be a Scapegoat, and the
// receiver must not already wear a cloud.
bool GorvaldTransfer::MayReceive(const CActor& giver, const CActor& receiver) {
    if (giver.HasCondition(eConditionType::Scapegoat) || receiver.HasCondition(eConditionType::Scapegoat)) {
        return false;
    }
    const bool sameSide =
        (IsPlayerSide(giver) && IsPlayerSide(receiver)) || (IsHostile(giver) && IsHostile(receiver));
    const ActorStatus& status = receiver.GetStatus();
    // True at a quarter of the hit points or less, compared by multiplication so nothing is
    // rounded. With a maximum of 40, the sides are 1000 and 100 per point, so 10 points pass and
    // 11 do not.
    return sameSide && !receiver.HasCondition(eConditionType::Armor) &&
           static_cast<int>(status.maxHitPoints) * 25 >= static_cast<int>(status.hitPoints) * 100;
}

std::vector<CActor*> GorvaldTransfer::Receivers(CActor& user) const {
    std::vector<CActor*> found;
    for (CActor* other : GetActorWorld().GetActors()) {
        // The user is left out, so the cloud cannot be given back to its giver.
        if (other != &user && other->GetStatus().hitPoints > 0 && IsInRange(other, &user) &&
            MayReceive(user, *other)) {
            found.push_back(other);
        }
    }
    return found;
}

bool GorvaldTransfer::CanUse(CActor* user) const {
    // Uses the same search as Prepare, so a transfer is offered only while someone could receive
    // it. The cloud test comes first because it also rules out a null user, which the search could
    // not take.
    return WearsCloud(user) && !Receivers(*user).empty();
}

bool GorvaldTransfer::Prepare() {
    // Cleared before the user is checked, so receivers from an earlier use are not kept.
    chosen_.clear();
    CActor* user = GetUser();
    if (user == nullptr) {
        return true;
    }
    chosen_ = Receivers(*user);
    const auto ratio = [](const CActor* actor) {
        const ActorStatus& status = actor->GetStatus();
        // The share of hit points in ten-thousandths, so 3 of 30 gives 1000 and goes before 5 of
        // 40 with 1250. A maximum of 0 counts as 0 instead of being divided by.
        return status.maxHitPoints > 0 ? status.hitPoints * 10000 / status.maxHitPoints : 0;
    };
    // The sort is stable, so receivers with equal shares keep the order of the world's actor list.
    std::stable_sort(chosen_.begin(), chosen_.end(),
                     [&ratio](const CActor* a, const CActor* b) { return ratio(a) < ratio(b); });
    // The rank sets how many receive the cloud, from 1 to 4. The worst hurt are kept, because the
    // list is cut after the sort.
    const std::size_t wanted = static_cast<std::size_t>(std::clamp<int>(user->GetStatus().rank, 1, 4));
    chosen_.resize(std::min(chosen_.size(), wanted));
    return true;
}

void GorvaldTransfer::ExecuteShown() {
    CActor* user = GetUser();
    const bool several = chosen_.size() > 1;
    PushLogMessage(Format("%sはゴーヴァルドアーマーの守護を与えた！", NameOf(*user)), false, 0);
    // Unlike in the hold, the cloud is removed while the commands are being queued, whereas the
    // receivers get theirs only at kWrapped.
    StripCloud(user);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushAttackPose(user, true, kPoseClip, -1, kPose);
    Append(new CCmdPlaySE(kCloudSound, kPose));
    Append(new CCmdPlaySE(kWrapSound, kWrapped));
    for (CActor* receiver : chosen_) {
        PushStopDashCall(receiver, 0);
        if (IGameObj* cloud = CreateEffectOn(*receiver, eEffectType::Mabelle_danmaku, 1.5f, 50, 0)) {
            Append(new CCmdPlayOneShotEffect(cloud, kPose));
        }
        ApplyDamageWithCommands(*GetCommands(), user, receiver, kFixedHit, kKind, eConditionType::Armor, -1,
                                kWrapped, false, several);
    }
    // One closing line covers the whole group, timed to the moment the clouds are laid.
    if (several) {
        PushLogMessage("みんな雲の鎧をまとった！", false, kWrapped);
    }
}

void GorvaldTransfer::ExecuteHidden() {
    CActor* user = GetUser();
    const bool several = chosen_.size() > 1;
    PostMessage(Format("%sはゴーヴァルドアーマーの守護を与えた！", NameOf(*user)), false);
    // The user loses a single cloud however many receivers there are, so this stays outside the
    // loop.
    StripCloud(user);
    for (CActor* receiver : chosen_) {
        ApplyDamageAndLog(user, receiver, kFixedHit, kKind, eConditionType::Armor, -1, several);
    }
    if (several) {
        PostMessage("みんな雲の鎧をまとった！", false);
    }
}
