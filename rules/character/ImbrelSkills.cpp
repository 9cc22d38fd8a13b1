// The assistant's two skills: the warp healing and the fusion into her magician.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Imbrel.h"
#include "rules/character/Ismorra.h"
#include "rules/character/SheetClips.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

constexpr int kSkillVoice = 3;
// SE0116, the smoke of the warp; SE0658, the healing; SE0303, the jump; SE0607, the cut-in.
constexpr int kWarpSound = 21;
constexpr int kHealSound = 194;
constexpr int kJumpSound = 106;
constexpr int kCutInSound = 173;
// kPose and kWarpDone are times counted from the start of the sequence; kLanding, kFlight, kShrink
// and kCutInLasts are lengths added to such times. kWarpDone is kPose plus 0.16, the same length
// as kLanding.
constexpr float kPose = 0.26666668f;
constexpr float kWarpDone = 0.42666668f;
constexpr float kLanding = 0.16f;
constexpr float kFlight = 0.2f;
constexpr float kShrink = 0.13f;
constexpr float kCutInLasts = 0.7f;
constexpr float kJumpHeight = 85;
constexpr int kCutInPercent = 50;
// The line is this number plus a draw from 0 to 10, so 3062 to 3072 are used.
constexpr int kFirstFusionVoice = 3062;
constexpr int kFusionVoices = 11;
constexpr int kEaseOut = 3;

int RankIndexOf(const CActor& actor) {
    return std::clamp<int>(actor.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
}

// The cells beside the patient the healer may stand on: her own cell, or one she may enter.
std::vector<const CCell*> CellsBeside(const CActor& healer, const CActor& patient, const CDungeonMap& map) {
    std::vector<const CCell*> cells;
    const TaPoint centre = patient.GetCellPosition();
    const TaPoint own = healer.GetCellPosition();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CCell* cell = map.GetCell(centre.x + dx, centre.y + dy);
            if ((dx == 0 && dy == 0) || cell == nullptr) {
                continue;
            }
            // Her own cell is accepted without asking CanEnter, so a healer already beside the
            // patient has a place even when the other cells are blocked.
            const bool ownCell = cell->GetX() == own.x && cell->GetY() == own.y;
            if (ownCell || CCell::CanEnter(cell, healer, map, false)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Diagonal neighbours count, and so would two actors on the same cell.
bool StandsBeside(const CActor& a, const CActor& b) {
    const TaPoint p = a.GetCellPosition();
    const TaPoint q = b.GetCellPosition();
    return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
}

void PushSmoke(CCommandController& commands, TaPoint cell, float at) {
    // Without the effect object the warp sound is still queued.
    if (IGameObj* smoke = CreateEffectAt(cell, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, at));
    }
    commands.Append(new CCmdPlaySE(kWarpSound, at));
}

}  // namespace

WarpHealing::WarpHealing(int rankIndex) {
    hitKind = AttackFixed;
    rangeType = RangeDiamond;
    // The diamond grows by two cells a rank index: 3 at index 0, 7 at index 2, 13 at index 5.
    range = 2 * rankIndex + 3;
    reach = range;
    useRate = kUseRate;
}

bool WarpHealing::IsWoundedAlly(const CActor& user, const CActor& other) const {
    const ActorStatus& status = other.GetStatus();
    // The halving is an integer division: with 25 maximum hit points the limit is 12, so 12
    // qualifies and 13 does not. The healer herself, the dead and actors at a negative x are left
    // out.
    return &other != &user && status.hitPoints > 0 && other.GetCellPosition().x >= 0 &&
           user.IsSameSide(other) && status.maxHitPoints / 2 >= status.hitPoints;
}

bool WarpHealing::CanUse(CActor* user) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || user->GetStatus().type != eActorType::Imbrel) {
        return false;
    }
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    // Asks only whether some patient could be served; the choice is left to Prepare. The search
    // for free cells comes last, so it runs only for a wounded ally in range.
    return std::any_of(actors.begin(), actors.end(), [&](const CActor* other) {
        return IsWoundedAlly(*user, *other) && IsInRange(other, user) &&
               !CellsBeside(*user, *other, *map).empty();
    });
}

