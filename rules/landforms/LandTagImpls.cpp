/*
 * Reacts to whoever steps on a tag or trap lying on the floor. A typical OnSteppedOn first checks
 * who came and what it needs, and returns false with the tag left in place if that fails;
 * otherwise it starts the effect and queues its own removal, so the owner can still be used for
 * the rest of the call. Several tags work through the tag item built in
 * CLandTagImpl::SetupAppearance, others through the landform outside services. The sanctuary
 * differs: it stays for a number of rounds and marks cells until End clears them.
 */
#include "rules/landforms/LandTagImpls.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/RoomCells.h"
#include "rules/items/tag/AreaTags.h"
#include "rules/items/tag/ItemTags.h"
#include "rules/items/tag/TagImpl.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"
#include "world/TurnOrder.h"

using namespace LandformReactions;

namespace {

constexpr int kBaitHitKind = 12;
constexpr int kBurnSound = 23;
const char* const kEngulfedLine = "%sは炎につつまれた！";
const char* const kInvokedLine = "%sは起動した";
const char* const kScatteredLine = "%sはあっちこっちにいろんなものを落としてしまった";
const char* const kDroppedLine = "%sは%sを落とした";
// Categories 0 to 9: what the item-drop tag shakes out of the bag.
constexpr std::uint32_t kScatteredCategories = 1023;

void DropAt(TaPoint cell, IItemImpl* item) {
    GetLandformOutside().PushDrop(cell, *item);
}

// The cell is fixed now, while the item is laid down after the drop delay. Until then no bag or
// floor holds it, and this command carries the pointer.
void DropLater(CCommandController& commands, TaPoint cell, IItemImpl* item) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<TaPoint, IItemImpl*>::Create(&DropAt, cell, item),
                                         CItemDropTagImpl::kDropDelay));
}

void SizeGround(CLandform& feature, int size) {
    feature.GroundTrack().drawWidth = static_cast<std::int16_t>(size);
    feature.GroundTrack().drawHeight = static_cast<std::int16_t>(size);
}

CActor* Player() {
    return GetActorWorld().GetPlayer();
}

// The actor drops something only once; the item lies nowhere until its drop action runs.
IItemImpl* TakeDropItem(CActor& actor) {
    constexpr int kOwnDropPercent = 30;
    if ((actor.GetStatus().stateFlags & ActorDropTaken) != 0) {
        return nullptr;
    }
    IItemImpl* item = CItemDropTag::CreateDropItem(kOwnDropPercent, actor);
    // An attempt that yields nothing leaves the flag clear, so the actor may still drop something
    // at another tag.
    if (item != nullptr) {
        actor.GetStatus().stateFlags |= ActorDropTaken;
    }
    return item;
}

// The tags that lend a thunder tag their strength: every land tag but the dispel breaker.
bool LendsThunder(const CLandform* feature) {
    // A range test on the enum: a kind inserted between these two becomes a lender as well.
    return feature != nullptr && feature->GetKind() >= eLandformType::AccelarateTag &&
           feature->GetKind() <= eLandformType::SoftenTag;
}

// Null both without a map and for a cell outside it, so callers need a single test.
CCell* CellAt(const CDungeonMap* map, TaPoint cell) {
    return map == nullptr ? nullptr : const_cast<CDungeonMap*>(map)->GetCell(cell.x, cell.y);
}

// Changes the wind bit alone; the other border flags, such as the warmth of a fire, stay as they
// are.
void MarkWind(CCell* cell, bool on) {
    if (cell != nullptr) {
        cell->SetBorderFlags(on ? cell->GetBorderFlags() | CellWindMark
                                : cell->GetBorderFlags() & ~CellWindMark);
    }
}

}  // namespace

CLandTagImpl::CLandTagImpl(CLandform& owner) : ILandformImpl(owner) {}

CLandTagImpl::~CLandTagImpl() = default;

void CLandTagImpl::SetupAppearance() {
    SizeGround(GetOwner(), 110);
    // The landform kinds of the tags must run in the same order as the item kinds, since one is
    // turned into the other by subtracting the first.
    const int kind = GetOwner().GetKind() - kFirstTagKind;
    tag_ = CreateItemImpl(eItemCategory::Tag, kind);
    // If the item refuses the kind it is discarded, and stepping on the tag then does nothing in
    // the basic OnSteppedOn.
    if (tag_ != nullptr && !tag_->SetKind(kind, eItemCategory::Tag)) {
        tag_.reset();
    }
}

