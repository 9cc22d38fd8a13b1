/*
 * Runs a spell attack from target search to damage, and supplies the helpers with which the
 * subclasses build their scenes. Prepare fills the affected list; ExecuteShown then either queues
 * the cast, the scene and the hits as commands or applies the hits at once. Both ways set
 * fixedPower anew for each target just before the damage call, so a method holds the state of one
 * use at a time. The helpers only append commands, so the order on screen comes from the times
 * passed in, and AppendScene's return value places the hits.
 */
#include "rules/attacks/spell/SpellAttackMethod.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/AnimCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

constexpr float kCastPause = 0.26666668f;
constexpr float kHurtPause = 0.4f;
constexpr int kCastClip = 25;
constexpr int kCastEffect = 71;
constexpr int kCastSound = 13;
constexpr int kHitBurst = 184;
constexpr int kHitSound = 176;
constexpr int kVoiceHurt = 1;
constexpr int kVoiceSkill = 3;

// Player and Friend stand together, and Enemy and Boss; a neutral character stands with no one.
bool OnOneSide(const CActor& a, const CActor& b) {
    return (a.IsPlayerSide() && b.IsPlayerSide()) || (a.IsHostile() && b.IsHostile());
}

}  // namespace

CAttackSpellMethod::CAttackSpellMethod(int kind, int rate, float strength, Bonus bonus)
    : kind_(kind), bonus_(bonus) {
    // The strike is of the fixed kind: its strength is the fixedPower that the hit loops write for
    // each target.
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = RangeInSight;
    useRate = rate;
    power = strength;
}

bool CAttackSpellMethod::Prepare() {
    CollectTargets([](const CActor& user, const CActor& actor) {
        if (&actor == &user || actor.GetStatus().hitPoints == 0) {
            return false;
        }
        // Scapegoat on either of the two makes sides meaningless, so allies are struck as well: a
        // user with Scapegoat hits its own friends, and an ally with Scapegoat is hit by them.
        const bool sidesCount = !user.HasCondition(C::Scapegoat) && !actor.HasCondition(C::Scapegoat);
        return !sidesCount || !OnOneSide(user, actor);
    });
    return true;
}

void CAttackSpellMethod::CollectTargets(const std::function<bool(const CActor&, const CActor&)>& takes) {
    // Cleared before the checks, so that a missing user, map or object manager leaves an empty
    // list and not the targets of the last use.
    Affected().clear();
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && takes(*user, *actor) && IsInRange(actor, user)) {
            Affected().push_back(actor);
        }
    }
}

bool CAttackSpellMethod::IsShown() const {
    const CActor* user = GetUser();
    if (user == nullptr) {
        return false;
    }
    if (IsSeen(*user)) {
        return true;
    }
    const CDungeonMap* map = GetMap();
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    // Being near the player is enough even when the user's cell is not seen. The targets are
    // looked at last, so IsShown needs the list from Prepare.
    if (player != nullptr && map->IsNear(user->GetCellPosition(), player->GetCellPosition(), 1)) {
        return true;
    }
    for (const IGameObj* target : GetAffected()) {
        if (IsSeen(*target)) {
            return true;
        }
    }
    return false;
}

void CAttackSpellMethod::ExecuteShown(float t) {
    const bool doubled = IsDoubled();
    CActor* user = GetUser();
    // Without a list to append to, or a user to centre the scene on, the damage must still be
    // dealt, so it takes the direct way.
    if (!IsShownFlag() || GetCommands() == nullptr || user == nullptr) {
        ApplyHitsAtOnce(doubled);
        return;
    }
    PushCameraFollow(user, t);
    const bool byPlayer = GetMap() != nullptr && GetMap()->GetPlayer() == user;
    if (!byPlayer && GetTarget() != nullptr) {
        t = AppendCast(kCastEffect, t);
    }
    // The scene's end is counted from t once more: a card passes 0, where both agree.
    const float h = t + AppendScene(t);
    Append(new CCmdIdleAnim(user, h, true));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, h);
    AppendHits(t, h, doubled);
}

