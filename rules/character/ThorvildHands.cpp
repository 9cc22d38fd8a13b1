/*
 * Carries out three skills that share one pattern: Prepare settles the outcome that needs a choice
 * of cell, and Execute either applies it at once or queues timed commands when the action is
 * shown. The pull and the jump sort the free cells of a square by distance, pick one at random
 * from the best group and keep it in destination_, which IsShown and Execute read afterwards. An
 * empty destination_ means that nobody moves. The blow has no such choice and works straight from
 * user and target.
 */
#include "rules/character/ThorvildHands.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Dorveth.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kAttackClip = 8;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kSwingVoice = 0;
constexpr int kHandFrames = 8;
constexpr float kHandTime = 0.1f;
constexpr float kHurtIdle = 0.36f;
constexpr float kSwingIdle = 0.4f;
constexpr float kPoseTime = 0.26666668f;
// The hand closes 0.1 seconds after the pose begins at kPoseTime.
constexpr float kPullTime = 0.36666667f;
constexpr float kPullIdle = 0.62666667f;
constexpr float kPullPoseIdle = 0.6666667f;
// One entry for each value RankIndex can return; the two must keep the same bounds.
constexpr std::array<int, 6> kTeleportRanges = {2, 2, 3, 4, 5, 5};

// Ranks outside 0 to 5 are pulled to the nearest end, so 7 counts as 5 and the table lookup stays
// in bounds.
int RankIndex(int rank) {
    return std::clamp(rank, 0, 5);
}

// Sets the facing only; the unseen branches call ChangeMotion afterwards to make the motion follow
// it.
void FaceDirection(CActor& actor, TaPoint from, TaPoint to) {
    actor.GetStatus().facing = static_cast<std::uint8_t>(
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)));
}

// The hand on the cell, over the frames of the user's facing from the time.
void PushHand(CCommandController& commands, const CActor& user, TaPoint cell, float at) {
    IGameObj* hand = CreateEffectAt(cell, eEffectType::Thorvild_AttackHand, 1.5f, 50, -20);
    if (hand == nullptr) {
        return;
    }
    // Each facing has its own run of eight frames: facing 3 starts at frame 24 with 32 as the
    // bound. The user must therefore be turned before the hand is pushed.
    const int first = kHandFrames * user.GetStatus().facing;
    commands.Append(new CCmdPlayEffectRange(first, first + kHandFrames, hand, at));
}

// Who is asked matters: the pull passes the target, the jump passes the user, since that is the
// one who will stand there.
bool MayEnter(const CDungeonMap& map, const IGameObj& who, TaPoint cell) {
    return CCell::CanEnter(map.GetCell(cell.x, cell.y), who, map, false);
}

// One of the cells at random (the generator's next value modulo their count).
TaPoint PickCell(const std::vector<TaPoint>& cells) {
    // The list must not be empty, as the remainder by zero is undefined. With 8 cells, a value of
    // 13 picks index 5.
    return cells[GetActorWorld().GetRandom().Next() % static_cast<std::uint32_t>(cells.size())];
}

}  // namespace

// --- the hand's blow ---

HandRelease::HandRelease(int rank) {
    rangeType = RangeSquare;
    // Rank index 3 gives 6 cells; index 0 would give none, so the lower bound keeps the
    // neighbouring cells in reach.
    range = std::max(2 * RankIndex(rank), 1);
    reach = range;
    useRate = 15;
}

void HandRelease::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    // Only a neighbour turns to face the user; a target struck from afar keeps its facing.
    const bool close = IsAdjacent(user->GetCellPosition(), target->GetCellPosition());
    if (!IsShownFlag() || GetCommands() == nullptr) {
        if (close) {
            FaceTarget(target, user);
            target->ChangeMotion(target->GetStatus().facing);
        }
        ApplyMethodDamageAndLog(*this, user, target, false);
        return;
    }
    PushStopDashCall(target, 0);
    Append(new CCmdRushMove(user, 0));
    Append(new CCmdAttackAnim(user, false, 0, kAttackClip));
    Append(new CCmdIdleAnim(user, kSwingIdle, false));
    Append(new CCmdSystemVoice(user, kSwingVoice, 0, false, false));
    PushHand(*GetCommands(), *user, target->GetCellPosition(), kHandTime);
    Append(new CCmdPlaySE(eSEType::SE0103, kHandTime));
    if (close) {
        PushFaceCall(target, user, kHandTime);
    }
    // A loss of zero still counts as a hit here and plays the hurt pose; only a negative result
    // takes the other sound.
    if (ApplyMethodDamageWithCommands(*this, *GetCommands(), user, target, kHandTime, false) >= 0) {
        Append(new CCmdDamageAnim(target, false, kHandTime));
        Append(new CCmdSystemVoice(target, kHurtVoice, kHandTime, false, false));
        Append(new CCmdPlaySE(eSEType::SE0100, kHandTime));
        Append(new CCmdIdleAnim(target, kHurtIdle, true));
    } else {
        Append(new CCmdPlaySE(eSEType::SE0101, kHandTime));
    }
}

