/*
 * Runs three area spells through one shared sequence and gives each its own scene, timing and
 * damage. Execute either posts the line and applies the hits at once, or queues commands: the
 * opening yields a start time t, AppendScene lays out the pictures from t, and TimesFrom turns the
 * same t into the moments at which AppendTargetHits places poses, sounds and damage. Times are
 * offsets in seconds within the queued sequence, so the order of Append calls matters less than
 * the times they carry.
 */
#include "rules/character/ZephraSpells.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SpiralOrbAnim.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

constexpr int kPlayerCastingClip = 45;
constexpr int kPlayerHoldingClip = 46;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kCast = 0.26666668f;

// The sealing orbs' tints (blue, green, red order of the tint call), pair by pair.
struct Tint {
    std::uint8_t red, green, blue;
};
// Indexed by the pair number, so the table needs one entry per pair; an entry left out would be
// zero-filled and tint its orb black.
constexpr std::array<Tint, SpiralSealMethod::kPairs> kOrbTints = {
    Tint{0, 0, 255},  Tint{51, 77, 205}, Tint{0, 205, 154}, Tint{0, 255, 0},
    Tint{179, 51, 0}, Tint{255, 0, 51},  Tint{255, 0, 255}};

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// Use rates by the user's side: the party, NonPlayer and Enemy, Boss.
int RateFor(int category, int party, int hostile, int boss) {
    if (IsPartySide(category)) {
        return party;
    }
    return category == eActorCategory::Boss ? boss : hostile;
}

}  // namespace

void ZephraSpell::Execute() {
    CActor* user = GetUser();
    char line[256];
    std::snprintf(line, sizeof line, Announcement(), user != nullptr ? user->GetDisplayName() : "");
    // Without a command queue or a user nothing can be animated, so both cases share the path of
    // an unseen spell. The helpers called further down dereference the user and the queue
    // unchecked and rely on this test.
    if (!IsShownFlag() || GetCommands() == nullptr || user == nullptr) {
        PostMessage(line, false);
        ApplyHitsAtOnce(false);
        return;
    }
    PushLogMessage(line, false, 0);
    const float t = AppendOpening();
    AppendScene(t);
    // Taken from the same t as the scene, which keeps hits and pictures aligned; the hit time
    // AppendScene returns is not used here.
    const HitTimes times = TimesFrom(t);
    Append(new CCmdIdleAnim(user, times.done, true));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, times.done);
    AppendTargetHits(times);
}

float ZephraSpell::AppendOpening() {
    CActor* user = GetUser();
    PushCameraFollow(user, 0);
    const bool player = user->GetStatus().category == eActorCategory::Player;
    const int casting = player ? kPlayerCastingClip : kCastingClip;
    const int holding = player ? kPlayerHoldingClip : kHoldingClip;
    float t = 0;
    // Only non-players get the opening burst, and their pose, voice and scene start 0.27 seconds
    // in, even if no burst could be created. A player's start at 0.
    if (!player) {
        if (IGameObj* burst = CreateEffectOn(*user, eEffectType::hatsudoR, 1, 50, 0)) {
            Append(new CCmdPlayOneShotEffect(burst, 0));
        }
        t = kCast;
    }
    Append(new CCmdPlayAnim(user, casting, false, t));
    // The holding pose begins when the casting clip runs out, so a longer clip delays it without
    // moving the scene's start.
    Append(new CCmdPlayAnim(user, holding, false, t + ClipSeconds(*user, casting)));
    Append(new CCmdSystemVoice(user, kSkillVoice, t, false, false));
    return t;
}

