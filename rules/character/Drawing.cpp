/*
 * Pulls a target and the actors in range onto cells around the user, then has the user strike the
 * target. PlanPulls assigns a landing cell to the target first, then to the actors Bystanders
 * finds, with Fits judging the cells. Execute queues PullActor and StrikeAfterPull as timed
 * commands when the scene is shown, or calls them directly when it is not. The queued calls hold a
 * pointer to this object, so it must still exist when they run.
 */
#include "rules/character/Drawing.h"

#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "map/Shuffle.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr float kOpening = 0.25f;
constexpr float kCast = 0.26666668f;
constexpr float kPullTime = 0.6666667f;
constexpr int kRate = 15;

// The diamond's reach of a partner by rank index (0, 1, 2 → 3; 3 → 5); none above.
int PartnerReach(int rank) {
    if (rank <= eActorRank::Rank03) {
        return 3;
    }
    return rank == eActorRank::Rank04 ? 5 : 0;
}

}  // namespace

// Order is priority: PlanPulls hands out cells from the front, so straight neighbours fill before
// diagonals. The first kNeighbourCount entries must stay neighbours, because CanUse and the
// target's landing search stop there.
const TaPoint Drawing::kOffsets[kOffsetCount] = {{0, -1}, {0, 1},   {-1, 0}, {1, 0}, {1, -1}, {-1, 1},
                                                 {1, 1},  {-1, -1}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}};

Drawing::Drawing(int category, int rank) {
    hitKind = AttackFixed;
    useRate = kRate;
    const bool partySide = category == eActorCategory::Player || category == eActorCategory::Friend;
    const int partnerReach = partySide ? PartnerReach(rank) : 0;
    // A reach of 0 sends a partner of rank index 4 to the same in-sight range as an enemy; index 3
    // still gets a diamond of 5.
    if (partnerReach > 0) {
        rangeType = RangeDiamond;
        range = partnerReach;
        reach = partnerReach;
    } else {
        rangeType = RangeInSight;
        range = 1;
        reach = 1;
    }
}

// The cell is written before it is tested, so callers use it only after a true result. Entry is
// judged for the actor being pulled, not for the user. Bystanders are planned without the corner
// test, so they can take a diagonal that the target may not.
bool Drawing::Fits(const CActor& user, const CActor& actor, TaPoint offset, bool cornersOpen,
                   TaPoint& cell) const {
    const CDungeonMap* map = GetMap();
    const TaPoint at = user.GetCellPosition();
    cell = {at.x + offset.x, at.y + offset.y};
    const CCell* target = map->GetCell(cell.x, cell.y);
    if (target == nullptr || !CCell::CanEnter(target, actor, *map, false)) {
        return false;
    }
    return !cornersOpen || CCell::IsNeighbourBothCornersOpen(target, map->GetCell(at.x, at.y), *map);
}

bool Drawing::CanUse(CActor* user) const {
    if (user == nullptr || GetMap() == nullptr) {
        return false;
    }
    const TaPoint at = user->GetCellPosition();
    for (int n = 0; n < kNeighbourCount; ++n) {
        const CCell* cell = GetMap()->GetCell(at.x + kOffsets[n].x, at.y + kOffsets[n].y);
        TaPoint free;
        if (cell != nullptr && cell->IsFloor() && Fits(*user, *user, kOffsets[n], true, free)) {
            return true;
        }
    }
    return false;
}

bool Drawing::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    if (IsSeen(*user)) {
        return true;
    }
    for (const CActor* other : Bystanders(*user, nullptr)) {
        if (IsSeen(*other)) {
            return true;
        }
    }
    // Unseen actors may still be drawn into view, so one possible landing cell in sight is enough.
    const TaPoint at = user->GetCellPosition();
    for (const TaPoint& offset : kOffsets) {
        if (GetActorWorld().IsInSight({at.x + offset.x, at.y + offset.y})) {
            return true;
        }
    }
    return false;
}

std::vector<CActor*> Drawing::Bystanders(const CActor& user, const CActor* target) const {
    std::vector<CActor*> found;
    const CGameObjManager* objects = GetMap()->GetServices().objects;
    if (objects == nullptr) {
        return found;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != &user && actor != target && actor->GetStatus().hitPoints > 0 &&
            actor->GetStatus().category != eActorCategory::NonPlayer && IsInRange(actor, &user)) {
            found.push_back(actor);
        }
    }
    return found;
}