// --- the pull ---

HandGravitate::HandGravitate(int rank) {
    hitKind = AttackFixed;
    rangeType = RangeSquare;
    range = std::max(2 * RankIndex(rank), 2);
    reach = range;
    useRate = 15;
}

int HandGravitate::UserRank() const {
    return GetUser() != nullptr ? RankIndex(GetUser()->GetStatus().rank) : 0;
}

// Refuses targets already within the distance at which the pull could set them down. At rank index
// 3 the range is 6, so targets 4 to 6 cells away qualify and one at 3 does not.
bool HandGravitate::CanTarget(CActor* user, IGameObj* target) const {
    if (user == nullptr || target == nullptr) {
        return false;
    }
    const int rank = RankIndex(user->GetStatus().rank);
    return rank == 5 || GetDistance(user->GetCellPosition(), target->GetCellPosition()) > rank;
}

// Either orb holds the target in place, but only against rank index 3 or lower; above that the
// orbs are not looked at.
bool HandGravitate::ResistsPull(const CActor& target) const {
    return UserRank() <= 3 &&
           (target.HasOrb(SlotShield, eOrbType::Heavy) || target.HasOrb(SlotAmulet, eOrbType::WeightUp));
}

bool HandGravitate::Prepare() {
    // Dropped first, so that a resisted or impossible pull cannot reuse the cell of an earlier
    // one.
    destination_.reset();
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    const CActor* target = AsActor(GetTarget());
    // A resisted pull still counts as prepared: Execute then plays the attempt and reports the
    // failure.
    if (map == nullptr || user == nullptr || target == nullptr || ResistsPull(*target)) {
        return true;
    }
    const int rings = UserRank();
    const TaPoint centre = user->GetCellPosition();
    // Indexed by distance, with entry 0 left empty. This relies on GetDistance not exceeding rings
    // anywhere in the square.
    std::vector<std::vector<TaPoint>> ring(static_cast<std::size_t>(rings + 1));
    for (int y = centre.y - rings; y <= centre.y + rings; ++y) {
        for (int x = centre.x - rings; x <= centre.x + rings; ++x) {
            const int distance = GetDistance(centre, {x, y});
            if (distance > 0 && MayEnter(*map, *target, {x, y})) {
                ring[static_cast<std::size_t>(distance)].push_back({x, y});
            }
        }
    }
    // Goes from the outside in and stops at the first ring with a free cell: if ring 3 is full and
    // ring 2 has five free cells, one of those five is taken and ring 1 is ignored. At rank index
    // 0 the loop does not run, so there is no destination.
    for (int k = rings; k >= 1; --k) {
        if (!ring[static_cast<std::size_t>(k)].empty()) {
            destination_ = PickCell(ring[static_cast<std::size_t>(k)]);
            break;
        }
    }
    return true;
}

// Seeing any one of the user, the target or the landing cell is enough; the last needs Prepare to
// have run.
bool HandGravitate::IsShown() const {
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    const IGameObj* target = GetTarget();
    if (map == nullptr || user == nullptr) {
        return false;
    }
    return map->IsVisible(*user, user->GetCellPosition()) ||
           (target != nullptr && map->IsVisible(*target, target->GetCellPosition())) ||
           (destination_ && target != nullptr && map->IsVisible(*target, *destination_));
}

