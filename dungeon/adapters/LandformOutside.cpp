/*
 * Carries out what terrain features ask of the floor. Movements, drops, throws and revivals become
 * actions pushed on the dungeon's queue, while thrown drugs and used cards take effect directly
 * through the caller's command controller. Questions about shops and partners are answered from
 * the attached population, the route and the progress record, and come out false while no
 * population is attached.
 */
#include "dungeon/adapters/LandformOutside.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "rules/action/ActionManager.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/action/level/ReviveAction.h"
#include "rules/action/place/WarpAction.h"
#include "rules/character/Gelda.h"

void VisitLandformOutside::Push(CAction* action) {
    dungeon_.GetActions().Push(action);
}

void VisitLandformOutside::PushDrop(TaPoint cell, IItemImpl& item) {
    Push(new CDropItemAction(cell, &item, 0));
}

void VisitLandformOutside::PushThrow(IGameObj* thrower, IItemImpl& item, TaPoint from, int direction,
                                     int range) {
    // The flight starts at the given cell, which need not be the thrower's own.
    Push(new CThrowAction(AsActor(thrower), &item, from, direction, range));
}

void VisitLandformOutside::PushWarp(IGameObj& actor) {
    // An object that is no actor pushes nothing.
    if (CActor* warped = AsActor(&actor)) {
        Push(new CWarpAction(warped));
    }
}

void VisitLandformOutside::PushWarpTo(IGameObj& actor, TaPoint cell) {
    if (CActor* warped = AsActor(&actor)) {
        Push(new CWarpAction(warped, cell));
    }
}

void VisitLandformOutside::PushKnockBack(IGameObj* source, IGameObj& actor, int direction) {
    auto* blow = new CBlowOutAction(source, &actor, direction, false);
    // A flight stopped by a wall hurts too, not only one that runs into another object.
    blow->wallDamage = true;
    Push(blow);
}

bool VisitLandformOutside::FloorHasShop() const {
    return population_ != nullptr && population_->GetShop().HasRoom();
}

void VisitLandformOutside::PushRevive(IGameObj& partner, IGameObj& player, float delay) {
    CActor* revived = AsActor(&partner);
    // Only the partner has to be an actor; the player's cast result is passed on unchecked.
    if (revived == nullptr) {
        return;
    }
    auto* revive = new CReviveAction(revived, AsActor(&player), true, false);
    revive->SetStartDelay(delay);
    Push(revive);
}

bool VisitLandformOutside::MayCollectPartner(int actorType) const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    // The null tests come first because the later terms use both pointers. The route must allow
    // collecting, the type must be absent from the party, and the progress record must already
    // know it: a known partner who is walking with the party gives false.
    return population_ != nullptr && route != nullptr && route->collectPartner &&
           population_->GetParty().FindPartyMember(actorType) == nullptr &&
           game_.GetProgress().FindActorEntry(static_cast<std::int16_t>(actorType)) != nullptr;
}

void VisitLandformOutside::SpawnPartnerNpc(int actorType, TaPoint cell) {
    if (population_ != nullptr) {
        population_->SpawnPartnerNpc(actorType, cell);
    }
}

void VisitLandformOutside::CollectItemRows(int landformKind, ItemRowRefs& out) const {
    dungeon_.GetResources()->GetPackage().CollectLandformItemRows(landformKind, out);
}

void VisitLandformOutside::ThrownHit(CCommandController& commands, IItemImpl& drug, IGameObj* player,
                                     IGameObj& target) {
    // This wrapper lives only until the call returns, so the drug must not keep a reference to it.
    ControllerItemCommands effect(commands);
    drug.OnThrownHit(effect, AsActor(player), &target, 0);
}

void VisitLandformOutside::UseCard(CCommandController& commands, IItemImpl& card, IGameObj& user) {
    ControllerItemCommands effect(commands);
    card.Use(effect, AsActor(&user), nullptr, 0);
}

void VisitLandformOutside::PushBlowAway(IGameObj* source, const std::vector<IGameObj*>& actors,
                                        TaPoint centre) {
    // One action carries the whole group away from the centre, where PushKnockBack makes one for a
    // single actor and a direction.
    Push(new CBlowOutAction(source, centre, actors, true));
}

// The moment is left unnamed because a puddle's coming and going lead to the same update.
void VisitLandformOutside::ReactToPuddle(CActor& actor, PuddleMoment) {
    if (auto* gelda = dynamic_cast<Gelda*>(ActorImplOf(actor))) {
        Gelda::UpdateWaterBuffs(*gelda);
    }
}