std::vector<Drawing::Pull> Drawing::PlanPulls(CActor& user, CActor* target) const {
    std::vector<Pull> pulls;
    TaPoint landing{-1, -1};
    if (target != nullptr) {
        std::vector<TaPoint> cells;
        for (int n = 0; n < kNeighbourCount; ++n) {
            TaPoint cell;
            if (Fits(user, *target, kOffsets[n], true, cell)) {
                cells.push_back(cell);
            }
        }
        // The target lands on a random fitting neighbour: with 5 cells and a roll of 12, index 12
        // % 5 = 2. The empty test also keeps the modulo from dividing by zero.
        if (!cells.empty()) {
            landing = cells[GetActorWorld().GetRandom().Next() % cells.size()];
            pulls.push_back({target, landing});
        }
    }
    std::vector<CActor*> others = Bystanders(user, target);
    // The shuffle decides who gets the near cells, and who is left out when cells run short.
    ShuffleForward(std::span<CActor*>(others), GetActorWorld().GetRandom());
    std::size_t next = 0;
    // One pass over the offsets: a cell that does not fit is passed over for good while the same
    // actor tries the next. With the user at (5, 5), the target bound for (5, 4) and the rest
    // open, the others get (5, 6), (4, 5), (6, 5) and so on. The landing cell is skipped by hand
    // because the target has not moved yet.
    for (int n = 0; n < kOffsetCount && next < others.size(); ++n) {
        TaPoint cell;
        const bool landingCell = kOffsets[n].x + user.GetCellPosition().x == landing.x &&
                                 kOffsets[n].y + user.GetCellPosition().y == landing.y;
        if (!landingCell && Fits(user, *others[next], kOffsets[n], false, cell)) {
            pulls.push_back({others[next], cell});
            ++next;
        }
    }
    return pulls;
}

void Drawing::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || GetMap() == nullptr) {
        return;
    }
    const std::string line = Format("%sは誰彼かまわず引きよせた！", NameOf(*user));
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (shown) {
        PushLogMessage(line, false, 0);
        PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, kOpening);
        Append(new CCmdPlayAnim(user, kPullClip, false, kCast));
        Append(new CCmdIdleAnim(user, user->GetMotionDuration(kPullClip), true));
        Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    } else {
        PostMessage(line, false);
    }
    // The pulls are planned before any of them moves an actor.
    const std::vector<Pull> pulls = PlanPulls(*user, target);
    // The target's pull comes first in the plan, so the front entry tells whether it got a landing
    // cell. Without one the others are still pulled, but no strike follows.
    const bool targetPulled = !pulls.empty() && pulls.front().actor == target;
    for (const Pull& pull : pulls) {
        if (shown) {
            Append(new CCmdCallFunction(RunnableMethod<Drawing, CActor*, TaPoint>::Create(
                                            this, &Drawing::PullActor, pull.actor, pull.cell),
                                        kPullTime));
        } else {
            PullActor(pull.actor, pull.cell);
        }
    }
    if (!targetPulled) {
        return;
    }
    if (shown) {
        Append(new CCmdCallFunction(
            RunnableMethod<Drawing, CActor*, CActor*>::Create(this, &Drawing::StrikeAfterPull, user, target),
            kPullTime));
    } else {
        StrikeAfterPull(user, target);
    }
}

void Drawing::PullActor(CActor* actor, TaPoint cell) {
    if (actor == nullptr) {
        return;
    }
    // Sight is sampled before the move as well, so a partner pulled out of view interrupts the
    // player just like one pulled into it.
    const bool seenBefore = IsSeen(*actor);
    TeleportActor(actor, cell);
    if (IActorImpl* impl = ActorImplOf(*actor); impl != nullptr && impl->GetDestinationCell() != nullptr) {
        impl->ForgetCurrentTarget();
    }
    const int category = actor->GetStatus().category;
    CDungeonMap* map = GetMap();
    IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (category == eActorCategory::Player ||
        (category == eActorCategory::Friend && (seenBefore || IsSeen(*actor)))) {
        SendMessageNow(player, MessageInterrupt);
    }
}

void Drawing::StrikeAfterPull(CActor* user, CActor* target) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    const IActorImpl* impl = user != nullptr ? ActorImplOf(*user) : nullptr;
    // Tested here and not in Execute, because a queued call runs later and the target may have
    // died by then. The empty test has to precede front().
    if (actions == nullptr || impl == nullptr || impl->GetMethods().empty() || target == nullptr ||
        target->GetStatus().hitPoints <= 0) {
        return;
    }
    actions->PushAttack(*user, target, *impl->GetMethods().front());
}
