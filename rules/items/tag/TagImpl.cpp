/*
 * Keeps a stack of sheets as a one-byte count with the shown name cached beside it, and turns use,
 * throw and step into calls of TagEffect. Use walks the line ahead, queues the throw pose and the
 * flying picture, and passes the flight's arrival time on so that the effect shows as the sheet
 * gets there. A throw passes the whole count, a step one sheet. These paths do not lower the count
 * themselves; UseCharges does. Whatever changes the count has to rebuild the cached name, since
 * GetDisplayName only returns it.
 */
#include "rules/items/tag/TagImpl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/draw/WornPieceCalls.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemUse.h"
#include "item/model/PlainItem.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "world/TurnOrder.h"

namespace {

constexpr const char* kUnknownReading = "【？？？】";
constexpr const char* kUnknownDescription = "鑑定されていないので\nなんだかよくわからない。";
constexpr int kThrowClip = 25;
constexpr int kThrowSound = 6;
constexpr int kThrowVoice = 0;
// The sheet flies 2000 pixels a second.
constexpr float kSecondsPerPixel = 0.0005f;

// The flying sheet's picture and turn for each direction.
struct SheetLook {
    int effect;
    float angle;
};
constexpr float kPi = std::numbers::pi_v<float>;
// Indexed by facing, so the order must follow kDirectionDx and kDirectionDy. Three pictures cover
// eight directions by turning: facings 0 and 4 share Tag1 half a turn apart, while 1, 3, 5 and 7
// share Tag2 in quarter turns.
constexpr SheetLook kSheetLooks[8] = {
    {eEffectType::Tag1, 0},       {eEffectType::Tag2, 0},           {eEffectType::Tag3, 0},
    {eEffectType::Tag2, kPi / 2}, {eEffectType::Tag1, kPi},         {eEffectType::Tag2, kPi},
    {eEffectType::Tag3, 0},       {eEffectType::Tag2, 3 * kPi / 2},
};

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

Point2f CellCentre(TaPoint cell) {
    return {static_cast<float>(cell.x * 100 + 50), static_cast<float>(cell.y * 100 + 25)};
}

bool KindNameHidden(const IItemImpl& item) {
    return item.HasFlag(ItemFlag::Unidentified) || item.HasFlag(ItemFlag::Unappraised) ||
           HiddenKindName(item.Category(), item.Kind()) != nullptr;
}

// Where a sheet thrown forward lands and whom it meets.
struct SheetFlight {
    bool lands = false;
    TaPoint landing{};
    CActor* target = nullptr;
};

// The walk of the sheet from the user along its facing: every cell in sight becomes the landing
// cell; a wall, an actor or the map's edge ends it.
SheetFlight WalkSheet(const CActor& user) {
    SheetFlight flight;
    const CDungeonMap* map = Map();
    if (map == nullptr) {
        return flight;
    }
    const int facing = user.GetStatus().facing & 7;
    TaPoint at = user.GetCellPosition();
    for (;;) {
        at = {at.x + kDirectionDx[facing], at.y + kDirectionDy[facing]};
        const CCell* cell = map->GetCell(at.x, at.y);
        if (cell == nullptr) {
            return flight;
        }
        // An unseen cell does not stop the walk; the landing just stays at the last cell seen.
        // With cells 1 to 3 ahead in sight and an actor on unseen cell 5, the sheet lands on cell
        // 3 and the actor is still the target. The test comes before the wall test, so a visible
        // wall cell can be the landing.
        if (map->IsVisible(user, at)) {
            flight.lands = true;
            flight.landing = at;
        }
        if (cell->IsWall()) {
            return flight;
        }
        if (CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor))) {
            flight.target = actor;
            return flight;
        }
    }
}

}  // namespace

CTagImpl* AsTag(IItemImpl* item) {
    return dynamic_cast<CTagImpl*>(item);
}

void AppendLater(CCommandController& commands, std::function<void()> call, float time) {
    ControllerItemCommands(commands).AddCall(std::move(call), time);
}

bool IsCellSeen(const IGameObj& viewer, TaPoint cell) {
    const CDungeonMap* map = Map();
    return map == nullptr || map->IsVisible(viewer, cell);
}

bool CTagImpl::KindCombines(int kind) {
    switch (kind) {
        case eTagType::AccelerateTag:
        case eTagType::ItemDropTag:
        case eTagType::ReviveTag:
        case eTagType::WhiteTag:
        case eTagType::DispelBreaker:
            return false;
        default:
            return true;
    }
}

