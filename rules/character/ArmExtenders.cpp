/*
 * Implements two arm attacks, a long reach that pulls the first thing it catches and a sweep that
 * hits around the user and knocks back. For the reach, Prepare walks the line and fills grabbed_,
 * reached_ and landing_; IsShown, both Execute methods and Finish read them, so Prepare has to run
 * first and the values must last until the queued Finish is called. For the sweep, Prepare sets
 * the range and filters the affected list, and the Execute methods deal the damage, report an
 * average and queue the knock-back. The player's CannonShot orbs lengthen both arms and let the
 * reach pass walls.
 */
#include "rules/character/ArmExtenders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr const char* kArmLine = "%sはびよーんアームをはなった！";
constexpr const char* kSweepLine = "%sはびよーんアームを振り回した！";
constexpr const char* kTrapBrokenLine = "%sはアームにより破壊された";
constexpr int kArmReach = 10;
constexpr int kSweepReach = 3;
// The player's sweep starts from 4 cells. Each full 10 of the stock adds one more, up to 4.
constexpr int kPlayerSweepReach = 4;
constexpr int kSweepStockStep = 10;
constexpr int kSweepStockBonus = 4;
constexpr int kFourthStock = 3;
constexpr int kAttackClip = 8;
constexpr int kHurtVoice = 1;
constexpr int kImpactSound = 5;
constexpr int kSweepSound = 51;
constexpr int kTrapBrokenSound = 28;
constexpr int kGuardLooksAwayVoice = 1524;
constexpr int kVoicePercent = 30;
// The floor flag under which every trap shows.
constexpr int kLitFloor = 0x08;
constexpr float kReachOut = 0.15f;
// A cell is 100 pixels wide, so the hand needs 0.0625 to cross one in a straight line.
constexpr float kFlightPerPixel = 0.000625f;
constexpr float kSweepHit = 0.3f;
constexpr float kSweepIdle = 0.7f;
constexpr float kHurtHeld = 0.3f;

bool Is(const CActor& actor, int category) {
    return actor.GetStatus().category == category;
}

bool IsPartySide(const CActor& actor) {
    return Is(actor, eActorCategory::Player) || Is(actor, eActorCategory::Friend);
}

bool IsHostile(const CActor& actor) {
    return Is(actor, eActorCategory::Enemy) || Is(actor, eActorCategory::Boss);
}

int CannonSeals(const CActor& user) {
    // Users other than the player get 0, which keeps their reach at its plain length and stopped
    // by walls.
    return Is(user, eActorCategory::Player) ? user.CountOrb(SlotAll, eOrbType::CannonShot) : 0;
}

TaPoint Step(TaPoint cell, int direction) {
    // The direction indexes the step tables directly, so it must be a valid facing.
    return {cell.x + kDirectionDx[direction], cell.y + kDirectionDy[direction]};
}

TaPoint StepBack(TaPoint cell, int direction) {
    return {cell.x - kDirectionDx[direction], cell.y - kDirectionDy[direction]};
}

bool Same(TaPoint a, TaPoint b) {
    return a.x == b.x && a.y == b.y;
}

std::array<float, 2> CellPixel(TaPoint cell) {
    // Gives the centre of the cell: (3, 2) becomes (350, 250).
    return {static_cast<float>(cell.x * 100) + 50, static_cast<float>(cell.y * 100) + 50};
}

bool InShopRoom(const CDungeonMap& map, TaPoint cell) {
    const int room = map.GetRoomIndex(cell.x, cell.y);
    const std::vector<CRoom>& rooms = map.GetRooms();
    // A cell outside every room may have a negative index, so both ends are checked before the
    // list is read.
    return room >= 0 && room < static_cast<int>(rooms.size()) &&
           rooms[static_cast<std::size_t>(room)].kind == eRoomType::Shop;
}

// The Chebyshev distance to the nearest untargetable actor (the shop's guards), or −1 for none.
int NearestGuardDistance(const CDungeonMap& map, TaPoint cell) {
    const CGameObjManager* objects = map.GetServices().objects;
    int nearest = -1;
    if (objects == nullptr) {
        return nearest;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        if (actor == nullptr || actor->GetBehavior() == nullptr || !actor->GetBehavior()->IsUntargetable()) {
            continue;
        }
        const TaPoint at = actor->GetCellPosition();
        const int distance = std::max(std::abs(at.x - cell.x), std::abs(at.y - cell.y));
        nearest = nearest < 0 ? distance : std::min(nearest, distance);
    }
    return nearest;
}