bool WarpHealing::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    // Reset before the checks, so a failed Prepare does not leave the cell of an earlier warp
    // behind.
    destination_ = nullptr;
    Affected().clear();
    if (user == nullptr || map == nullptr || user->GetStatus().type != eActorType::Imbrel) {
        return false;
    }
    CActor* patient = nullptr;
    float bestRatio = 0;
    const TaPoint at = user->GetCellPosition();
    for (CActor* other : GetActorWorld().GetActors()) {
        const TaPoint there = other->GetCellPosition();
        // The distance is the sum of both offsets: with range 5 an ally 3 across and 2 down is in
        // reach, one 3 across and 3 down is not.
        if (std::abs(there.x - at.x) + std::abs(there.y - at.y) > range || !IsWoundedAlly(*user, *other)) {
            continue;
        }
        const ActorStatus& status = other->GetStatus();
        const float ratio =
            static_cast<float>(status.hitPoints) / static_cast<float>(std::max<int>(1, status.maxHitPoints));
        // The lowest share of hit points wins, so 10 of 40 (0.25) goes before 20 of 50 (0.4). On a
        // tie the actor met first stays chosen.
        if (patient != nullptr && ratio >= bestRatio) {
            continue;
        }
        // Checked before the candidate replaces the current choice, so an ally with no free cell
        // beside it cannot push out one that can be helped.
        const std::vector<const CCell*> cells = CellsBeside(*user, *other, *map);
        if (cells.empty()) {
            continue;
        }
        patient = other;
        bestRatio = ratio;
        // Null means she already stands beside the patient and does not warp. Otherwise a random
        // number is drawn each time a better patient turns up, not just for the final one, so the
        // number of draws depends on the order of the actors.
        destination_ =
            StandsBeside(*user, *other) ? nullptr : cells[GetActorWorld().GetRandom().Next() % cells.size()];
    }
    if (patient == nullptr) {
        return false;
    }
    // Makes the patient the target, which IsShown and Execute read back through GetTarget.
    Setup(user, patient, GetCommands());
    Affected().push_back(patient);
    return true;
}

bool WarpHealing::IsShown() const {
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return false;
    }
    const IGameObj* target = GetTarget();
    // The skill is shown if any place it touches can be seen: where she stands, where the patient
    // stands, or where she will arrive.
    return map->IsVisible(*user, user->GetCellPosition()) ||
           (target != nullptr && map->IsVisible(*target, target->GetCellPosition())) ||
           (destination_ != nullptr && map->IsVisible(*user, {destination_->GetX(), destination_->GetY()}));
}

int WarpHealing::HealAmount(const CActor& user, const CActor& target) {
    const int r = RankIndexOf(user);
    // With 100 maximum hit points and rank index 2 the base is 100 * 3 / 20 = 15, and the draw
    // adds 0 to 19, giving 15 to 34. An Ismorra gets twice the sum, 30 to 68. Index 0 skips the
    // draw, whose modulo would otherwise be zero.
    int amount = target.GetStatus().maxHitPoints * (r + 1) / 20;
    if (r > 0) {
        amount += static_cast<int>(GetActorWorld().GetRandom().Next() % static_cast<std::uint32_t>(10 * r));
    }
    if (target.GetStatus().type == eActorType::Ismorra) {
        amount *= 2;
    }
    return amount;
}

void WarpHealing::Execute() {
    CActor* user = GetUser();
    CActor* patient = AsActor(GetTarget());
    if (user == nullptr || patient == nullptr) {
        return;
    }
    // Worked out before the paths part, so the heal is the same whether or not it is shown.
    const int amount = HealAmount(*user, *patient);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, *patient, amount);
    } else {
        ExecuteHidden(*user, *patient, amount);
    }
}

