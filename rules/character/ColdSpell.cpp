/*
 * Spreads a slowing wave from its user over the eligible actors in range. Prepare gathers those
 * actors into the Affected() list, and IsShown and both executions read that list, so it has to
 * run first. ExecuteShown queues animations, sounds, messages and results on a timeline, while
 * ExecuteHidden applies the same results at once. Both end in ChillTerrain, so the ground changes
 * after the actors have been dealt with.
 */
#include "rules/character/ColdSpell.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
// The bank's sound 306, between SE0305 (108) and SE0307 (110).
constexpr int kStormSound = 109;
// The cast falls at 16/60 of a second and the landing 0.64 later; hurt clips start at the first,
// conditions and terrain changes come at the second.
constexpr float kCast = 0.26666668f;
constexpr float kLanding = 0.90666664f;
constexpr const char* kRoomWideLine = "部屋全体の有相無相が鈍足になった";

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// snprintf limits the line to 256 bytes with its terminator, so an overlong display name shortens
// the text instead of writing past the buffer.
std::string CastLine(const CActor& user) {
    char line[256];
    std::snprintf(line, sizeof line, "%sは寒波を呼びよせた！\n周囲は冷気で満たされた！",
                  user.GetDisplayName());
    return line;
}

}  // namespace

ColdSpell::ColdSpell(int category) {
    hitKind = AttackFixed;
    damageKind = DamageEffectOnly;
    rangeType = RangeInSight;
    // The rate is fixed here from the category passed in, whereas PartySideUser reads the user's
    // current category each time it is asked.
    useRate = IsPartySide(category) ? kPartyRate : kHostileRate;
}

// Three actor types and anyone without hit points are exempt whoever casts. The user is not
// excluded here; Prepare does that.
bool ColdSpell::IsAffected(const CActor& user, const CActor& actor) {
    const int type = actor.GetStatus().type;
    if (type == eActorType::Vessa || type == eActorType::BossVessa || type == eActorType::Gwenna ||
        actor.GetStatus().hitPoints <= 0) {
        return false;
    }
    const int category = user.GetStatus().category;
    if (IsPartySide(category)) {
        return actor.IsHostile();
    }
    if (category == eActorCategory::Boss) {
        return actor.IsPlayerSide();
    }
    // Users of the remaining categories make no distinction of sides, so their wave also slows
    // actors that fight alongside them.
    return true;
}

bool ColdSpell::Prepare() {
    // Emptied first, so preparing the same object twice does not list an actor twice.
    Affected().clear();
    const CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    CActor* user = GetUser();
    // Still reports success: the skill goes ahead with an empty list, just as it does when nobody
    // is in range.
    if (objects == nullptr || user == nullptr) {
        return true;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        if (actor != user && IsAffected(*user, *actor) && IsInRange(actor, user)) {
            Affected().push_back(object);
        }
    }
    return true;
}

// A wave from an unseen user is still presented when at least one affected actor can be seen.
bool ColdSpell::IsShown() const {
    if (GetUser() != nullptr && IsSeen(*GetUser())) {
        return true;
    }
    for (const IGameObj* object : GetAffected()) {
        if (IsSeen(*object)) {
            return true;
        }
    }
    return false;
}

// Needs a user, because the status is read without a null test; ChillTerrain checks for one before
// asking.
bool ColdSpell::PartySideUser() const {
    return IsPartySide(GetUser()->GetStatus().category);
}

// Both conditions must hold: a user of Rank04 or above outside the party's side slows but does not
// freeze.
bool ColdSpell::Freezes() const {
    return PartySideUser() && GetUser()->GetStatus().rank >= eActorRank::Rank04;
}

int ColdSpell::SlowParameter() const {
    return PartySideUser() ? kPartySlowParameter : -1;
}

