/*
 * Gives Solenne a plain strike and two skills: pushing an item on the player and calling two
 * retainers to her side. For the banknote, CanTarget tests line and room, Prepare stores a gap
 * container or null, and Deliver turns that choice into a timed call and a closing line. The shown
 * path puts the call in the shared command list, while the unseen path runs a list of its own to
 * the end at once. Prepare must run before either, since Deliver reads the stored container. The
 * summoning does its work in one Execute for both cases.
 */
#include "rules/character/Solenne.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "rules/action/AttackAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ThrownItemRules.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/GapPockets.h"
#include "rules/character/NeighbourCells.h"
#include "rules/character/SheetClips.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kSummonClip = 25;
constexpr int kSummonRate = 12;
constexpr int kThrowClip = 8;
constexpr float kPose = 0.266667f;
constexpr float kAppear = 0.177778f;
constexpr float kNextRetainer = 0.05f;
// At a sixtieth of a second per step this allows about 1667 simulated seconds, a stop for a list
// that does not finish.
constexpr int kHiddenRunLimit = 100000;
constexpr float kHiddenStep = 1.0f / 60.0f;

bool BagHasRoom(const CActor& actor) {
    return !actor.Inventory().IsFull();
}

int Draw100() {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100);
}

// The direction of a straight line from a to b; −1 when b lies off the eight lines.
int LineDirection(TaPoint a, TaPoint b) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // A line needs one zero offset or two of equal size: (3, 0) and (3, -3) pass, (3, 2) does not.
    // The same cell gives -1 too, as it has no direction.
    if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) {
        return -1;
    }
    return PointToDirection(dx, dy);
}

// The bill lies at the receiver's feet: caught, or refused where it was to go.
void DropAtFeet(IItemImpl* bill, TaPoint cell) {
    bill->Detach();
    PushItemActionParallel(new CDropItemAction(cell, bill, 0));
}

// Runs when the bill arrives, later than the room test in Prepare, so the bag may have filled in
// between; a null from AddItem then sends the bill to the feet instead of losing it.
void PutInBag(CActor* receiver, IItemImpl* bill) {
    if (receiver->Inventory().AddItem(bill) == nullptr) {
        DropAtFeet(bill, receiver->GetCellPosition());
    }
}

void PutInContainer(CSukimaImpl* container, CActor* receiver, IItemImpl* bill) {
    if (container->InsertItem(bill) == nullptr) {
        DropAtFeet(bill, receiver->GetCellPosition());
    }
}

// The user's neighbour cells in the order North, South, West, East, then the diagonals.
std::array<TaPoint, 8> Neighbours(const CActor& user) {
    constexpr int kOrder[] = {eDirectionType::North,     eDirectionType::South,     eDirectionType::West,
                              eDirectionType::East,      eDirectionType::NorthEast, eDirectionType::NorthWest,
                              eDirectionType::SouthEast, eDirectionType::SouthWest};
    const TaPoint at = user.GetCellPosition();
    std::array<TaPoint, 8> cells{};
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index] = {at.x + kDirectionDx[kOrder[index]], at.y + kDirectionDy[kOrder[index]]};
    }
    return cells;
}

// Retainers called by the player's side become Friend, not Player; a caller of another category
// gets Enemy.
int RetainerCategory(const CActor& user) {
    const int category = user.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend ? eActorCategory::Friend
                                                                                    : eActorCategory::Enemy;
}

}  // namespace

OldBanknote::OldBanknote() {
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = 10;
    reach = 10;
    useRate = 20;
    projectileEffect = eEffectType::Tag3;
    projectileSound = eSEType::SE0103;
}

bool OldBanknote::CanTarget(CActor* user, IGameObj* target) const {
    CActor* player = AsActor(target);
    const CDungeonMap* map = GetMap();
    if (user == nullptr || player == nullptr || map == nullptr ||
        player->GetStatus().category != eActorCategory::Player) {
        return false;
    }
    const int direction = LineDirection(user->GetCellPosition(), player->GetCellPosition());
    std::vector<IGameObj*> met;
    if (direction < 0) {
        return false;
    }
    // The player must be the first thing met, so an object in between blocks the throw even when
    // the line and distance fit.
    map->TraceLine(met, user->GetCellPosition(), direction, range, false, false);
    if (met.empty() || met.front() != player) {
        return false;
    }
    // From Rank03 on, a full bag is no bar as long as a gap container is open; this matches the
    // places Prepare can choose.
    return BagHasRoom(*player) ||
           (user->GetStatus().rank > eActorRank::Rank02 && !OpenGapContainers(*player).empty());
}

