/*
 * Carries out a head-butt that deals physical damage, throws the target along the user's facing
 * and shakes items out of its bag. Prepare must run first: it finds the landing cell and the actor
 * struck on the way. Execute then resolves the blow once and either queues it on the command
 * timeline or applies it at once. Both ways end in Land, which moves the victim and scatters the
 * items. Containers and powder marked in bursting_ go off in a later action, once they have
 * fallen.
 */
#include "rules/character/HeadButt.h"

#include <cmath>
#include <span>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/DimnessCommand.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/MapServices.h"
#include "map/Shuffle.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kFixedHit = 4;
constexpr int kButtClip = 8;
constexpr int kCrashPower = 10;
constexpr int kBlowSound = 18;
constexpr int kWhooshSound = 173;
constexpr int kDetonationId = 226;
constexpr float kPose = 0.26666668f;
constexpr float kImpact = 0.4666667f;
constexpr float kFlightStart = 0.5666667f;
// Seconds of flight per drawn unit.
constexpr float kFlightRate = 0.0002f;
constexpr int kLostResProtection = 50;
// The bag's categories 0 to 9 may fall out.
constexpr std::uint32_t kLooseCategories = 1023;
constexpr int kDropRadius = 3;
constexpr int kContainerBurstChance = 10;
constexpr int kPowderBurstChance = 20;

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool Chance(int percent) {
    // The roll runs from 0 to 99, so 10 percent means the rolls 0 to 9.
    return static_cast<int>(Random().Next() % 100) < percent;
}

Point2f CellPixel(const IGameObj& object, const CCell& cell) {
    const std::array<float, 2>& offset = object.GetDrawOffset();
    // A cell is 100 units wide: cell (3, 2) lies at (300, 200) before the object's draw offset is
    // added.
    return {static_cast<float>(cell.GetX() * 100) + offset[0],
            static_cast<float>(cell.GetY() * 100) + offset[1]};
}

TaPoint PointOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

int HitPointsOf(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    return actor != nullptr ? actor->GetStatus().hitPoints : 0;
}

bool IsPowder(const IItemImpl& item) {
    return item.Category() == eItemCategory::Drug && item.Kind() == eDrugType::DetonatingPowder;
}

bool MayBurst(const IItemImpl& item) {
    // Containers burst on 10 percent and detonating powder on 20; other items do not, and for them
    // no random number is drawn.
    if (item.Category() == eItemCategory::Sukima) {
        return Chance(kContainerBurstChance);
    }
    return IsPowder(item) && Chance(kPowderBurstChance);
}

