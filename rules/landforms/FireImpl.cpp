/*
 * Burns actors and swallows items on one cell, with strength_ setting both the damage and the size
 * of the picture. Actors come in through OnSteppedOn or, if they stay, through OnTurnPassed, and
 * both lead to Burn; items come through OnItemLanded and OnSteppedOn to SwallowItem.
 * burnedThisRound_ links the two actor paths so that stepping in and staying do not both hurt in
 * one round. What the player can see is mostly appended to the command controller and runs later,
 * while unseen events mostly take effect at once, so out_ may still be false after a seen
 * absorption.
 */
#include "rules/landforms/FireImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

using namespace LandformReactions;

namespace {

constexpr int kHitKind = 12;
constexpr int kAttackId = 339;
constexpr int kSwallowSound = 23;
constexpr int kFeedStrength = 20;
// A fire of the starting strength 25 that gets no victim goes 20, 15, 10, 5 and is out at the end
// of its fifth round.
constexpr int kRoundLoss = 5;
constexpr int kItemProtectionSeal = 121;
constexpr int kTakeInFireSeal = 96;
// A saved strength is held here: far beyond any fire the rules grow, and 3 × strength + 125 fits.
constexpr int kMaxSavedStrength = 1000000;
constexpr std::uint16_t kMaxBaseAttack = 65535;

const char* const kAbsorbedLine = "%sは炎を吸収した！";
const char* const kSwallowedLine = "%sが炎に飲みこまれた";
const char* const kQuenchedLine = "%sの効果で炎が消えた";
const char* const kBakedLine = "%sは焼けてしまった！";
const char* const kThawedLine = "凍っているものが熱でとけた！";

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

// Party members of this type burn like anyone else, and so does an eater that is under Silence or
// Mochel.
bool IsFireEater(const CActor& actor) {
    return actor.GetStatus().type == CFireImpl::kFireEaterType && !IsPartyMember(actor) &&
           !actor.HasCondition(eConditionType::Silence) && !actor.HasCondition(eConditionType::Mochel);
}

// The absorbed fire makes the eater's base attack 120 % of its attack, held at the 16-bit limit.
void StrengthenEater(CActor* eater) {
    // Widened before the multiplication and capped before the narrowing cast, so a large attack
    // cannot wrap round: 99 gives 118 (the fraction is dropped), 60000 gives 72000 and is held at
    // 65535.
    const long grown = static_cast<long>(eater->GetStatus().attack) * 120 / 100;
    eater->GetStatus().baseAttack = static_cast<std::uint16_t>(std::min<long>(grown, kMaxBaseAttack));
    eater->RecalcAttack();
}

// A plain function, because the queued call takes a function pointer and its argument, not a
// member function.
void ExtinguishFire(CFireImpl* fire) {
    fire->Extinguish();
}

// Null for a cell off the map, a cell without a landform, another kind of landform and a fire that
// is already out. The cast to CFireImpl rests on the kind test before it.
CFireImpl* BurningFireAt(const CDungeonMap& map, TaPoint cell) {
    const CCell* at = map.GetCell(cell.x, cell.y);
    CLandform* feature = at == nullptr ? nullptr : AsLandform(at->GetOccupant(eGameObjType::Landform));
    if (feature == nullptr || feature->GetKind() != eLandformType::Fire) {
        return nullptr;
    }
    auto* fire = static_cast<CFireImpl*>(feature->GetImpl());
    return fire->IsOut() ? nullptr : fire;
}

// Cells off the map are skipped here, so a visitor may use GetCell on its cell without a null
// test.
template <typename Visit>
void ForEachCellAround(const CDungeonMap& map, TaPoint centre, Visit visit) {
    ForEachNeighbour(centre, [&](TaPoint cell) {
        if (map.GetCell(cell.x, cell.y) != nullptr) {
            visit(cell);
        }
    });
}

// The command keeps the bare actor pointer, so the actor must still exist when the command runs.
void Defer(CCommandController& commands, void (*call)(CActor*), CActor* actor) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(call, actor), 0));
}

}  // namespace

// Strength is left as it is: a value set before this call survives and decides the first picture
// size.
void CFireImpl::SetupAppearance() {
    GetOwner().StandingTrack().offsetX = 50;
    GetOwner().StandingTrack().offsetY = 20;
    out_ = false;
    UpdateSize();
}

