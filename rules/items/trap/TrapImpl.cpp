/*
 * Carries a trap from a step or strike to its effect and possible removal. OnStepped rolls the
 * chance, marks the trap found and queues an action; when that action runs, Trigger adds the
 * caught line and hands over to the kind's Fire, which ends with a removal roll. A strike takes a
 * shorter path that just reveals the trap. The found state is saved and copied with the item,
 * while the forced state lasts in memory from one firing to the next.
 */
#include "rules/items/trap/TrapImpl.h"

#include <array>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/PlainItem.h"
#include "map/DungeonMap.h"
#include "rules/action/CmdAction.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr char kNothingLine[] = "しかし何も起きなかった";
// The floor flag under which every trap is drawn and fires at the found rate.
constexpr int kClearSightFlag = 0x08;
constexpr int kRevealSound = 21;
constexpr int kOpeningSound = 40;
constexpr float kRevealDelay = 0.1f;
constexpr float kRemovalDelay = 0.2f;

// Percentages, compared with a draw from 0 to 99: 100 is certain and 0 cannot happen. A kind
// without a row in the table below would get zeros.
struct TrapRates {
    std::uint8_t found;
    std::uint8_t hidden;
    std::uint8_t removal;
};

// By eTrapType: LandMine .. Stair.
constexpr std::array<TrapRates, eTrapType::MaxTrap> kRates = {{
    {50, 75, 20},  {50, 75, 20},  {50, 75, 20},  {50, 75, 20},  {50, 75, 20},    {50, 75, 30}, {50, 75, 50},
    {50, 75, 20},  {50, 75, 100}, {50, 75, 20},  {50, 75, 10},  {50, 75, 100},   {50, 75, 0},  {50, 75, 30},
    {50, 75, 100}, {50, 75, 10},  {50, 75, 30},  {100, 100, 0}, {50, 75, 100},   {50, 75, 75}, {50, 75, 100},
    {50, 75, 30},  {50, 75, 100}, {50, 75, 100}, {50, 75, 25},  {100, 100, 100},
}};

bool ClearSight() {
    return (GetActorWorld().GetFloorFlags() & kClearSightFlag) != 0;
}

std::uint32_t NextRandom() {
    return GetActorWorld().GetRandom().Next();
}

}  // namespace

// The type tag is tested before the static cast, which checks nothing itself. Null passes through
// as null.
CActor* CTrapImpl::VictimActor(IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Actor)
               ? static_cast<CActor*>(object)
               : nullptr;
}

void CTrapImpl::TakeOffFloor(IGameObj* object) {
    CActor* actor = VictimActor(object);
    CDungeonMap* map = GetActorWorld().GetMap();
    if (actor == nullptr || map == nullptr) {
        return;
    }
    // The keeper's role is given up while the actor is still on the map.
    GetTrapWorld().ReleaseKeeper(*actor);
    map->RemoveObject(*actor);
}

int CTrapImpl::TriggerRate(int kind, bool foundOrClearSight) {
    if (kind < 0 || kind >= eTrapType::MaxTrap) {
        return 0;
    }
    const TrapRates& rates = kRates[static_cast<std::size_t>(kind)];
    return foundOrClearSight ? rates.found : rates.hidden;
}

int CTrapImpl::RemovalRate(int kind) {
    return kind >= 0 && kind < eTrapType::MaxTrap ? kRates[static_cast<std::size_t>(kind)].removal : 0;
}

// A destination under four bytes is left untouched. The three spare bytes are written as 0, so the
// saved data holds no stray values.
void CTrapImpl::WriteExtra(std::span<std::uint8_t> destination) const {
    if (destination.size() < kExtraSize) {
        return;
    }
    destination[0] = found_ ? 1 : 0;
    destination[1] = 0;
    destination[2] = 0;
    destination[3] = 0;
}

bool CTrapImpl::ReadExtra(std::span<const std::uint8_t> source) {
    // Any value but 0 is a found trap; the reserved bytes are ignored.
    found_ = !source.empty() && source[0] != 0;
    return true;
}

// The found state changes only after the base copy has succeeded. The forced state is not copied.
bool CTrapImpl::CopyFrom(const IItemImpl& other) {
    const auto* trap = dynamic_cast<const CTrapImpl*>(&other);
    if (trap == nullptr || !IItemImpl::CopyFrom(other)) {
        return false;
    }
    found_ = trap->found_;
    return true;
}

std::string CTrapImpl::GetName() const {
    return KindName(Category(), Kind());
}

std::string CTrapImpl::GetReading() const {
    return KindReading(Category(), Kind());
}

std::string CTrapImpl::GetDescription() const {
    return KindDescription(Category(), Kind());
}

bool CTrapImpl::RollTrigger(const CActor& actor) const {
    // On a fixed map the trap fires without drawing a random number.
    if (GetTrapWorld().IsFixedMap()) {
        return true;
    }
    int percent = 0;
    if (actor.HasOrb(SlotAmulet, eOrbType::TrapEvasion)) {
        // A well-fed actor fires half the traps, a starving one none; no maximum fullness, none.
        const ActorStatus& status = actor.GetStatus();
        // Replaces the kind's own rate. Fullness 80 of 100 gives 80 * 50 / 100 = 40 percent; the
        // zero test avoids a division by zero.
        percent = status.maxFullness == 0 ? 0 : status.fullness * 50 / status.maxFullness;
    } else {
        percent = TriggerRate(Kind(), found_ || ClearSight());
    }
    return static_cast<int>(NextRandom() % 100) < percent;
}