// The candidate cells of the 7 × 7 square around the centre, row by row, inside the map.
std::vector<CCell*> DropSquare(CDungeonMap& map, TaPoint centre) {
    // Up to 49 cells, the centre among them; fewer at the edge of the map.
    std::vector<CCell*> cells;
    for (int dy = -kDropRadius; dy <= kDropRadius; ++dy) {
        for (int dx = -kDropRadius; dx <= kDropRadius; ++dx) {
            if (CCell* cell = map.GetCell(centre.x + dx, centre.y + dy)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

}  // namespace

HeadButt::HeadButt() {
    rangeType = RangeAdjacent;
    range = 1;
}

bool HeadButt::Prepare() {
    CActor* user = GetUser();
    // The turn must come before the flight is worked out, because the direction is read from the
    // user's facing below.
    FaceTarget(user, GetTarget());
    // Results of an earlier use are cleared first. A landing_ that stays null means no flight, and
    // Land then drops nothing either.
    landing_ = nullptr;
    struck_ = nullptr;
    bursting_.clear();
    CDungeonMap* map = GetMap();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr || map == nullptr) {
        return true;
    }
    // Either orb holds the target in place: it still takes the damage, but does not fly or lose
    // items.
    if (target->HasOrb(SlotShield, eOrbType::Heavy) || target->HasOrb(SlotAmulet, eOrbType::WeightUp)) {
        return true;
    }
    const TaPoint from = target->GetCellPosition();
    const CCell* cell = map->GetCell(from.x, from.y);
    if (cell == nullptr) {
        return true;
    }
    const int direction = user->GetStatus().facing & 7;
    // The cell advances one step at a time and stays on the last one that was open. If the very
    // first step is blocked, the target lands on its own cell, which still counts as a landing and
    // can cost it items.
    for (int step = 0; step < kMaxFlight; ++step) {
        const CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (StopsBefore(*target, *cell, next, direction)) {
            break;
        }
        cell = next;
    }
    landing_ = cell;
    return true;
}

bool HeadButt::StopsBefore(const CActor& target, const CCell& current, const CCell* next, int d) {
    if (next == nullptr) {
        return true;
    }
    // Tested before landforms and terrain, so an actor is struck even on ground the target could
    // not cross. This test also records struck_, which the later crash damage relies on.
    if (IGameObj* actor = next->GetOccupant(eGameObjType::Actor)) {
        struck_ = actor;
        return true;
    }
    const IMapLandforms* landforms = GetMap()->GetServices().landforms;
    if (const IGameObj* feature = next->GetOccupant(eGameObjType::Landform);
        feature != nullptr && landforms != nullptr && !landforms->LetsItemsPass(*feature)) {
        return true;
    }
    const auto passes = [&target](const CCell* cell) {
        // The target's own attribute flags decide which terrain it can fly over, so two targets
        // may fly different distances along the same line.
        return cell != nullptr && target.HasAttributeFlag(cell->GetTerrainClass());
    };
    if (!passes(next)) {
        return true;
    }
    // Odd directions are the diagonals, and these need both neighbouring directions open too, so
    // that nobody is thrown past a corner. Direction 1 checks 0 and 2; direction 7 checks 6 and 0.
    return (d & 1) != 0 && (!passes(current.GetNeighbour(static_cast<eDirectionType::Value>((d + 7) & 7))) ||
                            !passes(current.GetNeighbour(static_cast<eDirectionType::Value>((d + 1) & 7))));
}

bool HeadButt::IsShown() const {
    const CDungeonMap* map = GetMap();
    const IGameObj* user = GetUser();
    const IGameObj* target = GetTarget();
    if (map == nullptr || user == nullptr || target == nullptr) {
        return false;
    }
    if (map->IsVisible(*user, user->GetCellPosition()) || map->IsVisible(*user, target->GetCellPosition()) ||
        (struck_ != nullptr && map->IsVisible(*user, struck_->GetCellPosition()))) {
        return true;
    }
    if (landing_ == nullptr) {
        return false;
    }
    // Neither end may be in view while the middle of the flight is, so the path is walked again
    // from the target's cell. It ends at the landing cell, or after the start and kMaxFlight
    // further cells.
    const int d = GetUser()->GetStatus().facing & 7;
    TaPoint at = target->GetCellPosition();
    for (int step = 0; step <= kMaxFlight; ++step) {
        if (map->IsVisible(*user, at)) {
            return true;
        }
        if (at.x == landing_->GetX() && at.y == landing_->GetY()) {
            break;
        }
        at = {at.x + kDirectionDx[d], at.y + kDirectionDy[d]};
    }
    return false;
}

void HeadButt::Resolve(CActor& user) {
    PostMessage(Format("%sの頭突き攻撃！", NameOf(user)), false);
    IGameObj* target = GetTarget();
    const CActor* actor = AsActor(target);
    DamageContext context;
    context.attacker = &user;
    context.target = target;
    context.method = this;
    AttackInfo info;
    info.attacker = &user;
    info.target = target;
    info.hitKind = kFixedHit;
    info.damageKind = DamagePhysical;
    info.effectKind = EffectHitPoints;
    // Such a target, or one that is no actor, takes 0 damage, but the blow is still resolved.
    const bool untouchable = actor == nullptr || actor->HasCondition(eConditionType::Invincible) ||
                             actor->HasCondition(eConditionType::Sheltered);
    info.damage = untouchable ? 0 : CalcPhysicalDamage(context);
    first_ = DamageResult{};
    first_.attacker = &user;
    first_.target = target;
    first_.landed = 1;
    first_.attackId = static_cast<std::int16_t>(kKind);
    // The result goes in marked as landed, and the target may change it. Nothing is taken from its
    // hit points by this class yet; that is left to the shown or hidden path.
    target->ResolveAttack(info, first_);
    // The result may name another target than the one aimed at. Later steps use victim_, so
    // damage, flight and lost items all fall on the same actor.
    victim_ = first_.target != nullptr ? first_.target : target;
}

void HeadButt::Execute() {
    CActor* user = GetUser();
    if (user == nullptr || GetTarget() == nullptr) {
        return;
    }
    // Resolved before the choice between shown and hidden, so that both present the same outcome.
    Resolve(*user);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void HeadButt::ExecuteShown() {
    CActor* user = GetUser();
    CActor* victim = AsActor(victim_);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoR, 0);
    PushStopDashCall(GetTarget(), 0);
    PushAttackPose(user, true, kButtClip, -1, kPose);
    PushFaceCall(victim_, user, kImpact);
    PushDamageCall(victim_, first_, kImpact);
    // On a miss the presentation ends here, without flight, crash or lost items.
    if (first_.landed == 0 || victim == nullptr) {
        return;
    }
    CCommandController& commands = *GetCommands();
    PushDamageMessage(commands, first_, kImpact, false);
    // Shown for each blow that lands on an actor; it does not depend on a roll.
    if (IGameObj* critical = CreateEffectOn(*victim, eEffectType::Critical, 2.5f, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(critical, kImpact));
    }
    Append(
        new CCmdShakeCamera(GetCommandServices().camera, 80, 0.36f, Random().NextInt(4, 5), kImpact, false));
    Append(new CCmdPlaySE(kBlowSound, kImpact));
    Append(new CCmdPlaySE(kWhooshSound, 0.4166667f));
    Append(new CCmdPlaySE(kWhooshSound, 0.5166667f));
    PushDamageAnim(kImpact, victim);
    // The damage is queued for the impact and not yet taken off, so the death is foreseen: 12 hit
    // points less 12 lost leaves 0, which is below 1.
    const bool dies = victim->GetStatus().hitPoints - first_.hitPointsLost < 1;
    if (dies) {
        DeadInfo death;
        death.victim = victim;
        death.killer = user;
        death.visible = 1;
        death.attackKind = kFixedHit;
        death.attackId = static_cast<std::int16_t>(kKind);
        PushDeadInfoCall(death, kImpact);
    }
    // A negative delay leaves out the return to idle, so a dying victim does not stand up again.
    PresentFlight(*victim, dies ? -1.0f : 0.1f);
}

void HeadButt::PresentFlight(CActor& victim, float idleAfter) {
    float landed = kFlightStart;
    if (landing_ != nullptr) {
        const std::array<float, 2>& drawn = victim.GetPixelPosition();
        const Point2f from{drawn[0], drawn[1]};
        const Point2f to = CellPixel(victim, *landing_);
        // The flight time grows with the distance: 300 units take 0.06 seconds, so the landing
        // comes at about 0.627. Without a flight, what follows happens at kFlightStart.
        landed += kFlightRate * std::hypot(to[0] - from[0], to[1] - from[1]);
        Append(new CCmdMoveLocation(&victim, from, to, kFlightStart, landed, 0));
        // The sight follows the flight while the victim stays registered on its cell: the landing
        // moves it from its real cell, leaving no occupant behind.
        if (victim.GetStatus().category == eActorCategory::Player) {
            Append(new CCmdDimnessUpdate(&victim, victim.GetCellPosition(), PointOf(*landing_), kFlightStart,
                                         landed, false));
        }
    }
    if (idleAfter >= 0) {
        Append(new CCmdIdleAnim(&victim, landed + idleAfter, true));
    }
    if (struck_ != nullptr) {
        ApplyStrikeDamageWithCommands(*GetCommands(), GetUser(), struck_, kFixedHit, kKind, kCrashPower,
                                      landed);
    }
    // Crash and landing share one time, and the crash is queued first. The command holds pointers
    // to this method and to the victim, so both must still exist when it runs.
    Append(new CCmdCallFunction(RunnableMethod<HeadButt, CActor*>::Create(this, &HeadButt::Land, &victim),
                                landed));
}

void HeadButt::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* victim = AsActor(victim_);
    FaceTarget(victim_, user);
    ApplyResultToTarget(victim_, first_);
    if (first_.landed != 0) {
        LogDamageMessage(first_, false);
        // Here the loss has already been applied, so the hit points are read directly, unlike in
        // the shown path.
        if (HitPointsOf(victim_) == 0) {
            ReportDeath(victim_, user, kFixedHit, static_cast<short>(kKind));
        }
        if (struck_ != nullptr) {
            ApplyStrikeDamageAndLog(user, struck_, kFixedHit, kKind, kCrashPower);
        }
    }
    Land(victim);
}

void HeadButt::Land(CActor* victim) {
    if (victim == nullptr || landing_ == nullptr) {
        return;
    }
    // The move comes first, because DropItems spreads the items around the cell where the victim
    // then stands.
    TeleportActor(victim, PointOf(*landing_));
    // Each orb adds 50: one saves the bag on half of the rolls, and two make 100, which beats
    // every roll from 0 to 99.
    const int protection = kLostResProtection * victim->CountOrb(SlotAll, eOrbType::LostRes);
    if (protection > static_cast<int>(Random().Next() % 100)) {
        return;
    }
    DropItems(*victim);
}

void HeadButt::DropItems(CActor& victim) {
    CDungeonMap* map = GetMap();
    std::vector<IItemImpl*> items;
    victim.CollectInventoryByCategory(items, kLooseCategories);
    // Equipped items stay with the victim. If nothing else is left, no random numbers are drawn
    // for the drop.
    std::erase_if(items, [](const IItemImpl* item) { return item->HasFlag(ItemFlag::Equipped); });
    if (map == nullptr || items.empty()) {
        return;
    }
    const TaPoint at = victim.GetCellPosition();
    std::vector<CCell*> cells = DropSquare(*map, at);
    // Items and cells are shuffled apart, so that taking both lists from the front gives a random
    // choice of each.
    ShuffleForward(std::span<IItemImpl*>(items), Random());
    ShuffleForward(std::span<CCell*>(cells), Random());
    int count = Random().NextInt(1, 3);
    std::size_t next = 0;
    for (IItemImpl* item : items) {
        if (count-- <= 0) {
            break;
        }
        // The index moves forward only, so a cell that refused one item is not offered to the
        // next.
        while (next < cells.size() && !CCell::AcceptsItem(item, cells[next], *map)) {
            ++next;
        }
        const bool placed = next < cells.size();
        // With no cell left to take it, the item is dropped at the victim's own cell and cannot be
        // marked to burst.
        const TaPoint cell = placed ? PointOf(*cells[next]) : at;
        PushItemActionParallel(new CDropItemAction(cell, item, 0, &at));
        if (placed && MayBurst(*item)) {
            bursting_.push_back(item);
        }
    }
    if (!bursting_.empty()) {
        // Left to a queued action, since the items reach the floor through the drop actions pushed
        // above. The action keeps a reference to this method, which must outlive it.
        QueueBehaviorAction(new CCmdAction<HeadButt>(&victim, *this, &HeadButt::BurstDroppedItems));
    }
}

bool HeadButt::BurstDroppedItems(CCommandController& commands, IGameObj* /*who*/) {
    const CDungeonItemManager* manager = GetDungeonItemManager();
    std::vector<IItemImpl*> marked;
    // The marks are taken out before the first burst, so the member is empty while the bursts run
    // and a second call finds nothing to do.
    marked.swap(bursting_);
    for (IItemImpl* item : marked) {
        // An item may have left the floor (picked up, burnt, lost) since it fell.
        IGameObj* object = manager != nullptr && manager->Owns(*item) ? FloorObjectOf(*item) : nullptr;
        if (object != nullptr) {
            Burst(commands, *object);
        }
    }
    return true;
}

void HeadButt::Burst(CCommandController& commands, IGameObj& object) {
    auto* floorItem = dynamic_cast<CItem*>(&object);
    IItemImpl* item = floorItem != nullptr ? floorItem->Content() : nullptr;
    // Read before the object is touched, since the cell is still needed after the item has been
    // taken out of play.
    const TaPoint cell = object.GetCellPosition();
    if (auto* box = dynamic_cast<CSukimaImpl*>(item)) {
        // An exchange container skips its break effect, but its contents spill like those of the
        // others.
        if (box->Kind() != eSukimaType::ExchangeSukima) {
            ControllerItemCommands effect(commands);
            box->OnBreak(effect, AsActor(victim_), cell, 0);
        }
        SpillSukimaContents(commands, &object, cell, 0);
    } else if (item != nullptr && IsPowder(*item)) {
        // The powder leaves the map with its floor object before the blast, so that nothing lying
        // there still holds it when the blast burns what it finds.
        RemoveItemFromPlay(*item);
        CDungeonMap* map = GetMap();
        CCell* centre = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
        // The victim, not the user of the head-butt, is passed on as the actor of the blast, just
        // as for the breaking container.
        QueueBehaviorAction(
            new CDetonateAction(AsActor(victim_), centre, 1, kDetonationId, nullptr, nullptr));
    }
}
