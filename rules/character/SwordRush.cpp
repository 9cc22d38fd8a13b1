/*
 * Plans a dash along one line of cells and then carries it out. Prepare walks from the user's cell
 * in the direction Heading gives and stores the plan in destination_ and rushed_, which Execute
 * reads, so Prepare has to run first. Unseen, Execute moves the user and deals the damage at once;
 * shown, it queues animations, a slide and a deferred MoveUser timed to the blow. CanTarget and
 * IsShown walk the same kind of line but leave the plan untouched.
 */
#include "rules/character/SwordRush.h"

#include <array>
#include <cmath>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kUseRate = 15;
constexpr int kPlayerRushClip = 60;
constexpr int kPartnerRushClip = 26;
constexpr int kRushClip = 8;
constexpr int kPlayerVoice = 0;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kPlayerReach = 10;
constexpr int kPlayerRun = 3;
// Anyone but the player spends about 0.267 seconds on the opening effect before the rush pose; the
// player starts at 0.
constexpr float kCast = 4.0f / 15.0f;
constexpr float kPoseHeld = 0.4f;
constexpr float kStrikeAfterPose = 0.2f;
// Sets the length of the slide: three cells in a straight line are 300 pixels, so 0.1 seconds.
constexpr float kPixelsPerSecond = 3000;

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

// An actor with no hit points left counts as nobody, so the walks pass over it.
CActor* LivingActorOn(const CCell& cell) {
    CActor* actor = AsActor(cell.GetOccupant(eGameObjType::Actor));
    return actor != nullptr && actor->GetStatus().hitPoints > 0 ? actor : nullptr;
}

// Cells are 100 pixels wide and high: cell (3, 2) with a draw offset of (50, 20) gives (350, 220).
std::array<float, 2> CellPixel(const CActor& actor, TaPoint cell) {
    const std::array<float, 2>& offset = actor.GetDrawOffset();
    return {static_cast<float>(cell.x * 100) + offset[0], static_cast<float>(cell.y * 100) + offset[1]};
}

}  // namespace

SwordRush::SwordRush(bool player) {
    rangeType = RangeLine;
    useRate = kUseRate;
    // For the player this is only a starting value, since PreparePlayerRush sets range again from
    // the seals.
    range = player ? kPlayerReach : 5;
    power = player ? 1.25f : 1.5f;
}

// Reads the user without a null test, so callers check it first. Without a target the rush follows
// the user's current facing.
eDirectionType::Value SwordRush::Heading() const {
    const CActor* user = GetUser();
    const IGameObj* target = GetTarget();
    if (target == nullptr) {
        return static_cast<eDirectionType::Value>(user->GetStatus().facing);
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    return VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
}

bool SwordRush::CanTarget(CActor* user, IGameObj* target) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || AsActor(target) == nullptr || map == nullptr) {
        return false;
    }
    // The player may rush at any actor, because that rush still runs when the line is blocked or
    // empty.
    if (IsPlayer(*user)) {
        return true;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    const auto direction =
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    const CCell* cell = map->GetCell(from.x, from.y);
    for (int step = 0; step < range && cell != nullptr; ++step) {
        const CCell* next = cell->GetNeighbour(direction);
        if (next == nullptr || !CCell::IsNeighbourBothCornersOpen(next, cell, *map)) {
            return false;
        }
        // The first living actor decides, even if it is not the target asked about. It is looked
        // for before CanEnter, so an occupied cell is judged by its occupant and not refused as
        // blocked.
        if (const CActor* met = LivingActorOn(*next)) {
            return user->GetStatus().category != eActorCategory::Friend || met->IsHostile();
        }
        if (!CCell::CanEnter(next, *user, *map, false)) {
            return false;
        }
        cell = next;
    }
    // The range ran out without meeting anyone.
    return false;
}

bool SwordRush::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    const CCell* start = user != nullptr && map != nullptr
                             ? map->GetCell(user->GetCellPosition().x, user->GetCellPosition().y)
                             : nullptr;
    // Clears the last plan, so that an early return leaves nobody to strike.
    rushed_ = nullptr;
    if (start == nullptr) {
        return false;
    }
    // Staying put is the default: if no later step changes it, MoveUser finds the user already
    // there and does nothing.
    destination_ = user->GetCellPosition();
    return IsPlayer(*user) ? PreparePlayerRush(*start) : PrepareLine(*start);
}

// Stops only at a missing neighbour or a living actor; corners and terrain are tested in
// CanTarget. With an actor three cells away, the destination is the second cell.
bool SwordRush::PrepareLine(const CCell& start) {
    const auto direction = Heading();
    const CCell* cell = &start;
    for (int step = 0; step < range; ++step) {
        const CCell* next = cell->GetNeighbour(direction);
        if (next == nullptr) {
            return false;
        }
        if (CActor* met = LivingActorOn(*next)) {
            rushed_ = met;
            destination_ = {cell->GetX(), cell->GetY()};
            return true;
        }
        cell = next;
    }
    return true;
}