void CTrapImpl::OnStepped(IGameObj& who, bool forced) {
    const CActor* actor = VictimActor(&who);
    if (actor == nullptr || (!forced && actor->GetStatus().category != eActorCategory::Player)) {
        return;
    }
    // Must come before MarkFound, because the roll reads the found state: a first step on most
    // kinds has to use the hidden rate of 75, not the found rate of 50. A forced firing skips the
    // roll.
    const bool fires = forced || RollTrigger(*actor);
    MarkFound();
    if (fires) {
        // Kept for RollRemoval, which runs later in the queued action. An ordinary firing sets it
        // back to false.
        forced_ = forced;
    }
    GetTrapWorld().Push(
        new CCmdAction<CTrapImpl>(&who, *this, fires ? &CTrapImpl::Trigger : &CTrapImpl::TriggerNothing));
}

bool CTrapImpl::Trigger(CCommandController& commands, IGameObj* object) {
    CActor* victim = VictimActor(object);
    if (victim == nullptr) {
        return false;
    }
    if (ActsAtOnceUnseen() && !GetActorWorld().IsInSight(victim->GetCellPosition())) {
        LogCaughtMessage(*victim);
    } else {
        PushCaughtMessage(*victim, commands);
    }
    return Fire(commands, *victim);
}

// Makes no removal roll, so a trap that did not fire stays on the floor.
bool CTrapImpl::TriggerNothing(CCommandController& commands, IGameObj* victim) {
    if (victim != nullptr) {
        PushCaughtMessage(*victim, commands);
    }
    PushNothingMessage(commands, 0);
    return true;
}

void CTrapImpl::RevealByStrike(IGameObj& floorItem) {
    if (found_) {
        return;
    }
    // The trap is still unfound at this point; PlayReveal marks it when the action runs.
    GetTrapWorld().PushParallel(new CCmdAction<CTrapImpl>(&floorItem, *this, &CTrapImpl::PlayReveal));
}

bool CTrapImpl::PlayReveal(CCommandController& commands, IGameObj* floorItem) {
    if (floorItem == nullptr) {
        return false;
    }
    const TaPoint cell = floorItem->GetCellPosition();
    // A trap already drawn under clear sight, or out of view, needs no smoke, so it is marked at
    // once and there is nothing to present.
    if (ClearSight() || !GetActorWorld().IsInSight(cell)) {
        MarkFound();
        return false;
    }
    const TrapSpritePlace place{cell.x * 100.0f + 50, cell.y * 100.0f + 25, 2.0f, 3};
    if (IGameObj* smoke = GetTrapWorld().CreateEffect("Effect_LvUpSmoke", place)) {
        commands.Append(new CCmdPlayEffect(smoke, nullptr, false, 0, CCmdPlayEffect::kUntilClipEnds));
    }
    commands.Append(new CCmdPlaySE(kRevealSound, 0));
    // Marking waits 0.1 s, so that the trap turns up once the smoke has started.
    commands.Append(
        new CCmdCallFunction(RunnableMethod<CTrapImpl>::Create(this, &CTrapImpl::MarkFound), kRevealDelay));
    return true;
}

std::string CTrapImpl::CaughtLine(const IGameObj& victim) {
    const char* name = victim.GetDisplayName();
    // A null name becomes an empty string, as a std::string must not be built from a null pointer.
    return std::string(name != nullptr ? name : "") + "は" + BuildDisplayName() + "にかかった！！";
}

void CTrapImpl::PushCaughtMessage(const IGameObj& victim, CCommandController& commands) {
    commands.Append(new CCmdLogMessage(CaughtLine(victim), 0, false));
}

void CTrapImpl::LogCaughtMessage(const IGameObj& victim) {
    WriteLine(CaughtLine(victim));
}

void CTrapImpl::WriteLine(const std::string& line) {
    PostMessage(line, false);
}

void CTrapImpl::PushNothingMessage(CCommandController& commands, float delay) {
    commands.Append(new CCmdLogMessage(kNothingLine, delay, false));
}

void CTrapImpl::NothingHappens(CCommandController& commands, const IGameObj& victim) {
    if (GetActorWorld().IsInSight(victim.GetCellPosition())) {
        commands.Append(new CCmdPlaySE(kOpeningSound, 0));
    }
    PushNothingMessage(commands, 0);
    QueueRemoval(commands);
}

bool CTrapImpl::RollRemoval() const {
    // Tested ahead of the forced state, so even a forced firing leaves this kind in place.
    if (Kind() == eTrapType::Warp) {
        return false;
    }
    return forced_ || static_cast<int>(NextRandom() % 100) < RemovalRate(Kind());
}

void CTrapImpl::RemoveFromFloor() {
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(this, false);
    }
}

// The roll is made now, while the list is built; just the removal waits. The call is bound to this
// trap, so steps that still need it must be appended earlier.
void CTrapImpl::QueueRemoval(CCommandController& commands) {
    if (!RollRemoval()) {
        return;
    }
    commands.Append(new CCmdWait(true, 0));
    commands.Append(new CCmdCallFunction(RunnableMethod<CTrapImpl>::Create(this, &CTrapImpl::RemoveFromFloor),
                                         kRemovalDelay));
}

// Callers should make this their last use of the trap, as CStairTrap does by returning right after
// it.
void CTrapImpl::RemoveNow() {
    if (RollRemoval()) {
        RemoveFromFloor();
    }
}