void ZephraSpell::AppendTargetHits(const HitTimes& times) {
    CCommandController& commands = *GetCommands();
    // Counts the targets, not the successful hits: with three targets and one hurt, the average
    // line still appears and shows that single loss.
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        const CActor* actor = AsActor(target);
        // An unseen target skips the pictures and sounds but still takes its damage below.
        if (IsSeen(*target)) {
            // With the flag set, as for the barrier, the dash stops only for actors on the
            // player's side; foes and targets that are not actors keep theirs.
            if (!times.stopsOnlyThePartysDash || (actor != nullptr && actor->IsPlayerSide())) {
                PushStopDashCall(target, 0);
            }
            Append(new CCmdDamageAnim(target, false, times.hurt));
            Append(new CCmdSystemVoice(target, kHurtVoice, times.voice, false, false));
            Append(new CCmdIdleAnim(target, times.recover, true));
            if (IGameObj* burst = CreateEffectOn(*target, eEffectType::speca_Hit, 1.8f, 50, 15)) {
                Append(new CCmdPlayOneShotEffect(burst, times.burst));
            }
            if (times.burstSound) {
                Append(new CCmdPlaySE(eSEType::SE0610, times.burst));
            }
        }
        // Must be set anew for each target before the damage call, which receives this method: the
        // power can depend on the target, as with the ring's distance.
        fixedPower = DamageValue(*target);
        const int loss =
            ApplyMethodDamageWithCommands(*this, commands, GetUser(), target, times.hit, several);
        // Targets that lose nothing stay out of the average. Losses of 40, 0 and 50 give 90 / 2 =
        // 45, and the hurt count tested below also prevents a division by zero.
        if (loss > 0) {
            total += loss;
            ++hurt;
        }
    }
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, times.average);
    }
}

SpiralSealMethod::SpiralSealMethod(int category)
    : ZephraSpell(kKind, RateFor(category, 3, 10, 5), 0.25f, {20, 30}) {}

float SpiralSealMethod::AppendScene(float t) {
    CActor& user = *GetUser();
    const HitTimes times = TimesFrom(t);
    const float from = times.hurt;
    if (auto* seal =
            dynamic_cast<CEffect*>(CreateEffectOn(user, eEffectType::spiralSeal2_165x93_64, 8, 50, 5))) {
        seal->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        Append(new CCmdPlayOneShotEffect(seal, from));
    }
    Append(new CCmdPlaySE(eSEType::SE0611, from));
    // Seven steps of 2π/7 make a full turn. Each angle carries a plain orb and a tinted,
    // screen-blended one with the same timing, so up to 14 orbs fly; one that cannot be created is
    // skipped.
    for (int k = 0; k < kPairs; ++k) {
        const float angle = kPairAngle * static_cast<float>(k);
        for (const bool tinted : {false, true}) {
            IGameObj* orb = CreateEffectOn(user, eEffectType::spiralSeal, 2, 50, 10);
            if (orb == nullptr) {
                continue;
            }
            orb->SetRotation(angle);
            if (tinted) {
                const Tint& tint = kOrbTints[static_cast<std::size_t>(k)];
                orb->SetTint(tint.blue, tint.green, tint.red);
                if (auto* effect = dynamic_cast<CEffect*>(orb)) {
                    effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
                }
            }
            AppendEffect(orb, from, times.hit);
            // The orb's motion starts 0.2 seconds after the orb is queued and ends at the hit
            // time, so the damage lands as the spiral finishes.
            Append(new CSpiralOrbAnim(orb, orb->GetPixelPosition(), angle, from + 0.2f, times.hit));
        }
    }
    return times.hit;
}

ZephraSpell::HitTimes SpiralSealMethod::TimesFrom(float t) const {
    const float e = t + 0.2f;
    const float h = e + 0.9142857f;
    // The values fill HitTimes by position, so reordering its fields would silently shift them.
    // From t = 0 the hurt pose starts at 0.2, the hits land at 1.11 and the targets recover at
    // 1.31.
    return {e, e, h + 0.2f, h, h, h, h, true, false};
}

TwinWardMethod::TwinWardMethod(int category)
    : ZephraSpell(kKind, RateFor(category, 10, 20, 5), 0.5f, {40, 50}) {
    rangeType = RangeSquare;
    range = 1;
}