void CFireImpl::UpdateSize() {
    // Strength 0 gives 125 pixels, 25 gives 200 and 41 gives 248; from 42 on the picture stays at
    // 250. Clamping comes before the multiplication, so a huge strength cannot overflow it.
    const int size = std::clamp(strength_, 0, 125) * 3 + 125;
    const auto pixels = static_cast<std::int16_t>(std::min(size, 250));
    GetOwner().StandingTrack().drawWidth = pixels;
    GetOwner().StandingTrack().drawHeight = pixels;
}

// Eight bytes, strength first and then the caster's id; Deserialize must read them in the same
// order. A missing caster is written as all ones, which reads back as −1. The actor burned this
// round is not saved.
void CFireImpl::Serialize(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(strength_));
    out.WriteU32(caster_ == nullptr ? 0xffffffffU : static_cast<std::uint32_t>(caster_->GetId()));
}

bool CFireImpl::Deserialize(Deserializer& in) {
    // A short record is refused before any field has changed.
    if (in.Remaining() < 8) {
        return false;
    }
    // Read as signed, so a negative value becomes 0 and the fire goes out at the next round's end
    // unless something feeds it first.
    strength_ = std::clamp(static_cast<int>(static_cast<std::int32_t>(in.ReadU32())), 0, kMaxSavedStrength);
    const auto casterId = static_cast<std::int32_t>(in.ReadU32());
    const CDungeonMap* map = GetOwner().GetMap();
    CGameObjManager* objects = map == nullptr ? nullptr : map->GetServices().objects;
    // The caster is looked up by id among the map's objects, so it has to be loaded before the
    // fire. Without a map or an object manager the fire simply has no caster.
    caster_ = casterId < 0 || objects == nullptr ? nullptr : AsActor(objects->FindObject(casterId));
    out_ = false;
    burnedThisRound_ = nullptr;
    UpdateSize();
    return true;
}

// Both actor pointers are borrowed. The caster is handed to every later strike, so it must be
// dropped once that actor has died.
void CFireImpl::ForgetDead(const std::vector<DeadInfo>& dead) {
    for (const DeadInfo& death : dead) {
        if (death.victim == caster_) {
            caster_ = nullptr;
        }
        if (death.victim == burnedThisRound_) {
            burnedThisRound_ = nullptr;
        }
    }
}

void CFireImpl::RaiseStrength(int n) {
    if (n <= 0) {
        n = kStartStrength;
    }
    if (strength_ < n) {
        strength_ = n;
        UpdateSize();
    }
}

void CFireImpl::Feed() {
    // The sum is capped at the limit Deserialize clamps to. A fire of 25 that swallows something
    // rises to 45.
    strength_ = std::min(strength_ + kFeedStrength, kMaxSavedStrength);
    UpdateSize();
}

// Unlike RaiseStrength, zero or a negative number has no special meaning here and leaves the
// strength alone.
void CFireImpl::FeedTo(int strength) {
    strength_ = std::max(strength_, strength);
    UpdateSize();
}

void CFireImpl::Extinguish() {
    if (out_) {
        return;
    }
    // Set before the scan below, because BurningFireAt skips fires that are out; otherwise this
    // fire would keep its own surroundings warm. It also makes a second, queued call do nothing.
    out_ = true;
    CDungeonMap* map = GetOwner().GetMap();
    if (map == nullptr) {
        return;
    }
    // Each neighbour looks at its own neighbours for another burning fire. With fires at x = 5 and
    // x = 7 in one row, putting out the first leaves the cell at x = 6 warm, while the one at x =
    // 4 loses the flag if no third fire is near.
    ForEachCellAround(*map, GetOwner().GetCellPosition(), [&](TaPoint cell) {
        bool stillWarm = false;
        ForEachCellAround(*map, cell,
                          [&](TaPoint next) { stillWarm = stillWarm || BurningFireAt(*map, next); });
        if (!stillWarm) {
            CCell* warmed = map->GetCell(cell.x, cell.y);
            warmed->SetBorderFlags(warmed->GetBorderFlags() & ~CellNextToFire);
        }
    });
    // Burn and OnTurnPassed still read out_ after an unseen absorption has come through here, so
    // they rely on this object outliving its removal from the map.
    map->RemoveObject(GetOwner());
}