// Clears the container kept from the last throw, then chooses. Up to Rank02 just the bag counts.
// From Rank03 on, a bag with room is taken outright on a draw of 50 to 99; on 0 to 49, or with a
// full bag, an open container is picked at random. With none open the bag is the fallback, so a
// true result with a null container means the bag.
bool OldBanknote::Prepare() {
    container_ = nullptr;
    const CActor* player = AsActor(GetTarget());
    if (player == nullptr) {
        return false;
    }
    if (GetUser()->GetStatus().rank <= eActorRank::Rank02) {
        return BagHasRoom(*player);
    }
    if (BagHasRoom(*player) && Draw100() >= 50) {
        return true;
    }
    const std::vector<CSukimaImpl*> open = OpenGapContainers(*player);
    if (!open.empty()) {
        container_ = open[GetActorWorld().GetRandom().Next() % open.size()];
    }
    return container_ != nullptr || BagHasRoom(*player);
}

IItemImpl* OldBanknote::MakeBill() {
    CDungeonItemManager* items = GetDungeonItemManager();
    IItemImpl* bill =
        items != nullptr ? items->CreateItem(eItemCategory::Tag, eTagType::OldBanknote) : nullptr;
    if (bill != nullptr) {
        bill->AddCharges(1);
    }
    return bill;
}

std::string OldBanknote::ThrowLine(IItemImpl& bill) const {
    return FormatItemLine("%sは%sを投げつけた！", NameOf(*GetUser()), bill.BuildDisplayName());
}

// The bill must not be null. The catch is drawn first and overrides the container Prepare chose.
// The item moves later, inside the added call, but the returned line is made now.
std::string OldBanknote::Deliver(IItemImpl* bill, CCommandController& commands, float at) {
    CActor* receiver = AsActor(GetTarget());
    const std::string name = bill->BuildDisplayName();
    ControllerItemCommands calls(commands);
    if (Draw100() < CatchChance(*receiver)) {
        // The cell is copied now, so a caught bill falls where the receiver stood at the decision.
        const TaPoint cell = receiver->GetCellPosition();
        calls.AddCall([bill, cell] { DropAtFeet(bill, cell); }, at);
        return ThrowLine(*bill);
    }
    // The local copy lets the call capture the container rather than this object, so a later
    // Prepare that clears container_ does not reach a bill in flight.
    if (CSukimaImpl* container = container_) {
        calls.AddCall([container, receiver, bill] { PutInContainer(container, receiver, bill); }, at);
        container->OnItemInserted(calls, receiver, *bill, at);
        return FormatLine("%sは%sを%sにねじ込まれた！", NameOf(*receiver), name.c_str(),
                          container->BuildDisplayName().c_str());
    }
    calls.AddCall([receiver, bill] { PutInBag(receiver, bill); }, at);
    return FormatItemLine("%sは%sを押し付けられた！", NameOf(*receiver), name);
}

void OldBanknote::ExecuteShown() {
    CActor* user = GetUser();
    CCommandController* commands = GetCommands();
    if (commands == nullptr) {
        ExecuteHidden();
        return;
    }
    IItemImpl* bill = MakeBill();
    if (bill == nullptr) {
        return;
    }
    const float clip = ClipSeconds(*user, kThrowClip);
    PushActorHitEffect(*commands, user, eEffectType::hatsudoY, 0);
    FaceTarget(user, GetTarget());
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdAttackAnim(user, false, kPose, kThrowClip));
    Append(new CCmdIdleAnim(user, clip + kPose, true));
    PushLogMessage(ThrowLine(*bill), false, kPose);
    const float flight = PushProjectile(clip / 2 + kPose);
    // The projectile leaves half a clip after the pose. If PushProjectile returns no positive
    // time, the bill arrives at the launch time: a clip of 0.6 seconds gives 0.3 + 0.266667, about
    // 0.57.
    const float landing = flight > 0 ? flight : clip / 2 + kPose;
    PushLogMessage(Deliver(bill, *commands, landing), false, landing);
}