void WarpHealing::ExecuteShown(CActor& user, CActor& patient, int amount) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sは%sの生命力を回復した", NameOf(user), NameOf(patient)), false, 0);
    PushHitEffect(&user, &commands, eEffectType::hatsudoB, 0);
    PushStopDashCall(&patient, 0);
    // The time at which the healing itself starts; each visible part of the warp pushes it back.
    // With both ends seen it goes from 0.267 to 0.427 and then to 0.587; without a warp it stays
    // at 0.267.
    float t = kPose;
    const TaPoint own = user.GetCellPosition();
    if (destination_ != nullptr && (destination_->GetX() != own.x || destination_->GetY() != own.y)) {
        const TaPoint to{destination_->GetX(), destination_->GetY()};
        if (IsSeen(user)) {
            PushSmoke(commands, own, kPose);
            t = kWarpDone;
        }
        // The move is only queued here, so she still stands on her old cell while the rest of the
        // sequence is built. The target cell is captured by value because the local ends with this
        // block.
        AppendLater(
            commands, [this, &user, to] { TeleportActor(&user, to); }, t);
        if (GetMap() != nullptr && GetMap()->IsVisible(user, to)) {
            PushSmoke(commands, to, t);
            t += kLanding;
        }
    }
    PushFaceCall(&user, &patient, t);
    Append(new CCmdPlayAnim(&user, Imbrel::kHealClip, false, t));
    Append(new CCmdIdleAnim(&user, t + ClipSeconds(user, Imbrel::kHealClip), true));
    Append(new CCmdSystemVoice(&user, kSkillVoice, t, false, false));
    if (IGameObj* dew = CreateEffectOn(patient, eEffectType::Gyokuro, 2, 50, -20)) {
        Append(new CCmdPlayOneShotEffect(dew, t));
    }
    Append(new CCmdPlaySE(kHealSound, t));
    // Shares its time with the clip, the voice and the sound, so the hit points rise as the
    // healing is seen.
    ApplyFixedHealWithCommands(&patient, commands, &user, AttackFixed, kKind, amount, t, false);
}

// The unseen form queues nothing: message, move and heal happen at once, and a null destination
// leaves her where she is.
void WarpHealing::ExecuteHidden(CActor& user, CActor& patient, int amount) {
    FaceTarget(&user, &patient);
    user.ChangeMotion(user.GetStatus().facing);
    PostMessage(Format("%sは%sの生命力を回復した", NameOf(user), NameOf(patient)), false);
    if (destination_ != nullptr) {
        TeleportActor(&user, {destination_->GetX(), destination_->GetY()});
    }
    ApplyFixedHealAndLog(&patient, &user, AttackFixed, kKind, amount);
}

Fusion::Fusion() {
    hitKind = AttackFixed;
    rangeType = RangeAdjacent;
    range = 1;
    reach = 1;
    useRate = kUseRate;
}

bool Fusion::Prepare() {
    const CActor* target = AsActor(GetTarget());
    // The AsIsmorra test matters beyond the type: both forms of the execution use its result, and
    // Execute repeats the test before calling them.
    return target != nullptr && target->GetStatus().type == eActorType::Ismorra &&
           AsIsmorra(*target) != nullptr;
}

void Fusion::Execute() {
    CActor* user = GetUser();
    CActor* ismorra = AsActor(GetTarget());
    if (user == nullptr || ismorra == nullptr || AsIsmorra(*ismorra) == nullptr) {
        return;
    }
    FaceTarget(user, ismorra);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, *ismorra);
    } else {
        ExecuteHidden(*user, *ismorra);
    }
}

