/*
 * Deals a number of falling pillars out among the user's opponents, applies their hits and then
 * draws the result. Prepare gathers the candidates, fills pillars_ with one entry per pillar and
 * gives each hit its time. Execute works from what Prepare left in pillars_, results_, landed_ and
 * lone_, so it must come second. The drawing steps share the same clock: launch, fall and burn are
 * placed around FallStart and the hit times.
 */
#include "rules/character/HomingPillarfall.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kBurnEffect = 274;
constexpr int kBurnSound = 110;
constexpr float kCastPause = 0.2667f;
constexpr float kFall = 0.3f;
// Shorter than kFall, so seen pillars overlap in the air: the second sets off 0.1 after the first,
// which needs 0.3 to land.
constexpr float kPillarGap = 0.1f;
constexpr float kAboveView = 200;
constexpr int kPlayerStockStep = 5;
constexpr int kPlayerStockSteps = 4;
constexpr int kPlayerBasePillars = 3;
constexpr int kThirdStock = 2;

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

}  // namespace

HomingPillarfall::HomingPillarfall(CActor* user) : CPillarLine(user, kKind, 1, 0.5f) {
    rangeType = RangeInSight;
}

int HomingPillarfall::PillarCount() const {
    const CActor& user = *GetUser();
    if (!IsPlayer(user)) {
        return user.GetStatus().rank + 1;
    }
    // The division drops the remainder and the minimum caps the stock's share: a stock of 12 gives
    // 2 + 3 = 5 pillars, and 20 or more gives 7, before the orbs are added.
    return std::min(user.BarrageStock(kThirdStock) / kPlayerStockStep, kPlayerStockSteps) +
           kPlayerBasePillars + user.CountOrb(SlotAll, eOrbType::CannonShot);
}

std::vector<CActor*> HomingPillarfall::Candidates() const {
    std::vector<CActor*> candidates;
    const CDungeonMap* map = GetMap();
    CActor* user = GetUser();
    // An empty list makes Prepare drop no pillars.
    if (map == nullptr || map->GetServices().objects == nullptr) {
        return candidates;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor == nullptr || actor == user || actor->GetStatus().hitPoints <= 0) {
            continue;
        }
        // Sides are judged from the user: one on the player's side aims at hostile actors, any
        // other user at actors on the player's side.
        const bool opposes = user->IsPlayerSide() ? actor->IsHostile() : actor->IsPlayerSide();
        if (opposes && IsInRange(actor, user)) {
            candidates.push_back(actor);
        }
    }
    return candidates;
}

// A player's pillars begin to fall at 0.3, those of other users at 0.5667, since only the latter
// wait for the cast pause.
float HomingPillarfall::FallStart() const {
    return (IsPlayer(*GetUser()) ? 0.0f : kCastPause) + kFall;
}

bool HomingPillarfall::Prepare() {
    Affected().clear();
    results_.clear();
    landed_ = 0;
    pillars_.clear();
    std::vector<CActor*> candidates = Candidates();
    lone_ = candidates.size() == 1;
    // No candidates must mean no pillars: each pass would then hand out none and the loop would
    // never end. With 3 candidates and 7 pillars the passes are 3, 3 and 1, so the shares differ
    // by one at most.
    for (int left = candidates.empty() ? 0 : PillarCount(); left > 0;) {
        // A lone candidate needs no order, so no random numbers are used for it.
        if (!lone_) {
            ShuffleForward(std::span<CActor*>(candidates), GetActorWorld().GetRandom());
        }
        const int pass = std::min(static_cast<int>(candidates.size()), left);
        pillars_.insert(pillars_.end(), candidates.begin(), candidates.begin() + pass);
        left -= pass;
    }
    // A seen pillar lands after its fall and holds the next one back; an unseen one lands at once.
    float t = FallStart();
    for (CActor* target : pillars_) {
        // Entered once per pillar, so an actor hit several times is listed several times.
        Affected().push_back(target);
        const bool seen = IsSeen(*target);
        // For a player whose targets are seen, unseen and seen, the hits come at 0.6, 0.4 and 0.7.
        ApplyShotHit(target, seen ? t + kFall : t, false);
        t += seen ? kPillarGap : 0;
    }
    return true;
}