void HandGravitate::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    const std::string userName = NameOf(*user);
    const std::string targetName = NameOf(*target);
    const std::string pulled =
        Format("%sは不思議な力で%sを引きよせた！", userName.c_str(), targetName.c_str());
    const std::string failed = Format("%sは%sを引きよせるのに失敗した", userName.c_str(), targetName.c_str());
    // The user turns to the landing cell, not to the target, because that is where the hand
    // appears.
    if (destination_) {
        FaceDirection(*user, user->GetCellPosition(), *destination_);
    }
    if (!IsShownFlag() || GetCommands() == nullptr) {
        user->ChangeMotion(user->GetStatus().facing);
        PostMessage(pulled, false);
        if (destination_) {
            MoveTarget(target, *destination_);
        } else {
            PostMessage(failed, false);
        }
        return;
    }
    PushLogMessage(pulled, false, 0);
    PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    Append(new CCmdPlayAnim(user, kPoseClip, false, kPoseTime));
    Append(new CCmdIdleAnim(user, kPullPoseIdle, true));
    Append(new CCmdPlaySE(eSEType::SE0103, kPoseTime));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPoseTime, false, false));
    // The attempt is announced and posed either way; without a destination only the failure line
    // follows.
    if (!destination_) {
        PushLogMessage(failed, false, kPullTime);
        return;
    }
    // The move, the hand and the hurt pose share one moment, so the target is on its new cell when
    // they start. The call holds a pointer to this method, which must live until it runs.
    Append(new CCmdCallFunction(RunnableMethod<HandGravitate, CActor*, TaPoint>::Create(
                                    this, &HandGravitate::MoveTarget, target, *destination_),
                                kPullTime));
    PushHand(*GetCommands(), *user, *destination_, kPullTime);
    Append(new CCmdDamageAnim(target, false, kPullTime));
    Append(new CCmdSystemVoice(target, kHurtVoice, kPullTime, false, false));
    Append(new CCmdIdleAnim(target, kPullIdle, true));
}

// --- the jump ---

Teleport::Teleport(int rank) {
    hitKind = AttackFixed;
    rangeType = RangeSquare;
    range = kTeleportRanges[static_cast<std::size_t>(RankIndex(rank))];
    // The jump's square is bounded by range, while reach stays 1 at all ranks.
    reach = 1;
    useRate = 20;
}

bool Teleport::Prepare() {
    destination_.reset();
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    const IGameObj* target = GetTarget();
    if (map == nullptr || user == nullptr || target == nullptr) {
        return true;
    }
    const TaPoint centre = user->GetCellPosition();
    const TaPoint aim = target->GetCellPosition();
    // The least distance to the target that a jump of range cells could leave. With the target 7
    // cells away and range 3 it is 4, and the buckets then stand for distances 4 to 9.
    const int nearest = GetDistance(centre, aim) - range;
    std::vector<std::vector<TaPoint>> buckets(static_cast<std::size_t>(2 * range));
    for (int y = centre.y - range; y <= centre.y + range; ++y) {
        for (int x = centre.x - range; x <= centre.x + range; ++x) {
            const int k = GetDistance({x, y}, aim) - nearest;
            // For a target closer than the range, nearest is negative and the first buckets stay
            // empty. The upper bound drops the cells farthest from the target, which would fall
            // past the last bucket.
            if (k >= 0 && k < 2 * range && MayEnter(*map, *user, {x, y})) {
                buckets[static_cast<std::size_t>(k)].push_back({x, y});
            }
        }
    }
    // The first bucket that holds a cell is the closest to the target; ties within it are settled
    // at random.
    for (const std::vector<TaPoint>& bucket : buckets) {
        if (!bucket.empty()) {
            destination_ = PickCell(bucket);
            break;
        }
    }
    return true;
}

bool Teleport::IsShown() const {
    return Teleportaion::IsJumpShown(GetMap(), GetUser(), destination_);
}

void Teleport::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (destination_) {
        FaceDirection(*user, user->GetCellPosition(), *destination_);
    }
    if (!IsShownFlag() || GetCommands() == nullptr) {
        user->ChangeMotion(user->GetStatus().facing);
        if (destination_) {
            TeleportActor(user, *destination_);
        }
        return;
    }
    PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
    Append(new CCmdIdleAnim(user, kPoseTime, true));
    Append(new CCmdPlaySE(eSEType::SE0614, kPoseTime));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPoseTime, false, false));
    // Without a free cell the pose, sound and voice still play and the user stays where it is.
    if (destination_) {
        Append(new CCmdCallFunction(RunnableMethod<CAttackMethod, CActor*, TaPoint>::Create(
                                        this, &CAttackMethod::TeleportActor, user, *destination_),
                                    kPoseTime));
    }
}