void CTagImpl::WriteExtra(std::span<std::uint8_t> destination) const {
    if (destination.size() < kExtraSize) {
        return;
    }
    std::fill_n(destination.begin(), kExtraSize, std::uint8_t{0});
    destination[0] = charges_;
}

bool CTagImpl::ReadExtra(std::span<const std::uint8_t> source) {
    // Only the first byte carries data; the other three are written as zero and ignored here. A
    // count above ten is taken in as read, and it is Validate that turns it down.
    charges_ = source.empty() ? 0 : source[0];
    RefreshDisplayName();
    return true;
}

bool CTagImpl::Validate() {
    return IItemImpl::Validate() && charges_ <= kMaxCharges;
}

bool CTagImpl::CopyFrom(const IItemImpl& other) {
    const auto* tag = dynamic_cast<const CTagImpl*>(&other);
    if (tag == nullptr || !IItemImpl::CopyFrom(other)) {
        return false;
    }
    charges_ = tag->charges_;
    chargedName_ = tag->chargedName_;
    return true;
}

bool CTagImpl::Equals(const IItemImpl& other) const {
    const auto* tag = dynamic_cast<const CTagImpl*>(&other);
    return tag != nullptr && IItemImpl::Equals(other) && charges_ == tag->charges_;
}

bool CTagImpl::CanCombine(const IItemImpl& other) const {
    return !other.HasHiddenEnemy() && other.Category() == eItemCategory::Tag && KindCombines(Kind());
}

bool CTagImpl::CombineWith(IItemImpl& other) {
    const CTagImpl* tag = AsTag(&other);
    if (tag == nullptr || !CanCombine(other)) {
        return false;
    }
    // These three flags pass over from the other stack; protection then wipes out a curse.
    SetFlags(other.Flags() & (ItemFlag::Cursed | ItemFlag::Protected | ItemFlag::Frozen));
    if (HasFlag(ItemFlag::Protected)) {
        ClearFlags(ItemFlag::Cursed);
    }
    // Sheets past ten are lost: 7 joined with 5 leaves 10. The other stack is not changed here.
    AddCharges(tag->charges_);
    return true;
}

// In storage the real name is shown even for a kind whose name is hidden elsewhere. The text
// depends on the location as well as the count, so it goes stale if either changes without this
// call. Three sheets of a kind named X give X(3).
void CTagImpl::RefreshDisplayName() {
    std::string name;
    if (Location() == ItemLocation::Storage || Location() == ItemLocation::StoredContainer) {
        name = GetName();
    } else {
        const char* hidden = HiddenKindName(Category(), Kind());
        name = hidden != nullptr ? hidden : GetName();
    }
    chargedName_ = name + "(" + std::to_string(charges_) + ")";
}

std::string CTagImpl::GetReading() const {
    return KindNameHidden(*this) ? kUnknownReading : KindReading(Category(), Kind());
}

std::string CTagImpl::GetDescription() const {
    return KindNameHidden(*this) ? kUnknownDescription : KindDescription(Category(), Kind());
}

// The row's price is for one sheet and is multiplied by the count before the flags are applied, so
// an empty stack enters FlaggedPrice as 0. A kind without a row costs nothing.
int CTagImpl::GetBuyPrice() const {
    const ConsumableDesc* row = GetConsumableDesc(Category(), Kind());
    return row == nullptr ? 0 : FlaggedPrice(charges_ * static_cast<int>(row->buyPrice));
}

int CTagImpl::GetSellPrice() const {
    const ConsumableDesc* row = GetConsumableDesc(Category(), Kind());
    return row == nullptr ? 0 : FlaggedPrice(charges_ * static_cast<int>(row->sellPrice));
}

int CTagImpl::UseCharges(int n) {
    if (n > 0) {
        charges_ = n >= charges_ ? 0 : static_cast<std::uint8_t>(charges_ - n);
    }
    RefreshDisplayName();
    return charges_;
}

int CTagImpl::AddCharges(int n) {
    if (n > 0) {
        // n is cut to ten before the addition so that a huge n cannot overflow the sum; 7 plus 5
        // then gives min(10, 12), which is 10.
        charges_ = static_cast<std::uint8_t>(std::min(kMaxCharges, charges_ + std::min(n, kMaxCharges)));
    }
    RefreshDisplayName();
    return charges_;
}