bool SwordRush::PreparePlayerRush(const CCell& start) {
    CActor& user = *GetUser();
    const CDungeonMap& map = *GetMap();
    const int seals = user.CountOrb(SlotAll, eOrbType::CannonShot);
    // No seals give a search of 10 cells and a run of 3, one seal gives 12 and 5, two give 13 and
    // 6.
    range = seals < 1 ? kPlayerReach : seals + kPlayerReach + 1;
    int run = seals < 1 ? kPlayerRun : seals + kPlayerRun + 1;
    const auto direction = Heading();
    const CCell* cell = &start;
    for (int step = 0; step < range; ++step) {
        const CCell* next = cell->GetNeighbour(direction);
        if (next == nullptr || !CCell::IsNeighbourBothCornersOpen(next, cell, map)) {
            return true;
        }
        if (CActor* met = LivingActorOn(*next)) {
            // The user must be able to stand on the cell before the actor, unless it is already
            // there. Otherwise nobody is struck and the last free cell within the run stays the
            // destination.
            if (cell != &start && !CCell::CanEnter(cell, user, map, false)) {
                return true;
            }
            destination_ = {cell->GetX(), cell->GetY()};
            rushed_ = met;
            return true;
        }
        // A cell that cannot be entered is passed over, not treated as the end: with a run of 3
        // and the second cell blocked to standing, the user still lands on a free third one.
        if (run > 0 && CCell::CanEnter(next, user, map, false)) {
            destination_ = {next->GetX(), next->GetY()};
        }
        --run;
        cell = next;
    }
    return true;
}

// For the player, range comes from Prepare, so this check belongs after it.
bool SwordRush::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    if (map->IsVisible(*user, user->GetCellPosition())) {
        return true;
    }
    const auto direction = Heading();
    const CCell* cell = map->GetCell(user->GetCellPosition().x, user->GetCellPosition().y);
    for (int step = 0; step < range && cell != nullptr; ++step) {
        cell = cell->GetNeighbour(direction);
        if (cell == nullptr) {
            return false;
        }
        // Tested before the occupant, so the cell of the first living actor still counts as part
        // of the visible line.
        if (map->IsVisible(*user, {cell->GetX(), cell->GetY()})) {
            return true;
        }
        if (LivingActorOn(*cell) != nullptr) {
            return false;
        }
    }
    return false;
}

void SwordRush::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (rushed_ != nullptr) {
        FaceTarget(user, rushed_);
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
    } else {
        ExecuteHidden(*user);
    }
}

void SwordRush::ExecuteHidden(CActor& user) {
    PostMessage(Format("%sの紅天の剣！", NameOf(user)), false);
    // The move comes before the target turns, so that it faces the cell where the user arrives.
    MoveUser(&user, destination_);
    if (CActor* target = AsActor(rushed_)) {
        FaceTarget(target, &user);
        target->ChangeMotion(target->GetStatus().facing);
        ApplyMethodDamageAndLog(*this, &user, target, false);
    }
}

void SwordRush::ExecuteShown(CActor& user) {
    PushLogMessage(Format("%sの紅天の剣！", NameOf(user)), false, 0);
    float t = 0;
    if (IsPlayer(user)) {
        Append(new CCmdAttackAnim(&user, false, 0, kPlayerRushClip));
        Append(new CCmdSystemVoice(&user, kPlayerVoice, 0, false, false));
    } else {
        if (IGameObj* burst = CreateEffectOn(user, eEffectType::hatsudoR, 1, 50, 0)) {
            Append(new CCmdPlayOneShotEffect(burst, 0));
        }
        PushStopDashCall(rushed_, 0);
        t = kCast;
        const bool partner = user.GetStatus().category == eActorCategory::Friend;
        Append(new CCmdAttackAnim(&user, false, t, partner ? kPartnerRushClip : kRushClip));
        Append(new CCmdSystemVoice(&user, kSkillVoice, t, false, false));
    }
    Append(new CCmdIdleAnim(&user, t + kPoseHeld, true));
    // From here t is the moment of arrival and impact: 0.2 for the player, about 0.467 for others.
    t += kStrikeAfterPose;
    const std::array<float, 2> from = user.GetPixelPosition();
    const std::array<float, 2> to = CellPixel(user, destination_);
    const float seconds = std::hypot(to[0] - from[0], to[1] - from[1]) / kPixelsPerSecond;
    // The slide is timed backwards from the impact: 300 pixels take 0.1 seconds, so the player
    // sets off at 0.1 and arrives at 0.2.
    Append(new CCmdMoveLocation(&user, {from[0], from[1]}, {to[0], to[1]}, t - seconds, t, 0));
    // The user's cell changes only when this call runs. The queued call keeps a pointer to this
    // method, which must therefore live until then.
    Append(new CCmdCallFunction(
        RunnableMethod<SwordRush, CActor*, TaPoint>::Create(this, &SwordRush::MoveUser, &user, destination_),
        t));
    Append(new CCmdPlaySE(eSEType::SE0141, t));
    CActor* target = AsActor(rushed_);
    if (target == nullptr) {
        return;
    }
    const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), &user, target, t, false);
    PushFaceCall(target, &user, t);
    // Without a loss of hit points the target only turns to the user, with no hurt pose, voice or
    // cut effect.
    if (loss > 0) {
        Append(new CCmdDamageAnim(target, false, t));
        Append(new CCmdSystemVoice(target, kHurtVoice, t, false, false));
        Append(new CCmdIdleAnim(target, t + kPoseHeld, true));
        if (IGameObj* cut = CreateEffectOn(*target, eEffectType::hit_rotationB, 1.5f, 50, 15)) {
            Append(new CCmdPlayOneShotEffect(cut, t));
        }
    }
}

void SwordRush::MoveUser(CActor* user, TaPoint cell) {
    if (user == nullptr || user->GetCellPosition() == cell) {
        return;
    }
    TeleportActor(user, cell);
    // Cell and pixel position are set together, so the actor is drawn where it stands.
    const std::array<float, 2> pixel = CellPixel(*user, cell);
    user->SetPixelPosition(pixel[0], pixel[1]);
}