bool HomingPillarfall::IsShown() const {
    return UserOrAffectedSeen();
}

void HomingPillarfall::Execute() {
    PushShotPose(kFireSound);
    if (IsShownFlag()) {
        PushLaunch();
        for (const DamageResult& result : results_) {
            if (const CActor* target = AsActor(result.target); target != nullptr && IsSeen(*target)) {
                // Takes back the fall time that Prepare added for a seen target, which gives the
                // moment its pillar starts down.
                PushFall(*target, result.time - kFall);
            }
        }
    }
    float latest = FallStart();
    long long damage = 0;
    PresentResults(results_, pillars_.size() > 1, 1.0f, latest, damage);
    PushSummary(damage, latest);
}

void HomingPillarfall::PushLaunch() {
    CActor& user = *GetUser();
    if (!IsSeen(user)) {
        return;
    }
    // The launch ends just as the first fall begins.
    const float start = FallStart() - kFall;
    IGameObj* pillar = CreateEffectOn(user, kPillarEffect, 1, 50, -20);
    if (pillar == nullptr) {
        return;
    }
    const std::array<float, 2> from = pillar->GetPixelPosition();
    const CDungeonCamera* camera = GetCommandServices().camera;
    // The pillar leaves 200 above the top of the view; without a camera it rises 600 from its
    // start instead.
    const float top = camera != nullptr ? camera->GetViewRect().top - kAboveView : from[1] - 3 * kAboveView;
    Append(new CCmdPlayEffect(pillar, nullptr, false, start, start + kFall));
    Append(new CCmdMoveLocation(pillar, {from[0], from[1]}, {from[0], top}, start, start + kFall, 0));
}

void HomingPillarfall::PushFall(const CActor& target, float at) {
    IGameObj* pillar = CreateEffectOn(target, kPillarEffect, 1, 50, -20);
    if (pillar == nullptr) {
        return;
    }
    const std::array<float, 2> ground = pillar->GetPixelPosition();
    const CDungeonCamera* camera = GetCommandServices().camera;
    const float top = camera != nullptr ? camera->GetViewRect().top - kAboveView : ground[1] - 3 * kAboveView;
    // Half a turn, so the pillar used for the launch points down as it falls.
    pillar->SetRotation(std::numbers::pi_v<float>);
    Append(new CCmdPlayEffect(pillar, nullptr, false, at, at + kFall));
    Append(new CCmdMoveLocation(pillar, {ground[0], top}, {ground[0], ground[1]}, at, at + kFall, 0));
    // The burn and its sound wait for the end of the fall, the moment of the hit. A missing burn
    // effect does not silence the sound.
    if (IGameObj* burn = CreateEffectOn(target, kBurnEffect, 2, 50, -10)) {
        Append(new CCmdPlayOneShotEffect(burn, at + kFall));
    }
    Append(new CCmdPlaySE(kBurnSound, at + kFall));
}

void HomingPillarfall::PushSummary(long long damage, float at) {
    // One pillar needs no summary, and stopping at zero landed hits also protects the division
    // below. The average is cut to a whole number: 100 damage over 3 hits reads 33.
    if (pillars_.size() < 2 || landed_ == 0) {
        return;
    }
    const std::string line = lone_ ? TotalDamageLine(*GetUser(), *pillars_.front(), static_cast<int>(damage))
                                   : AverageDamageLine(static_cast<int>(damage / landed_));
    if (IsShownFlag()) {
        // A shown attack logs the line at its place in the sequence; a hidden one has no sequence
        // to wait for and posts it at once.
        Append(new CCmdLogMessage(line, at, false));
    } else {
        PostMessage(line, false);
    }
}