void CTagImpl::PushThrowPose(CCommandController& commands, CActor& user) {
    // The clip's length is looked up at 25 plus the facing, so facing 3 reads clip 28. That length
    // sets when the idle pose takes over and when the worn pieces hidden at the start come back.
    const float played = user.GetMotionDuration(kThrowClip + (user.GetStatus().facing & 7));
    commands.Append(HideWornPieces(user));
    commands.Append(new CCmdAttackAnim(&user, false, 0, kThrowClip));
    commands.Append(new CCmdIdleAnim(&user, played, false));
    commands.Append(ShowWornPiecesAt(user, played));
    commands.Append(new CCmdPlaySE(kThrowSound, kReleaseTime));
    commands.Append(new CCmdSystemVoice(&user, kThrowVoice, 0, false, false));
}

float CTagImpl::PushFlyingSheet(CCommandController& commands, const CActor& user, TaPoint landing) {
    const int facing = user.GetStatus().facing & 7;
    const TaPoint from = user.GetCellPosition();
    // Doubling the cell before adding the step gives a point half a cell ahead in whole numbers.
    // From cell (3, 4) with a step of (1, 0) the start is (7 * 50 + 50, 8 * 50 + 25), or (400,
    // 425), against a cell centre of (350, 425).
    const Point2f start{static_cast<float>((2 * from.x + kDirectionDx[facing]) * 50 + 50),
                        static_cast<float>((2 * from.y + kDirectionDy[facing]) * 50 + 25)};
    const Point2f end = CellCentre(landing);
    const float distance = std::hypot(end[0] - start[0], end[1] - start[1]);
    // Flying on from there to cell (7, 4) covers 350 pixels, 0.175 s at this speed, so the sheet
    // arrives at 0.435.
    const float arrival = kReleaseTime + distance * kSecondsPerPixel;
    CDungeonMap* map = Map();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* sheet = objects != nullptr ? objects->CreateEffect(kSheetLooks[facing].effect) : nullptr;
    if (sheet != nullptr) {
        sheet->SetScale(1.2f, 1.2f);
        sheet->SetRotation(kSheetLooks[facing].angle);
        sheet->SetPixelPosition(start[0], start[1]);
        commands.Append(new CCmdPlayEffect(sheet, nullptr, false, kReleaseTime, arrival));
        commands.Append(new CCmdMoveLocation(sheet, start, end, kReleaseTime, arrival, 0));
    }
    return arrival;
}

// The target and delay handed in are ignored: the sheet finds its own target by facing. Nothing is
// queued unless a user actor, a presentation list and at least one visible cell ahead are all
// there.
void CTagImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float) {
    CActor* thrower = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (thrower == nullptr || presentation == nullptr) {
        return;
    }
    const SheetFlight flight = WalkSheet(*thrower);
    if (!flight.lands) {
        return;
    }
    PushThrowPose(*presentation, *thrower);
    const float arrival = PushFlyingSheet(*presentation, *thrower, flight.landing);
    if (flight.target != nullptr) {
        TagEffect(*presentation, thrower, *flight.target, 1, arrival);
    }
}

void CTagImpl::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    if (target != nullptr && presentation != nullptr) {
        // The whole stack strikes at once, so the kind receives the full count. A thrower that is
        // no actor reaches TagEffect as a null user.
        TagEffect(*presentation, dynamic_cast<CActor*>(thrower), *target, charges_, delay);
    }
}

bool CTagImpl::Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) {
    CActor* actor = AsActor(stepper);
    return actor != nullptr && TagEffect(commands, user, *actor, 1, delay);
}

bool CTagImpl::Activate(ItemCommandList& commands, CActor* user, CActor* target, float delay) {
    CCommandController* presentation = commands.Presentation();
    return presentation != nullptr && Activate(*presentation, user, target, delay);
}

bool CTagImpl::HitWithCondition(CCommandController& commands, CActor* user, CActor& target, int condition,
                                int duration, bool floorLong, float delay) {
    PushTargetEffect(commands, &target, delay, false);
    return ApplyDamageWithCommands(commands, user, &target, kHitKind, AttackId(), condition, duration, delay,
                                   floorLong, false);
}

void CTagImpl::RecordDeath(CCommandController& commands, CActor& target, CActor* user, float time,
                           bool visible) const {
    DeadInfo death;
    death.victim = &target;
    death.killer = user;
    death.time = time;
    death.visible = visible ? 1 : 0;
    death.attackKind = kHitKind;
    death.attackId = static_cast<std::int16_t>(AttackId());
    death.flags = 1;
    // The record is copied into the call because the call runs after this method has returned. The
    // turn order is looked up only then, and without one the death goes unrecorded.
    AppendLater(
        commands,
        [death] {
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->AddDeadInfo(death);
            }
        },
        time);
}