void CAttackSpellMethod::AppendHits(float t, float h, bool doubled) {
    // Counts targets, not landed hits: with three targets and one hit the average line is still
    // written. A single target gets none.
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hits = 0;
    for (IGameObj* target : GetAffected()) {
        PushStopDashCall(target, 0);
        const int value = DamageValue(*target);
        // Must be set before the damage call of this same target, as each one has its own roll. A
        // roll of 35 becomes 70 when doubled.
        fixedPower = doubled ? 2 * value : value;
        const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), GetUser(), target, h, several);
        // A target that loses nothing gets no animation, voice or burst and stays out of the
        // average.
        if (loss <= 0) {
            continue;
        }
        total += loss;
        ++hits;
        // The hurt pose runs from the scene's start t, while the voice and burst wait for the hit
        // at h; the target returns to idle 0.4 seconds after it.
        Append(new CCmdDamageAnim(target, false, t));
        Append(new CCmdSystemVoice(target, kVoiceHurt, h, false, false));
        Append(new CCmdIdleAnim(target, h + kHurtPause, true));
        if (IGameObj* burst = CreateEffectOn(*target, kHitBurst, 1.8f, 50, 15)) {
            Append(new CCmdPlayOneShotEffect(burst, h));
        }
        AppendSound(kHitSound, h);
    }
    if (several && hits > 0) {
        // The division drops the fraction: losses of 20 and 25 give 22. The check on hits keeps it
        // from dividing by zero when no target lost anything.
        AppendLine(AverageDamageLine(static_cast<int>(total / hits)), h);
    }
}

void CAttackSpellMethod::ApplyHitsAtOnce(bool doubled) {
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hits = 0;
    for (IGameObj* target : GetAffected()) {
        const int value = DamageValue(*target);
        fixedPower = doubled ? 2 * value : value;
        // The loss comes back at once here and is logged by the call, so only the average is left
        // to post.
        const int loss = ApplyMethodDamageAndLog(*this, GetUser(), target, several);
        if (loss > 0) {
            total += loss;
            ++hits;
        }
    }
    if (several && hits > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hits)), false);
    }
}

int CAttackSpellMethod::DamageValue(IGameObj& target) {
    return CalcSkillDamageRoll(*this, &target, bonus_.low, bonus_.high);
}

bool CAttackSpellMethod::IsDoubled() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    // Only the map's player can double a spell; the same amulet on another actor does nothing.
    if (user == nullptr || map == nullptr || map->GetPlayer() != user || user->HasCondition(C::Mochel)) {
        return false;
    }
    const IItemImpl* amulet = user->Amulet();
    return amulet != nullptr &&
           (amulet->HasSeal(eOrbType::Bagua) || amulet->HasEffectiveSeal(eOrbType::Bagua));
}

// Null without a map, an object manager or a created effect, so callers test the result before
// they set anything on it. The scale is the same for both axes until a caller changes it.
IGameObj* CAttackSpellMethod::NewEffect(int type, float x, float y, float scale) {
    CDungeonMap* map = GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetScale(scale, scale);
        effect->SetPixelPosition(x, y);
    }
    return effect;
}

std::array<float, 2> CAttackSpellMethod::UserPixel() const {
    const CActor* user = GetUser();
    if (user == nullptr) {
        return {0, 0};
    }
    const TaPoint cell = user->GetCellPosition();
    // Cells are 100 pixels wide and the 50 leads to the middle: cell (3, 2) gives (350, 250).
    return {static_cast<float>(cell.x * 100 + 50), static_cast<float>(cell.y * 100 + 50)};
}

void CAttackSpellMethod::AppendSound(int id, float at) {
    Append(new CCmdPlaySE(id, at));
}

void CAttackSpellMethod::AppendLine(std::string_view text, float at) {
    Append(new CCmdLogMessage(text, at, false));
}

void CAttackSpellMethod::AppendShake(float amplitude, float duration, int swings, float at) {
    Append(new CCmdShakeCamera(GetCommandServices().camera, amplitude, duration, swings, at, false));
}

void CAttackSpellMethod::AppendEffect(IGameObj* effect, float from, float until) {
    // Null is skipped, so a scene can pass the result of NewEffect straight in and go on without
    // that effect.
    if (effect != nullptr) {
        Append(new CCmdPlayEffect(effect, nullptr, false, from, until));
    }
}

float CAttackSpellMethod::AppendCast(int castEffect, float t) {
    CActor* user = GetUser();
    AppendSound(kCastSound, 0);
    if (IGameObj* burst = CreateEffectOn(*user, castEffect, 1.0f, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(burst, 0));
    }
    // The pose and voice come after the pause: with t at 0 they start at about 0.267, which is
    // also the time returned for the scene. The user must not be null.
    t += kCastPause;
    Append(new CCmdPlayAnim(user, kCastClip, false, t));
    Append(new CCmdSystemVoice(user, kVoiceSkill, t, false, false));
    return t;
}