// An unpaid ware leaving the shop: owed, unless the nearest guard looks away.
void ChargePulledWare(const CDungeonMap& map, IItemImpl& ware, TaPoint landing) {
    // A ware that lands inside a shop stays for sale and is not charged.
    if (!ware.IsForSale() || InShopRoom(map, landing)) {
        return;
    }
    const int distance = NearestGuardDistance(map, landing);
    // The chance of being charged falls with the distance: 100 or more up to distance 1, 60 at 5,
    // and 10 from 10 on. With no guard found it is 100.
    const int chance = distance < 0 ? 100 : std::max(110 - 10 * distance, 10);
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < chance) {
        ChargeShop(ware.GetBuyPrice());
    } else if (CActor* player = AsActor(map.GetPlayer())) {
        player->PlayVoiceLine(kGuardLooksAwayVoice);
    }
    // The mark is cleared whichever way the roll went, so the same ware cannot be charged here a
    // second time.
    ware.ClearForSale();
}

bool IsHeavy(const IItemImpl& item) {
    return item.HasSeal(eOrbType::Heavy) || item.HasSeal(eOrbType::WeightUp);
}

}  // namespace

ArmExtender::ArmExtender() {
    hitKind = AttackMelee;
    damageKind = 0;
    rangeType = RangeLine;
    range = kArmReach;
    power = 1.75f;
    useRate = 0;
}

bool ArmExtender::IsShown() const {
    const CActor& user = *GetUser();
    // The grabbed thing counts as well as the user: being pulled into sight is enough to show the
    // arm.
    if (Is(user, eActorCategory::Player) || IsSeen(user) || (grabbed_ != nullptr && IsSeen(*grabbed_))) {
        return true;
    }
    const CDungeonMap* map = GetMap();
    if (map == nullptr || !reached_) {
        // Without a map there is nothing to judge sight by, so the attack is shown. With a map but
        // no cell reached it is not.
        return map == nullptr;
    }
    const TaPoint from = user.GetCellPosition();
    // A step moves at most one cell on each axis, so the larger difference is the number of steps:
    // from (2, 2) to (5, 5) it is 3, and the loop tests four cells with the user's own.
    const int steps = std::max(std::abs(reached_->x - from.x), std::abs(reached_->y - from.y));
    const int direction = user.GetStatus().facing;
    TaPoint cell = from;
    for (int step = 0; step <= steps; ++step, cell = Step(cell, direction)) {
        if (map->IsVisible(user, cell)) {
            return true;
        }
    }
    return false;
}

bool ArmExtender::Prepare() {
    CActor& user = *GetUser();
    const int seals = CannonSeals(user);
    passesWalls_ = seals > 0;
    // One seal gives a range of 12, two give 13. The value is set afresh on each use, so a removed
    // orb leaves nothing behind.
    range = passesWalls_ ? 11 + seals : kArmReach;
    if (GetTarget() != nullptr) {
        FaceTarget(&user, GetTarget());
    }
    const int direction = user.GetStatus().facing;
    // The results of the last use are cleared before any return, or Finish could pull something
    // caught earlier.
    grabbed_ = nullptr;
    reached_.reset();
    landing_.reset();
    Affected().clear();
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return true;
    }
    TaPoint cell = user.GetCellPosition();
    for (int step = 0; step < range; ++step) {
        const CCell* here = map->GetCell(cell.x, cell.y);
        const TaPoint next = Step(cell, direction);
        const CCell* ahead = map->GetCell(next.x, next.y);
        // With seals only the end of the map stops the arm; otherwise the step from the present
        // cell to the next must be allowed.
        if (ahead == nullptr || (!passesWalls_ && !CCell::CanStepTo(ahead, here, *map))) {
            break;
        }
        cell = next;
        // Recorded before the cell's contents are looked at, so the hand is drawn out to the cell
        // that stopped it.
        reached_ = cell;
        if (CActor* actor = AsActor(ahead->GetOccupant(eGameObjType::Actor));
            actor != nullptr && actor->GetStatus().hitPoints > 0) {
            // A living actor ends the reach even when it refuses the grab, so nothing behind an
            // untargetable one can be caught.
            TryGrabActor(*actor, cell, direction);
            break;
        }
        // An item that cannot be grabbed does not stop the arm, which goes on to the next cell.
        if (IGameObj* item = ahead->GetOccupant(eGameObjType::Item);
            item != nullptr && TryGrabItem(*item, cell, direction)) {
            break;
        }
    }
    if (CActor* actor = AsActor(grabbed_)) {
        FaceTarget(&user, actor);
        // Only actors join the affected list; a pulled item is handled through grabbed_ alone.
        Affected().push_back(actor);
    }
    return true;
}