bool CLandTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CTagImpl* tag = AsTag(tag_.get());
    // Activate stands last because it has effects: it must not run for a non-actor or without a
    // tag. If it reports failure the tag stays for the next visitor.
    if (AsActor(who) == nullptr || tag == nullptr || !tag->Activate(commands, Player(), who, 0)) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CThunderBoldTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    if (AsActor(who) == nullptr) {
        return false;
    }
    // The tag counts as 1 and each lending neighbour adds 1, so three of them give strength 4.
    // Lenders are used up along with it.
    int strength = 1;
    const CDungeonMap* map = GetOwner().GetMap();
    ForEachNeighbour(GetOwner().GetCellPosition(), [&](TaPoint near) {
        const CCell* cell = CellAt(map, near);
        CLandform* tag = cell == nullptr ? nullptr : AsLandform(cell->GetOccupant(eGameObjType::Landform));
        if (LendsThunder(tag)) {
            ++strength;
            RemoveLater(commands, *tag, 0);
        }
    });
    if (CTagImpl* tag = AsTag(GetTagItem())) {
        tag->TagEffect(commands, Player(), *AsActor(who), strength, 0);
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CReplaceTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    const CDungeonMap* map = GetOwner().GetMap();
    CGameObjManager* objects = map == nullptr ? nullptr : map->GetServices().objects;
    if (AsActor(who) == nullptr || objects == nullptr) {
        return false;
    }
    std::vector<CLandform*> others;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
        CLandform* tag = AsLandform(object);
        if (tag != nullptr && tag != &GetOwner() && tag->GetKind() == eLandformType::ReplaceTag) {
            others.push_back(tag);
        }
    }
    // Without a partner nobody is moved and the tag remains.
    if (others.empty()) {
        return false;
    }
    // On a floor with a shop the visitor is warped without a chosen target, so no partner is used
    // up.
    if (GetLandformOutside().FloorHasShop()) {
        GetLandformOutside().PushWarp(*who);
        RemoveLater(commands, GetOwner(), 0);
        return true;
    }
    // The list is not empty here, so the modulo never divides by zero. Both ends of the exchange
    // are removed.
    CLandform* partner = others[GetActorWorld().GetRandom().Next() % others.size()];
    GetLandformOutside().PushWarpTo(*who, partner->GetCellPosition());
    RemoveLater(commands, GetOwner(), 0);
    RemoveLater(commands, *partner, 0);
    return true;
}

bool CBlowOutTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor == nullptr) {
        return false;
    }
    // Four steps of eight turn the facing round, so the actor is thrown backwards: facing 1 gives
    // −3, which the mask wraps to 5, and facing 6 gives 2.
    GetLandformOutside().PushKnockBack(Player(), *actor, (actor->GetStatus().facing - 4) & 7);
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CBurnOutTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor == nullptr || IsPartyMember(*actor)) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    struct BurnPoint {
        int dx, dy;
        float delay;
    };
    // The flames spread outwards from the actor's cell: the centre at once, the 3 × 3 block after
    // 0.1 and the four cells two steps away in a straight line after 0.2.
    std::vector<BurnPoint> points{{0, 0, 0}};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            points.push_back({dx, dy, 0.1f});
        }
    }
    for (const BurnPoint edge : {BurnPoint{-2, 0, 0.2f}, {2, 0, 0.2f}, {0, -2, 0.2f}, {0, 2, 0.2f}}) {
        points.push_back(edge);
    }
    const CDungeonMap* map = GetOwner().GetMap();
    const TaPoint centre = actor->GetCellPosition();
    bool anySeen = false;
    for (const BurnPoint& point : points) {
        const TaPoint cell{centre.x + point.dx, centre.y + point.dy};
        // Without a map each cell is null here, so the visibility test below is not reached with a
        // null map.
        if (CellAt(map, cell) == nullptr) {
            continue;  // outside the map
        }
        const bool seen = map->IsVisible(GetOwner(), cell);
        anySeen = anySeen || seen;
        if (CTagImpl* tag = AsTag(GetTagItem())) {
            // A cell out of view burns without delay, as there is no spreading to watch. The sound
            // is played once if at least one cell was seen.
            CBurnOutTag::PushBurnCell(*tag, commands, Player(), cell, 0, seen ? point.delay : 0);
        }
    }
    if (anySeen) {
        PlaySound(commands, kBurnSound);
    }
    Say(commands, true, Line(kEngulfedLine, actor->GetDisplayName()));
    return true;
}