void OldBanknote::ExecuteHidden() {
    IItemImpl* bill = MakeBill();
    if (bill == nullptr) {
        return;
    }
    FaceTarget(GetUser(), GetTarget());
    PostMessage(ThrowLine(*bill), false);
    // This list is local, so its calls must run before it goes out of scope: it is armed and
    // stepped here until it reports the end. The closing line waits for that and so follows the
    // delivery.
    CCommandController list;
    const std::string closing = Deliver(bill, list, 0);
    list.Arm();
    for (int step = 0; step < kHiddenRunLimit && !list.IsFinished(); ++step) {
        list.Update(kHiddenStep);
    }
    PostMessage(closing, false);
}

SummonNobles::SummonNobles() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 10;
}

bool SummonNobles::CanUse(CActor* user) const {
    return user != nullptr && GetMap() != nullptr && !EnterableNeighbours(*user, *GetMap()).empty();
}

// The retainers may appear in a seen cell while the summoner stands unseen, so the neighbours
// count as well.
bool SummonNobles::IsShown() const {
    const CActor* user = GetUser();
    return user != nullptr && (IsSeen(*user) || (GetMap() != nullptr && AnyNeighbourSeen(*user, *GetMap())));
}

void SummonNobles::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    const std::string line = Format("%sの召喚「家臣総出」！", NameOf(*user));
    if (shown) {
        PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
        PushStopDashCall(GetTarget(), 0);
        Append(new CCmdPlayAnim(user, kSummonClip, false, kPose));
        Append(new CCmdIdleAnim(user, ClipSeconds(*user, kSummonClip) + kPose, true));
        PushLogMessage(line, false, kPose);
    } else {
        PostMessage(line, false);
    }
    std::array<TaPoint, 8> cells = Neighbours(*user);
    ShuffleForward(std::span<TaPoint>(cells), GetActorWorld().GetRandom());
    // The shuffled order decides who is placed first, which matters when just one cell is free.
    std::array<std::uint8_t, 2> types{eActorType::Wrenna, eActorType::Brastel};
    ShuffleBytes(std::span<std::uint8_t>(types), GetActorWorld().GetRandom());
    const ActorStatus& status = user->GetStatus();
    // The position is shared by both types and does not go back: if cell 0 refuses the first
    // retainer and cell 1 takes it, the second starts at cell 2. An eradicated type uses up no
    // cell.
    std::size_t next = 0;
    float appear = kPose;
    int came = 0;
    for (const std::uint8_t type : types) {
        if (type == GetTrapWorld().EradicatedType()) {
            continue;
        }
        for (; next < cells.size(); ++next) {
            if (map->GetCell(cells[next].x, cells[next].y) == nullptr) {
                continue;
            }
            CActor* retainer = AsActor(
                map->CreateActor(status.rank, type, RetainerCategory(*user), status.level, cells[next], 0));
            if (retainer == nullptr) {
                continue;
            }
            // The break below skips the loop's own increment, so the taken cell is passed here.
            ++next;
            ++came;
            if (shown) {
                // The retainer exists at once but stays invisible until its smoke has started: the
                // first smokes at 0.266667 and shows at 0.444445, the second comes 0.05 later on
                // both counts.
                retainer->SetVisible(false);
                if (IGameObj* smoke = CreateEffectAt(retainer->GetCellPosition(),
                                                     eEffectType::Effect_LvUpSmoke, 2, 50, 30)) {
                    Append(new CCmdPlayOneShotEffect(smoke, appear));
                }
                Append(new CCmdPlaySE(eSEType::SE0116, appear));
                Append(new CCmdSetVisibility(retainer, true, appear + kAppear));
                appear += kNextRetainer;
            }
            break;
        }
    }
    if (came > 0) {
        const std::string summoned = Format("%sは家臣を召喚した！", NameOf(*user));
        shown ? PushLogMessage(summoned, false, kPose) : PostMessage(summoned, false);
    }
    // The summoning ends in a basic attack if the target is in range. The first method is taken as
    // that attack, so the method list must not be empty.
    CAttackMethod& basic = *ActorImplOf(*user)->GetMethods().front();
    if (GetTarget() != nullptr && basic.IsInRange(GetTarget(), user)) {
        QueueBehaviorAction(new CAttackAction(user, GetTarget(), &basic));
    }
}

// The strike must stay first in the list: SummonNobles attacks with its front entry.
void Solenne::SetupAttackMethods() {
    owner_.SetClip(kSummonClip, SouthPoseClip(kSummonRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<OldBanknote>());
    AddMethod(std::make_unique<SummonNobles>());
}