bool ArmExtender::TryGrabActor(CActor& actor, TaPoint cell, int direction) {
    if (actor.GetBehavior() != nullptr && actor.GetBehavior()->IsUntargetable()) {
        return false;
    }
    const CDungeonMap& map = *GetMap();
    const TaPoint user = GetUser()->GetCellPosition();
    grabbed_ = &actor;
    landing_ = cell;
    // The actor is drawn back cell by cell and stops before the first one it cannot enter. With
    // the user at (2, 5) and the actor at (6, 5) it tries 5, 4 and 3 and lands at 3, or at 5 when
    // 4 is blocked. The loop ends because the cell was reached from the user in this same
    // direction.
    for (TaPoint back = StepBack(cell, direction); !Same(back, user); back = StepBack(back, direction)) {
        if (!CCell::CanEnter(map.GetCell(back.x, back.y), actor, map, false)) {
            break;
        }
        landing_ = back;
    }
    return true;
}

bool ArmExtender::TryGrabItem(IGameObj& object, TaPoint cell, int direction) {
    const CDungeonMap& map = *GetMap();
    const auto* floorItem = dynamic_cast<const CItem*>(&object);
    const IItemImpl* item = floorItem != nullptr ? floorItem->Content() : nullptr;
    if (item == nullptr) {
        return false;
    }
    const bool trap = item->Category() == eItemCategory::Trap;
    // Three things slip through the hand: stairs in a stronghold, warp traps, and floor objects
    // not yet revealed, unless the floor's flag shows them.
    if ((floorItem->IsStairs() && map.GetFloorType() == eFloorType::Stronghold) ||
        (trap && item->Kind() == eTrapType::Warp) ||
        !floorItem->IsRevealed((GetActorWorld().GetFloorFlags() & kLitFloor) != 0)) {
        return false;
    }
    grabbed_ = &object;
    landing_ = cell;
    // Something heavy is caught but keeps its own cell as the landing, so Finish still handles it
    // there.
    if (IsFloorHeavy() || IsHeavy(*item)) {
        return true;
    }
    const TaPoint user = GetUser()->GetCellPosition();
    // The search runs outward from the user's own cell and takes the first one the item can enter,
    // so unlike an actor it can pass over blocked cells. If none will do, it stays where it lay.
    for (TaPoint near = user; !Same(near, cell); near = Step(near, direction)) {
        // Stairs may not be pulled into a shop room, so those cells are passed over.
        const bool shopBarred = floorItem->IsStairs() && InShopRoom(map, near);
        if (!shopBarred && CCell::CanEnter(map.GetCell(near.x, near.y), object, map, false)) {
            landing_ = near;
            break;
        }
    }
    return true;
}

bool ArmExtender::IsGrabbedTrap() const {
    // A dynamic_cast of a null pointer gives null, so this also answers false when nothing was
    // grabbed.
    const auto* floorItem = dynamic_cast<const CItem*>(grabbed_);
    return floorItem != nullptr && floorItem->Content() != nullptr &&
           floorItem->Content()->Category() == eItemCategory::Trap;
}

bool ArmExtender::Strikes(const CActor& target) const {
    const CActor& user = *GetUser();
    // A hostile user hurts whatever actor it pulls, while the party hurts only hostile ones; a
    // partner pulled by the party is moved without damage.
    return (IsPartySide(user) && IsHostile(target)) || IsHostile(user);
}

void ArmExtender::FinishActorPull(CActor& actor, TaPoint landing) {
    TeleportActor(&actor, landing);
}

void ArmExtender::FinishItemPull(IGameObj* object, TaPoint landing) {
    CDungeonMap* map = GetActorWorld().GetMap();
    auto* floorItem = dynamic_cast<CItem*>(object);
    IItemImpl* item = floorItem != nullptr ? floorItem->Content() : nullptr;
    if (map == nullptr || item == nullptr) {
        return;
    }
    // Charging comes first, while the ware still exists and carries its price; a trap is destroyed
    // just below.
    ChargePulledWare(*map, *item, landing);
    if (item->Category() == eItemCategory::Trap) {
        // The name is put into the line before the trap is destroyed with its floor object.
        const std::string line = Format(kTrapBrokenLine, item->BuildDisplayName().c_str());
        map->DestroyItemObject(*object);
        PostMessage(line, false);
        return;
    }
    // The item is detached before its floor object is removed, because the item itself goes on
    // into the drop action.
    item->Detach();
    RemoveFloorObject(object);
    PushItemActionParallel(new CDropItemAction(landing, item, 0));
}