void Fusion::ExecuteShown(CActor& user, CActor& ismorra) {
    CCommandController& commands = *GetCommands();
    PushHitEffect(&user, &commands, eEffectType::hatsudoB, 0);
    PushStopDashCall(&ismorra, 0);
    PushFaceCall(&user, &ismorra, kPose);
    Append(new CCmdPlayAnim(&user, Imbrel::kJumpClip, false, kPose));
    Append(new CCmdPlaySE(kJumpSound, kPose));
    // With a jump clip of 0.4 seconds the leap starts at about 0.667, reaches the Ismorra at 0.867
    // and has shrunk away by 0.997. The later steps hang on these three times, so a longer clip
    // moves them all.
    const float t1 = kPose + ClipSeconds(user, Imbrel::kJumpClip);
    const float t2 = t1 + kFlight;
    const float t3 = t2 + kShrink;
    // Position, scale and priority are read now, before any queued step changes them, and are
    // captured by value for the later steps.
    const std::array<float, 2> from = user.GetPixelPosition();
    const std::array<float, 2> to = ismorra.GetPixelPosition();
    const std::array<float, 2> scale = user.GetScale();
    const eGameObjPriority priority = user.GetPriority();
    AppendLater(
        commands,
        [&user] {
            user.SetShadowVisible(false);
            user.SetPriority(eGameObjPriority::Top);
        },
        t1);
    Append(new CCmdMoveLocation(&user, {from[0], from[1]}, {to[0], to[1]}, t1, t2, 0));
    AppendLater(
        commands,
        [&user, to] {
            // With the anchor at her middle she shrinks towards her centre instead of her feet;
            // the pixel position is set anew along with it, 85 above the Ismorra's.
            user.SetAnchor(0.5f, 0.5f);
            user.SetPixelPosition(to[0], to[1] - kJumpHeight);
        },
        t2);
    Append(new CCmdScaling(&user, {scale[0], scale[1]}, {0, 0}, t2, t3, kEaseOut));
    Append(new CCmdSetAlpha(&user, 255, 0, t2, t3));
    const std::uint32_t voice = GetActorWorld().GetRandom().Next() % kFusionVoices;
    AppendLater(
        commands,
        [&user, scale, priority, voice] {
            // Puts back the scale, anchor, shadow and priority changed for the leap. A partner's
            // or a boss's assistant is kept after the fusion, so she must not stay shrunk to
            // nothing.
            user.SetScale(scale[0], scale[1]);
            user.SetAnchor(0.5f, 1.0f);
            user.SetShadowVisible(true);
            user.SetPriority(priority);
            user.PlayVoiceLine(kFirstFusionVoice + static_cast<int>(voice));
        },
        t3);
    float t = t3;
    // The level is read while the sequence is built, before FuseWith is called. A further fusion
    // gets the log line; a first one gets the cut-in for draws 0 to 49, which holds back the
    // fusion by 0.7 seconds.
    if (AsIsmorra(ismorra)->GetFusionLevel() > 0) {
        PushLogMessage(Format("%sは%sと融合した！", NameOf(user), NameOf(ismorra)), false, 0);
    } else if (GetActorWorld().GetRandom().Next() % 100 < static_cast<std::uint32_t>(kCutInPercent)) {
        Append(new CCmdPlayCutIn(kFusionCutIn, t3));
        Append(new CCmdPlaySE(kCutInSound, t3));
        t = t3 + kCutInLasts;
    }
    AppendLater(
        commands,
        [&user, &ismorra] {
            // Looked up again when the command runs, and skipped if the actor gives no Ismorra by
            // then.
            if (Ismorra* magician = AsIsmorra(ismorra)) {
                magician->FuseWith(user);
            }
        },
        t);
    Append(new CCmdIdleAnim(&user, t, false));
    // Queued after FuseWith at the same time, because the fusion still takes her as its argument
    // and retiring takes her off the map.
    AppendLater(
        commands, [&user, &ismorra] { RetireFusedImbrel(user, ismorra); }, t);
}

void Fusion::ExecuteHidden(CActor& user, CActor& ismorra) {
    Ismorra* magician = AsIsmorra(ismorra);
    // Read before FuseWith, so the message appears only when the Ismorra was already fused.
    if (magician->GetFusionLevel() > 0) {
        PostMessage(Format("%sは%sと融合した！", NameOf(user), NameOf(ismorra)), false);
    }
    magician->FuseWith(user);
    RetireFusedImbrel(user, ismorra);
}