void ColdSpell::ExecuteShown() {
    // Without a command controller there is no timeline to fill, so the results are applied
    // directly rather than lost.
    if (GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    const bool several = GetAffected().size() >= 2;
    PushLogMessage(CastLine(*user), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, kCastingClip, false, kCast));
    Append(new CCmdIdleAnim(user, kLanding, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    PushStorm(kCast);
    Append(new CCmdPlaySE(kStormSound, kCast));
    for (IGameObj* target : GetAffected()) {
        PushStopDashCall(target, kCast);
        Append(new CCmdDamageAnim(target, false, kCast));
        Append(new CCmdSystemVoice(target, kHurtVoice, kCast, false, false));
        Append(new CCmdIdleAnim(target, kLanding, true));
        // Slow is applied before Freeze, both timed at the landing, so a target of a strong
        // partner receives two separate results.
        ApplyDamageWithCommands(commands, user, target, AttackFixed, kKind, eConditionType::Slow,
                                SlowParameter(), kLanding, false, several);
        if (Freezes()) {
            ApplyDamageWithCommands(commands, user, target, AttackFixed, kKind, eConditionType::Freeze,
                                    kFreezeParameter, kLanding, false, several);
        }
    }
    if (several) {
        PushLogMessage(kRoomWideLine, false, kLanding);
    }
    // Delayed so that fires and puddles change when the conditions land. The call is bound to this
    // object, which must stay alive until the queue reaches it.
    Append(new CCmdCallFunction(RunnableMethod<ColdSpell>::Create(this, &ColdSpell::ChillTerrain), kLanding));
}

// The storm is created on the player, not on the caster. With no player or no effect object it is
// left out and the rest of the wave carries on.
void ColdSpell::PushStorm(float at) {
    const CDungeonMap* map = GetMap();
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (IGameObj* storm = CreateEffectOn(*player, eEffectType::SnowStorm_160x90_64, 8.1f, 50, 5)) {
        storm->SetPriority(eGameObjPriority::Top);
        Append(new CCmdPlayOneShotEffect(storm, at));
    }
}

void ColdSpell::ExecuteHidden() {
    CActor* user = GetUser();
    const bool several = GetAffected().size() >= 2;
    PostMessage(CastLine(*user), false);
    for (IGameObj* target : GetAffected()) {
        ApplyDamageAndLog(user, target, AttackFixed, kKind, eConditionType::Slow, SlowParameter(), several);
        if (Freezes()) {
            ApplyDamageAndLog(user, target, AttackFixed, kKind, eConditionType::Freeze, kFreezeParameter,
                              several);
        }
    }
    // The room-wide line needs two or more affected actors; with one or none, no summary is added.
    if (several) {
        PostMessage(kRoomWideLine, false);
    }
    ChillTerrain();
}

// Works from the user's position at the time of the call, and does nothing if the map services or
// the user are absent.
void ColdSpell::ChillTerrain() {
    CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IMapLandforms* landforms = map != nullptr ? map->GetServices().landforms : nullptr;
    CActor* user = GetUser();
    if (objects == nullptr || landforms == nullptr || user == nullptr) {
        return;
    }
    // Gathered first: putting a fire out or melting a puddle changes the object list.
    std::vector<IGameObj*> features;
    for (IGameObj* feature : objects->GetObjects(eGameObjType::Landform)) {
        if (IsInRange(feature, user)) {
            features.push_back(feature);
        }
    }
    const bool partySide = PartySideUser();
    for (IGameObj* feature : features) {
        const int kind = landforms->KindOf(*feature);
        // The position is copied before the feature is destroyed, because the icicle is created
        // from it afterwards.
        const TaPoint at = feature->GetCellPosition();
        // A fire in reach stays alight when the user is not on the party's side; puddles are
        // handled alike for both sides.
        if (kind == eLandformType::Fire && partySide) {
            map->DestroyLandformObject(*feature);
        } else if (kind == eLandformType::Puddle) {
            const CCell* cell = map->GetCell(at.x, at.y);
            // A puddle under an actor is left as it is, so no icicle appears on an occupied cell.
            if (cell != nullptr && cell->GetOccupant(eGameObjType::Actor) == nullptr) {
                map->DestroyLandformObject(*feature);
                map->CreateLandform(eLandformType::Icicle, at, 0);
            }
        }
    }
}
