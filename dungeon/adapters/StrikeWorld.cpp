/*
 * Answers a weapon strike's questions from the catalogue, the landforms and the route, and carries
 * out its results on the floor. Questions about a feature go through its landform implementation,
 * while refusal and reaction call the landform itself. Walls are changed through the attached
 * alterations and stay whole without them; drops and knock-backs become actions in the visit's
 * queue.
 */
#include "dungeon/adapters/StrikeWorld.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/population/FloorAlterations.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemCatalogue.h"
#include "landform/LandformImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "script/enums/MapEnums.h"

namespace {

// Null for an object that is no landform as well as for a landform without an implementation, so
// the four questions built on this answer no in both cases.
const ILandformImpl* ImplOf(const IGameObj& feature) {
    const CLandform* landform = AsLandform(&feature);
    return landform != nullptr ? landform->GetImpl() : nullptr;
}

}  // namespace

std::optional<WeaponStrikeLook> VisitStrikeWorld::GetWeaponLook(const CActor& player) const {
    const auto* weapon = dynamic_cast<const CEquipmentImpl*>(player.GetEquipment(SlotWeapon));
    const WeaponDesc* desc = weapon != nullptr ? GetWeaponDesc(weapon->Kind()) : nullptr;
    // The rank is a direct index into the weapon's stages: with three stages, 0 to 2 give a look,
    // while -1 and 3 give none.
    if (desc == nullptr || weapon->Rank() < 0 || weapon->Rank() >= static_cast<int>(desc->ranks.size())) {
        return std::nullopt;
    }
    const WeaponRankDesc* stage = &desc->ranks[static_cast<std::size_t>(weapon->Rank())];
    WeaponStrikeLook look;
    look.impactEffect = stage->strikeLook.first;
    // Keeps the low 24 bits and drops the top byte: 0xFF102030 becomes 0x102030.
    look.impactFlags = stage->strikeLook.colour & 0xFFFFFFu;
    look.impactSound = stage->strikeLook.third;
    look.swingSound = stage->swingLook.third;
    look.swingKind = stage->weaponFlags;
    return look;
}

bool VisitStrikeWorld::IsStruckFeature(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl != nullptr && impl->IsStrikeTarget();
}

bool VisitStrikeWorld::CanBeSearched(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl != nullptr && impl->CanBeSearched();
}

bool VisitStrikeWorld::LetsStrikesPass(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl != nullptr && impl->LetsProjectilesPass();
}

bool VisitStrikeWorld::ClaimsAttackButton(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl != nullptr && impl->IsPlayerAttackTarget();
}

bool VisitStrikeWorld::RefusesHit(IGameObj& feature, CActor& user) {
    CLandform* landform = AsLandform(&feature);
    // Asking is not free of effects: this runs the feature's OnSearched with the user, and its
    // result decides whether the hit is refused. Call it once per hit.
    return landform != nullptr && landform->OnSearched(&user);
}

void VisitStrikeWorld::ReactToStrike(IGameObj& feature, CActor& user) {
    if (CLandform* landform = AsLandform(&feature)) {
        landform->OnCut(&user);
    }
}

bool VisitStrikeWorld::AllowsHandDigging() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->handDigging;
}

bool VisitStrikeWorld::BreakWall(CDungeonMap& map, TaPoint cell) {
    const CCell* wall = map.GetCell(cell.x, cell.y);
    if (alterations_ == nullptr || wall == nullptr || wall->GetKind() != eCellType::Wall) {
        return false;
    }
    alterations_->BreakWalls(cell, 0);
    // The cell is read again after the attempt, so the answer tells whether the wall is really
    // gone and not merely that breaking was tried.
    return map.GetCell(cell.x, cell.y)->GetKind() != eCellType::Wall;
}

void VisitStrikeWorld::BreakWallsBeside(int direction, TaPoint cell, int count) {
    if (alterations_ != nullptr) {
        alterations_->BreakWallsBeside(direction, cell, count);
    }
}

bool VisitStrikeWorld::DropItem(CActor& target) {
    IItemImpl* item = target.RollDrop();
    if (item == nullptr) {
        return false;
    }
    dungeon_.GetActions().PushParallel(new CDropItemAction(target.GetCellPosition(), item, 0));
    return true;
}

void VisitStrikeWorld::KnockBack(CActor& user, const std::vector<CActor*>& knocked) {
    const std::vector<IGameObj*> objects(knocked.begin(), knocked.end());
    auto* knockBack = new CBlowOutAction(&user, user.GetCellPosition(), objects, false);
    // Set before the push, so that the action enters the queue complete.
    knockBack->wallDamage = true;
    dungeon_.GetActions().Push(knockBack);
}