bool CFireImpl::AbsorbInto(CActor& eater, CCommandController& commands, bool seen) {
    const std::string line = Line(kAbsorbedLine, eater.GetDisplayName());
    // The eater is healed by all it lacks: with 63 of 100 hit points, that is 37.
    const int missing = eater.GetStatus().maxHitPoints - eater.GetStatus().hitPoints;
    if (!seen) {
        Log(line);
        ApplyFixedHealAndLog(&eater, nullptr, kHitKind, kAttackId, missing);
        ApplyDamageAndLog(nullptr, &eater, kHitKind, kAttackId, eConditionType::Unhinged, -1, false);
        StrengthenEater(&eater);
        Extinguish();
        return true;
    }
    ApplyFixedHealWithCommands(&eater, commands, nullptr, kHitKind, kAttackId, missing, 0, false);
    ApplyDamageWithCommands(commands, nullptr, &eater, kHitKind, kAttackId, eConditionType::Unhinged, -1, 0,
                            false, false);
    // Strengthening and going out are queued behind the heal and the condition. Until they run
    // out_ stays false, so a round in progress still takes its loss of strength; should that put
    // the fire out first, the queued Extinguish finds it out and returns.
    Defer(commands, &StrengthenEater, &eater);
    commands.Append(new CCmdCallFunction(RunnableFunctoin<CFireImpl*>::Create(&ExtinguishFire, this), 0));
    Say(commands, true, line);
    PlaySound(commands, kSwallowSound);
    return true;
}

bool CFireImpl::BurnActor(CActor& actor, CCommandController& commands, bool seen, bool& consumed) {
    consumed = false;
    // An actor already at 0 hit points is not struck again, so it cannot feed the fire twice.
    if (actor.GetStatus().hitPoints == 0) {
        return false;
    }
    if (IsFireEater(actor)) {
        return AbsorbInto(actor, commands, seen);
    }
    // Taken before the strike, which may lower it. The loss reported in the result is compared
    // with this number, so the test is the same on both strike paths: of 30 hit points, a loss of
    // 30 consumes the actor and 29 does not.
    const int hitPoints = actor.GetStatus().hitPoints;
    DamageResult result;
    const bool hit = seen ? ApplyStrikeDamageWithCommands(commands, caster_, &actor, kHitKind, kAttackId,
                                                          strength_, 0, &result)
                          : ApplyStrikeDamageAndLog(caster_, &actor, kHitKind, kAttackId, strength_, &result);
    if (!hit) {
        return false;
    }
    consumed = result.hitPointsLost >= hitPoints;
    return true;
}

bool CFireImpl::Burn(CActor& actor, CCommandController& commands, bool seen) {
    bool consumed = false;
    if (!BurnActor(actor, commands, seen, consumed)) {
        return false;
    }
    if (out_) {
        return true;  // the fire eater took the fire in
    }
    // A swallowed victim feeds the fire, while the bag matters just for a player who survived the
    // hit.
    if (consumed) {
        Say(commands, seen, Line(kSwallowedLine, actor.GetDisplayName()));
        if (seen) {
            PlaySound(commands, kSwallowSound);
        }
        Feed();
    } else if (IsPlayer(actor)) {
        // Baking comes before thawing on both paths, so frozen items are tested for baking while
        // they are still frozen. In view, both wait behind the strike's commands.
        if (seen) {
            Defer(commands, &CFireImpl::BakeBag, &actor);
            Defer(commands, &CFireImpl::ThawBag, &actor);
        } else {
            BakeBag(&actor);
            ThawBag(&actor);
        }
    }
    return true;
}

// For an actor the result tells whether there is something to show: an unseen burn returns false
// although it took place. A swallowed item returns true, seen or not.
bool CFireImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    if (who == nullptr) {
        return false;
    }
    const bool seen = IsSeen(GetOwner());
    if (CActor* actor = AsActor(who)) {
        if (!Burn(*actor, commands, seen)) {
            return false;
        }
        // OnTurnPassed passes over this actor at the end of the round, so entering the fire costs
        // one hit and not two.
        burnedThisRound_ = actor;
        return seen;
    }
    return AsItemObject(who) != nullptr && SwallowItem(commands, *who, seen);
}

