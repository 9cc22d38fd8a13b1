/*
 * Heals the user's living allies to full, with or without the scene of a steaming pot. Prepare
 * gathers the allies through the base class's CollectTargets, and ExecuteShown then replaces the
 * base version, since nothing is struck here. When shown, it lines up the announcement, the pot
 * scene and the heals one after the other in the command list; otherwise messages and heals happen
 * at once. Prepare has to run first, as the heals go to the list it fills.
 */
#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kCastEffect = 70;
constexpr int kPotSound = 192;
constexpr int kStirSound = 193;
constexpr int kSteamSound = 194;
constexpr int kHealBurst = 245;

// The pot's pieces: effect, start and end (from the scene's start), rise in pixels, scale from and to.
struct PotPiece {
    int effect;
    float start;
    float end;
    float rise;
    float scaleFrom;
    float scaleTo;
};
constexpr PotPiece kPot[] = {
    {267, 0.26f, 1.9f, 0, 2.0f, 2.0f},    // the pot's shadow
    {244, 0.26f, 1.9f, 40, 1.2f, 2.0f},   // the pot comes down
    {268, 0.7f, 1.9f, 0, 2.0f, 2.0f},     // the gruel inside
    {269, 0.9f, 1.9f, 60, 1.5f, 2.5f},    // its steam
    {246, 1.2f, 1.9f, 0, 1.0f, 3.0f},     // the twinkle
    {266, 0.26f, 0.7f, -60, 2.0f, 2.0f},  // the lid lifts away
};

// Sides are seen from the user: a hostile user heals hostile actors, any other user the player's
// side. The user itself is not ruled out, and Scapegoat plays no part, unlike in the base class's
// Prepare.
bool TakesPart(const CActor& user, const CActor& actor) {
    if (actor.GetStatus().hitPoints == 0 || actor.GetStatus().category == eActorCategory::NonPlayer) {
        return false;
    }
    return user.IsHostile() ? actor.IsHostile() : actor.IsPlayerSide();
}

}  // namespace

bool CHarvestPorridgeMethod::Prepare() {
    CollectTargets(TakesPart);
    return true;
}

void CHarvestPorridgeMethod::ExecuteShown(float t) {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    // Only a user other than the map's player announces the dish, and only with a target set.
    // Without a map, any user counts as such.
    const bool announced = (GetMap() == nullptr || GetMap()->GetPlayer() != user) && GetTarget() != nullptr;
    const std::string announcement = Format("%sの椀粥「天の粥」！", NameOf(*user));
    float end = t;
    if (shown) {
        PushCameraFollow(user, t);
        if (announced) {
            AppendLine(announcement, t);
            t = AppendCast(kCastEffect, t);
        }
        // The cast has already moved t, so the pot waits for it: from time 0 the heals fall at 1.9
        // without a cast and at about 2.167 with one.
        end = AppendPotScene(t);
        Append(new CCmdIdleAnim(user, end, true));
        PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, end);
    } else if (announced) {
        PostMessage(announcement, false);
    }
    for (IGameObj* target : GetAffected()) {
        Heal(*target, shown, end);
    }
}

float CHarvestPorridgeMethod::AppendPotScene(float t) {
    const auto [x, y] = UserPixel();
    AppendSound(kPotSound, t + 0.26f);
    AppendSound(kStirSound, t + 0.7f);
    AppendSound(kSteamSound, t + 1.2f);
    for (const PotPiece& piece : kPot) {
        IGameObj* effect = NewEffect(piece.effect, x, y - 120, piece.scaleFrom);
        if (effect == nullptr) {
            continue;
        }
        AppendEffect(effect, t + piece.start, t + piece.end);
        // A piece starts `rise` pixels above its place and settles within 0.3 seconds; a negative
        // rise starts below it. The pot (40) comes down from y - 160 to y - 120, the lid (-60)
        // goes up from y - 60 to y - 120.
        Append(new CCmdMoveLocation(effect, {x, y - 120 - piece.rise}, {x, y - 120}, t + piece.start,
                                    t + piece.start + 0.3f, 3));
        Append(new CCmdScaling(effect, {piece.scaleFrom, piece.scaleFrom}, {piece.scaleTo, piece.scaleTo},
                               t + piece.start, t + piece.end, 1));
        Append(new CCmdSetAlpha(effect, 255, 0, t + piece.end - 0.2f, t + piece.end));
    }
    return t + 1.9f;
}

// The hit restores exactly the missing hit points; the line is written also for one at full.
void CHarvestPorridgeMethod::Heal(IGameObj& target, bool shown, float at) {
    CActor* actor = AsActor(&target);
    if (actor == nullptr) {
        return;
    }
    // Zero for a target at full; it still passes through the heal hit and gets its line.
    const int missing = actor->GetStatus().maxHitPoints - actor->GetStatus().hitPoints;
    const DamageResult result = ResolveHealHit(&target, GetUser(), hitKind, GetKind(), missing, at);
    const std::string line = Format("%sはＨＰが全回復した！", NameOf(target));
    // With no presentation the result is applied right here. Otherwise it is queued at `at`, so
    // that it goes with the line and the burst.
    if (!shown) {
        ApplyResultToTarget(&target, result);
        PostMessage(line, false);
        return;
    }
    PushDamageCall(&target, result, at);
    AppendLine(line, at);
    if (&target == GetUser() || IsSeen(target)) {
        if (IGameObj* burst = CreateEffectOn(target, kHealBurst, 1.5f, 50, 15)) {
            Append(new CCmdPlayOneShotEffect(burst, at));
        }
    }
}