void ArmExtender::Finish() {
    // A reach that caught nothing ends here without effect.
    if (grabbed_ == nullptr || !landing_) {
        return;
    }
    if (CActor* actor = AsActor(grabbed_)) {
        FinishActorPull(*actor, *landing_);
    } else {
        FinishItemPull(grabbed_, *landing_);
    }
}

void ArmExtender::ExecuteShown() {
    CActor* user = GetUser();
    PushLogMessage(Format(kArmLine, NameOf(*user)), false, 0);
    float end = kReachOut;
    if (reached_) {
        const TaPoint to = grabbed_ != nullptr ? grabbed_->GetCellPosition() : *reached_;
        const std::array<float, 2> from = CellPixel(user->GetCellPosition());
        const std::array<float, 2> onto = CellPixel(to);
        const float out = std::hypot(onto[0] - from[0], onto[1] - from[1]) * kFlightPerPixel;
        // The hand flies out and back at the same speed. Over three straight cells out is 0.1875,
        // so the arm is home at 0.15 + 0.375 = 0.525.
        end = kReachOut + 2 * out;
        if (IGameObj* hand = CreateEffectOn(*user, eEffectType::Geldahand, 1, 50, 10)) {
            Append(new CCmdPlayEffect(hand, nullptr, false, kReachOut, end));
            Append(new CCmdMoveLocation(hand, {from[0], from[1] - 40}, {onto[0], onto[1] - 40}, kReachOut,
                                        kReachOut + out, 0));
            Append(new CCmdMoveLocation(hand, {onto[0], onto[1] - 40}, {from[0], from[1] - 40},
                                        kReachOut + out, end, 0));
        }
        if (grabbed_ != nullptr && landing_ && !Same(*landing_, to)) {
            const std::array<float, 2> land = CellPixel(*landing_);
            // Half a cell is taken off both points, as the grabbed object is placed by the corner
            // of its cell and not by the centre. It travels during the hand's return, and Finish
            // settles its real cell at the end.
            Append(new CCmdMoveLocation(grabbed_, {onto[0] - 50, onto[1] - 50}, {land[0] - 50, land[1] - 50},
                                        kReachOut + out, end, 0));
        }
    }
    const ClipRecord* pose = user->GetClip(kAttackClip + user->GetStatus().facing);
    const float poseEnd = pose != nullptr ? pose->Length() : 0;
    Append(new CCmdAttackAnim(user, false, 0, kAttackClip));
    // The user stays in the pose until both the clip and the arm's return are over. A missing clip
    // counts as length 0.
    Append(new CCmdIdleAnim(user, std::max(poseEnd, end), true));
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < kVoicePercent) {
        Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(user, &CActor::PlayVoiceLine, kVoiceLine), 0));
    }
    Append(new CCmdCallFunction(RunnableMethod<ArmExtender>::Create(this, &ArmExtender::Finish), end));
    // Asked while queuing, because the trap is gone once Finish has run.
    if (IsGrabbedTrap()) {
        Append(new CCmdPlaySE(kTrapBrokenSound, end));
    }
    CActor* target = AsActor(grabbed_);
    if (target == nullptr) {
        return;
    }
    PushStopDashCall(target, kReachOut);
    Append(new CCmdDamageAnim(target, false, kReachOut));
    Append(new CCmdSystemVoice(target, kHurtVoice, kReachOut, false, false));
    if (!Strikes(*target)) {
        Append(new CCmdIdleAnim(target, end, true));
        return;
    }
    Append(new CCmdIdleAnim(target, end + kHurtHeld, true));
    if (ApplyMethodDamageWithCommands(*this, *GetCommands(), user, target, end, false) >= 0) {
        // The effect is placed at the landing cell, since the target has not moved yet when the
        // commands are queued. A grabbed actor has a landing, so the value is set here.
        if (IGameObj* hit = CreateEffectAt(*landing_, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(hit, end));
        }
        Append(new CCmdPlaySE(kImpactSound, end));
    }
}

void ArmExtender::ExecuteHidden() {
    CActor* user = GetUser();
    PostMessage(Format(kArmLine, NameOf(*user)), false);
    user->ChangeMotion(user->GetStatus().facing);
    Finish();
    if (CActor* target = AsActor(grabbed_); target != nullptr && Strikes(*target)) {
        ApplyMethodDamageAndLog(*this, user, target, false);
    }
}