// Stairs and empty item objects are left alone. Natural water queues the fire's end and does not
// feed it; other items add strength at once. In both cases the item itself is destroyed by a later
// command.
bool CFireImpl::SwallowItem(CCommandController& commands, IGameObj& itemObject, bool seen) {
    IItemImpl* item = AsItemObject(&itemObject)->Content();
    if (item == nullptr || item->Category() == eItemCategory::Stair) {
        return false;
    }
    if (item->Category() == eItemCategory::Drug && item->Kind() == eDrugType::NaturalWater) {
        Say(commands, true, Line(kQuenchedLine, item->BuildDisplayName()));
        commands.Append(new CCmdCallFunction(RunnableFunctoin<CFireImpl*>::Create(&ExtinguishFire, this), 0));
    } else {
        Say(commands, true, Line(kSwallowedLine, item->BuildDisplayName()));
        if (seen) {
            PlaySound(commands, kSwallowSound);
        }
        Feed();
    }
    DestroyItemLater(commands, itemObject, 0);
    return true;
}

bool CFireImpl::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int,
                             float delay) {
    // Works just for an item that lies on the floor and is owned by a floor object, since that
    // object is what gets destroyed.
    if (item == nullptr || item->Location() != ItemLocation::Floor) {
        return false;
    }
    auto* itemObject = dynamic_cast<CItem*>(item->Owner());
    if (itemObject == nullptr) {
        return false;
    }
    // Seeing the thrower is enough to time the event: the player then watches the item leave even
    // if the fire is out of view.
    const bool throwerSeen = thrower != nullptr && IsSeen(*thrower);
    if (!IsSeen(GetOwner()) && !throwerSeen) {
        return OnSteppedOn(commands, itemObject);
    }
    CLandform* feature = &GetOwner();
    // Delayed so that the item is swallowed when its flight ends. The item object must still exist
    // at that time.
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CLandform, IGameObj*>::Create(feature, &CLandform::OnSteppedOnBy, itemObject), delay));
    return true;
}

bool CFireImpl::OnTurnPassed(CCommandController& commands, IGameObj*) {
    const TaPoint cell = GetOwner().GetCellPosition();
    const bool seen = IsSeen(GetOwner());
    bool presented = false;
    CActor* standing = ActorOn(cell);
    // An actor that stepped in during this round has had its hit. The mark is cleared right after,
    // so staying on burns it from the next round on.
    if (standing != nullptr && standing != burnedThisRound_) {
        presented = Burn(*standing, commands, seen) && seen;
    }
    burnedThisRound_ = nullptr;
    if (out_) {
        return presented;
    }
    // The loss comes after the burning, so a fire of 25 that swallows its victim ends the round at
    // 40. At 0 or less it goes out before the warming below, which would otherwise mark the cells
    // again.
    strength_ -= kRoundLoss;
    if (strength_ <= 0) {
        Extinguish();
        return presented;
    }
    if (CDungeonMap* map = GetOwner().GetMap()) {
        // Warmth is set anew each round, and a player beside the fire has the bag thawed but not
        // baked. In view the round counts as presented even if nothing turns out to be frozen.
        ForEachCellAround(*map, cell, [&](TaPoint near) {
            CCell* warmed = map->GetCell(near.x, near.y);
            warmed->SetBorderFlags(warmed->GetBorderFlags() | CellNextToFire);
            CActor* neighbour = ActorOn(near);
            if (neighbour != nullptr && IsPlayer(*neighbour)) {
                if (seen) {
                    Defer(commands, &CFireImpl::ThawBag, neighbour);
                    presented = true;
                } else {
                    ThawBag(neighbour);
                }
            }
        });
    }
    UpdateSize();
    return presented;
}

void CFireImpl::BakeBag(CActor* actor) {
    if (actor == nullptr) {
        return;
    }
    // Either seal found in any slot protects the whole bag, but Mochel cancels both.
    const bool protectedBag =
        !actor->HasCondition(eConditionType::Mochel) &&
        (actor->HasOrb(SlotAll, kItemProtectionSeal) || actor->HasOrb(SlotAll, kTakeInFireSeal));
    if (protectedBag) {
        return;
    }
    // Collected first, because baking may change the bag while it is being walked by index. The
    // walk ends at the first null item.
    std::vector<IItemImpl*> bakeable;
    for (int i = 0; IItemImpl* item = actor->GetItemAt(i); ++i) {
        if (item->CanBake()) {
            bakeable.push_back(item);
        }
    }
    for (IItemImpl* item : bakeable) {
        // Built before baking, so the log names the item as it was.
        const std::string name = item->BuildDisplayName();
        if (actor->Inventory().BakeItem(item)) {
            Log(Line(kBakedLine, name));
        }
    }
}

void CFireImpl::ThawBag(CActor* actor) {
    if (actor != nullptr && actor->Inventory().ThawAll()) {
        Log(kThawedLine);
    }
}