// Builds the target list afresh, so nobody from an earlier use lingers. It answers true even with
// no user, map or neighbour, so the spell can go off without striking anyone.
bool TwinWardMethod::Prepare() {
    Affected().clear();
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return true;
    }
    const TaPoint at = user->GetCellPosition();
    const bool party = user->IsPlayerSide();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const CCell* cell = map->GetCell(at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]);
        CActor* actor = cell != nullptr ? AsActor(cell->GetOccupant(eGameObjType::Actor)) : nullptr;
        // The dead are passed over. Only a party user spares her own side; a foe's barrier also
        // strikes other foes standing next to her.
        if (actor != nullptr && actor->GetStatus().hitPoints > 0 && !(party && actor->IsPlayerSide())) {
            Affected().push_back(actor);
        }
    }
    return true;
}

int TwinWardMethod::DamageValue(IGameObj& target) {
    const ActorStatus& user = GetUser()->GetStatus();
    if (IsPartySide(user.category) || user.category == eActorCategory::Boss) {
        return ZephraSpell::DamageValue(target);
    }
    // Equal bounds leave the bonus no spread. At rank index 2, where hostile users first get this
    // spell, it is 10 × 2 + 5 = 25.
    const int bonus = 10 * user.rank + 5;
    return CalcSkillDamageRoll(*this, &target, bonus, bonus);
}

float TwinWardMethod::AppendScene(float t) {
    CActor& user = *GetUser();
    Append(new CCmdPlaySE(eSEType::SE0612, t));
    const std::array<float, 2> at = user.GetPixelPosition();
    for (const auto& [type, priority] : {std::pair{eEffectType::twinward1, eGameObjPriority{1}},
                                         std::pair{eEffectType::twinward2, eGameObjPriority{2}}}) {
        if (IGameObj* ward = NewEffect(type, at[0], at[1] - 163, 4.5f)) {
            ward->SetAnchor(0.5f, 0.5f);
            ward->SetPriority(priority);
            Append(new CCmdPlayOneShotEffect(ward, t));
        }
    }
    return TimesFrom(t).hit;
}

ZephraSpell::HitTimes TwinWardMethod::TimesFrom(float t) const {
    const float o = t + 1.0666667f;
    const float g = o - 0.1f;
    const float e = g + 0.3f;
    // From t = 0 the hurt pose starts at once, while voice, burst and damage wait until 0.97. The
    // user stands again at 1.07, before the targets recover and the average appears at 1.27.
    return {t, g, e, g, g, e, o, false, true};
}

DragonRing::DragonRing(int category) : ZephraSpell(kKind, RateFor(category, 3, 5, 5), 0.5f, {0, 0}) {
    rangeType = RangeDiamond;
    range = 3;
}

// Rolls the full damage for the target, then weakens it by the larger of the two axis distances,
// so a diagonal neighbour counts as one cell away and takes it whole.
int DragonRing::DamageValue(IGameObj& target) {
    const int full = CalcSkillDamageRoll(*this, &target, kBaseDamage, kBaseDamage);
    const TaPoint from = GetUser()->GetCellPosition();
    const TaPoint to = target.GetCellPosition();
    const int distance = std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
    // With a full roll of 200, a target at offset (2, 1) has distance 2 and takes 100; one at (3,
    // 0) takes 200 >> 2 = 50.
    return distance >= 2 ? full >> (distance - 1) : full;
}

float DragonRing::AppendScene(float t) {
    CActor& user = *GetUser();
    Append(new CCmdPlaySE(eSEType::SE0619, t));
    // The same 0.4 second delay stands in TimesFrom; change both together, or the rings and the
    // hits drift apart.
    const float from = t + 0.4f;
    const std::array<float, 2> at = user.GetPixelPosition();
    for (const int type : {eEffectType::dragonring_1, eEffectType::dragonring_2}) {
        if (IGameObj* ring = NewEffect(type, at[0], at[1] - 85, 10)) {
            ring->SetAnchor(0.5f, 0.5f);
            Append(new CCmdPlayOneShotEffect(ring, from));
        }
    }
    return TimesFrom(t).hit;
}

ZephraSpell::HitTimes DragonRing::TimesFrom(float t) const {
    const float from = t + 0.4f;
    const float o = from + 2.1333334f;
    return {from, from, o + 0.2f, o, o, o, o, true, false};
}