bool CInvokeTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    // The −1 for a non-actor matches neither category, so one test turns away both non-actors and
    // the wrong kinds of actor.
    const int category = actor == nullptr ? -1 : actor->GetStatus().category;
    if (category != eActorCategory::Enemy && category != eActorCategory::Boss) {
        return false;
    }
    const TaPoint at = GetOwner().GetCellPosition();
    const CCell* cell = CellAt(GetOwner().GetMap(), at);
    IGameObj* lying = cell == nullptr ? nullptr : cell->GetOccupant(eGameObjType::Item);
    CItem* itemObject = AsItemObject(lying);
    IItemImpl* item = itemObject == nullptr ? nullptr : itemObject->Content();
    if (item == nullptr) {
        return false;
    }
    // Tested before the category, so an item that hides an enemy reveals it even if it is a drug
    // or a card.
    if (item->HasHiddenEnemy()) {
        RevealHiddenEnemy(commands, *item, at, 0);
    } else if (item->Category() == eItemCategory::Drug || item->Category() == eItemCategory::Card) {
        Say(commands, true, Line(kInvokedLine, itemObject->GetDisplayName()));
        if (item->Category() == eItemCategory::Drug) {
            GetLandformOutside().ThrownHit(commands, *item, Player(), *actor);
        } else {
            GetLandformOutside().UseCard(commands, *item, *actor);
        }
    } else {
        // Other items set nothing off, and both the item and the tag stay where they are.
        return false;
    }
    if (IsSeen(*actor)) {
        commands.Append(new CCmdIdleAnim(actor, 0, true));
        SendMessageNow(Player(), MessageInterrupt);
    }
    DestroyItemLater(commands, *lying, 0);
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CItemDropTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor == nullptr || actor->GetStatus().category == eActorCategory::Friend) {
        return false;
    }
    PushTargetEffect(commands, actor, 0, false);
    // A player loses items from the bag; others make the one drop they are allowed. The tag is
    // used up even if nothing falls.
    if (actor->GetStatus().category == eActorCategory::Player) {
        ScatterBag(commands, *actor);
    } else {
        DropOne(commands, *actor);
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

void CItemDropTagImpl::ScatterBag(CCommandController& commands, CActor& player) {
    std::vector<IItemImpl*> items;
    CDungeonMap* map = GetOwner().GetMap();
    if (map == nullptr || !player.CollectInventoryByCategory(items, kScatteredCategories)) {
        return;
    }
    if (IsSeen(player)) {
        commands.Append(new CCmdIdleAnim(&player, 0, true));
    }
    // Walks the collected list and not the bag itself, so removing items does not disturb the
    // loop. Each item gets its own random cell and leaves the bag once that cell is known.
    for (IItemImpl* item : items) {
        // A floor without rooms keeps the item in the bag.
        const std::optional<TaPoint> cell = RandomRoomCellFor(*map, item);
        if (!cell) {
            continue;
        }
        player.Inventory().Remove(item);
        DropLater(commands, *cell, item);
    }
    Say(commands, true, Line(kScatteredLine, player.GetDisplayName()));
}

void CItemDropTagImpl::DropOne(CCommandController& commands, CActor& actor) {
    IItemImpl* item = TakeDropItem(actor);
    if (item == nullptr) {
        return;
    }
    if (IsSeen(actor)) {
        commands.Append(new CCmdIdleAnim(&actor, 0, true));
    }
    Say(commands, true, Line(kDroppedLine, actor.GetDisplayName(), item->BuildDisplayName()));
    // The cell is read now, so the item falls where the actor stood when it stepped on the tag,
    // even if it has moved by then.
    DropLater(commands, actor.GetCellPosition(), item);
}

// Plays its effect on the actor and is used up, with no change to the actor's status here.
bool CWhiteTagImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    if (AsActor(who) == nullptr) {
        return false;
    }
    PushTargetEffect(commands, who, 0, false);
    if (IsSeen(*who)) {
        commands.Append(new CCmdIdleAnim(who, 0, true));
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

void CSanctuaryTagImpl::SetupAppearance() {
    // The base call comes first, as it sizes the tag and builds its item; this class adds the
    // lifetime.
    CLandTagImpl::SetupAppearance();
    turns_ = static_cast<std::int16_t>(GetActorWorld().GetRandom().NextInt(6, 10));
}

void CSanctuaryTagImpl::Serialize(Serializer& out) const {
    // One byte, one byte and two bytes: the four that Deserialize asks for before it touches a
    // field.
    out.WriteU8(barrier_ ? 1 : 0);
    out.WriteU8(active_ ? 1 : 0);
    out.WriteU16(static_cast<std::uint16_t>(turns_));
}

bool CSanctuaryTagImpl::Deserialize(Deserializer& in) {
    if (in.Remaining() < 4) {
        return false;
    }
    barrier_ = in.ReadU8() != 0;
    active_ = in.ReadU8() != 0;
    turns_ = static_cast<std::int16_t>(in.ReadU16());
    return true;
}

// Switched on, it spreads to 330, three times the plain size each way, marks the cells around with
// wind and blows whoever stands there away from its own cell. Switched off, it shrinks to 110,
// marks its own cell and blows the actor there away from the user, which therefore needs a user.
// Both ways the tag stays until its rounds run out.
void CSanctuaryTagImpl::SetActive(IGameObj* user, bool on) {
    active_ = on;
    const CDungeonMap* map = GetOwner().GetMap();
    const TaPoint at = GetOwner().GetCellPosition();
    std::vector<IGameObj*> blown;
    if (on) {
        barrier_ = true;
        SizeGround(GetOwner(), 330);
        ForEachNeighbour(at, [&](TaPoint near) {
            MarkWind(CellAt(map, near), true);
            if (IGameObj* actor = ActorOn(near)) {
                blown.push_back(actor);
            }
        });
        if (!blown.empty()) {
            GetLandformOutside().PushBlowAway(user, blown, at);
        }
        return;
    }
    barrier_ = false;
    SizeGround(GetOwner(), 110);
    MarkWind(CellAt(map, at), true);
    if (IGameObj* actor = ActorOn(at); actor != nullptr && user != nullptr) {
        GetLandformOutside().PushBlowAway(user, {actor}, user->GetCellPosition());
    }
}

bool CSanctuaryTagImpl::OnTurnPassed(CCommandController& commands, IGameObj*) {
    // With 6 rounds, five calls count down to 1 and the sixth queues End. The counter is left at
    // 1, because End takes 0 for already ended.
    if (turns_ > 1) {
        --turns_;
        return false;
    }
    commands.Append(
        new CCmdCallFunction(RunnableMethod<CSanctuaryTagImpl>::Create(this, &CSanctuaryTagImpl::End), 0));
    return true;
}

void CSanctuaryTagImpl::End() {
    // End sets the counter to 0 when it is done, so a second queued call stops here and does not
    // remove the tag twice.
    if (turns_ <= 0) {
        return;
    }
    CDungeonMap* map = GetOwner().GetMap();
    const TaPoint at = GetOwner().GetCellPosition();
    MarkWind(CellAt(map, at), false);
    // The cells around were marked by switching on, so they are cleared just in that state; the
    // tag's own cell is cleared either way.
    if (active_) {
        ForEachNeighbour(at, [&](TaPoint near) { MarkWind(CellAt(map, near), false); });
    }
    if (map != nullptr) {
        map->InactivateObject(GetOwner());
        if (CGameObjManager* objects = map->GetServices().objects) {
            objects->RemoveObject(&GetOwner());
        }
    }
    turns_ = 0;
}

void CLandTrapImpl::SetupAppearance() {
    SizeGround(GetOwner(), 110);
}

bool CLandTrapImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* enemy = AsActor(who);
    // Bosses, players and friends walk over the trap unharmed; it takes the Enemy category alone.
    if (enemy == nullptr || enemy->GetStatus().category != eActorCategory::Enemy) {
        return false;
    }
    const TaPoint at = GetOwner().GetCellPosition();
    const CCell* cell = CellAt(GetOwner().GetMap(), at);
    IGameObj* bait = cell == nullptr ? nullptr : cell->GetOccupant(eGameObjType::Item);
    const CItem* itemObject = AsItemObject(bait);
    const IItemImpl* food = itemObject == nullptr ? nullptr : itemObject->Content();
    // The trap needs bait: food lying on the same cell and not for sale. Without it the trap stays
    // set.
    if (food == nullptr || food->Category() != eItemCategory::Food || food->IsForSale()) {
        return false;
    }
    // The enemy is not struck: its death is entered with the turn order, the player being named as
    // killer.
    DeadInfo death;
    death.victim = enemy;
    death.killer = Player();
    death.visible = IsSeen(*enemy) ? 1 : 0;
    death.attackKind = kBaitHitKind;
    death.attackId = kAttackId;
    death.flags = 1;
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
    RemoveLater(commands, GetOwner(), 0);
    // The map cannot be null here, because the bait was found through it. The bait goes at once,
    // while the trap's removal is queued.
    GetOwner().GetMap()->DestroyItemObject(*bait);
    return true;
}