RollingArmExtender::RollingArmExtender() {
    hitKind = AttackSkill;
    damageKind = 1;
    rangeType = RangeDiamond;
    range = kSweepReach;
    power = 0.75f;
    useRate = 5;
}

bool RollingArmExtender::Prepare() {
    CActor& user = *GetUser();
    // Other users keep the range of 3 from the constructor.
    if (Is(user, eActorCategory::Player)) {
        const int seals = CannonSeals(user);
        // A stock of 25 with one seal gives 4 + 2 + 2 = 8 cells.
        range = kPlayerSweepReach +
                std::min(user.BarrageStock(kFourthStock) / kSweepStockStep, kSweepStockBonus) +
                (seals > 0 ? seals + 1 : 0);
    }
    CollectLineTargets();
    // Whatever is not an actor is dropped, which is why the shown sweep can use its cast without a
    // null check. Party and hostile users keep just their opponents; a user of neither side keeps
    // every actor.
    std::erase_if(Affected(), [&user](IGameObj* object) {
        const CActor* actor = AsActor(object);
        if (actor == nullptr) {
            return true;
        }
        if (IsPartySide(user)) {
            return !IsHostile(*actor);
        }
        if (IsHostile(user)) {
            return !IsPartySide(*actor);
        }
        return false;
    });
    return true;
}

void RollingArmExtender::ExecuteShown() {
    CActor* user = GetUser();
    PushLogMessage(Format(kSweepLine, NameOf(*user)), false, 0);
    Append(new CCmdPlaySE(kSweepSound, 0));
    Append(new CCmdAttackAnim(user, false, 0, kAttackClip));
    Append(new CCmdIdleAnim(user, kSweepIdle, true));
    if (IGameObj* trail = CreateEffectOn(*user, eEffectType::Gelda_RollingEffect, 2.6f, 50, 30)) {
        Append(new CCmdPlayEffect(trail, user, false, 0, kSweepHit * 2));
        // One full turn, 2π, spread over twice the time of the hit, so the blow lands halfway
        // round.
        Append(new CCmdRotation(trail, 0, 6.2831855f, 0, kSweepHit * 2, 0));
    }
    const bool several = GetAffected().size() > 1;
    // The sum is wider than int, so that many large losses cannot overflow it before the division.
    long long total = 0;
    int hurt = 0;
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        const int loss =
            ApplyMethodDamageWithCommands(*this, *GetCommands(), user, target, kSweepHit, several);
        PushStopDashCall(target, kSweepHit);
        Append(new CCmdDamageAnim(target, false, kSweepHit));
        Append(new CCmdSystemVoice(target, kHurtVoice, kSweepHit, false, false));
        Append(new CCmdIdleAnim(target, kSweepIdle, true));
        // A negative loss is left out of the average, while a loss of 0 counts: 10, 0 and -1 make
        // a total of 10 over 2 targets, an average of 5.
        if (loss >= 0) {
            total += loss;
            ++hurt;
            if (IGameObj* hit = CreateEffectOn(*target, eEffectType::hit_strike, 1.5f, 50, 30)) {
                Append(new CCmdPlayOneShotEffect(hit, kSweepHit));
            }
            Append(new CCmdPlaySE(kImpactSound, kSweepHit));
        }
    }
    // The average is logged only for more than one target, and hurt must be above 0 or the
    // division would fail.
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, kSweepHit);
    }
    PushKnockBack();
}

void RollingArmExtender::ExecuteHidden() {
    CActor* user = GetUser();
    PostMessage(Format(kSweepLine, NameOf(*user)), false);
    const bool several = GetAffected().size() > 1;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        const int loss = ApplyMethodDamageAndLog(*this, user, target, several);
        // The same average as in the shown sweep: a negative loss adds neither to the sum nor to
        // the count.
        total += loss > 0 ? loss : 0;
        hurt += loss >= 0 ? 1 : 0;
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
    PushKnockBack();
}

void RollingArmExtender::PushKnockBack() {
    if (GetAffected().empty()) {
        return;
    }
    // The push starts from the user's cell and takes the whole affected list, including targets
    // whose damage call returned a negative loss. It is queued after the damage has been worked
    // out, and it carries the sweep's own hit kind and id.
    auto* knockBack = new CBlowOutAction(GetUser(), GetUser()->GetCellPosition(), GetAffected(), false);
    knockBack->hitKind = hitKind;
    knockBack->attackId = kKind;
    QueueBehaviorAction(knockBack);
}
