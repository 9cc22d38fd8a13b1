// The pictures an actor holds for what it wears: the weapon stage's sprite and swing effect and the
// shield stage's sprite, taken when a piece goes on and given back when it comes off.

#include <utility>

#include "actor/Actor.h"
#include "actor/draw/ActorPictures.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemCatalogue.h"
#include "script/enums/ItemEnums.h"

namespace {

const WeaponRankDesc* StageOf(const WeaponDesc* desc, int stage) {
    if (desc == nullptr || stage < 0 || stage >= static_cast<int>(desc->ranks.size())) {
        return nullptr;
    }
    return &desc->ranks[static_cast<std::size_t>(stage)];
}

const WeaponRankDesc* StageOf(const IItemImpl* item) {
    const auto* piece = dynamic_cast<const CEquipmentImpl*>(item);
    if (piece == nullptr) {
        return nullptr;
    }
    const bool shield = piece->Category() == eItemCategory::Shield;
    return StageOf(shield ? GetShieldDesc(piece->Kind()) : GetWeaponDesc(piece->Kind()), piece->Rank());
}

}  // namespace

const WeaponRankDesc* CActor::ShownWeaponStage() const {
    const IItemImpl* weapon = equipment_[SlotWeapon];
    return weapon != nullptr ? StageOf(weapon)
                             : StageOf(GetWeaponDesc(shownWeapon_.kind), shownWeapon_.stage);
}

const WeaponRankDesc* CActor::WornShieldStage() const {
    return StageOf(equipment_[SlotShield]);
}

void CActor::ShowWeaponStage(ShownWeapon weapon) {
    shownWeapon_ = weapon;
    RefreshWornPictures();
}

void CActor::RefreshWornPictures() {
    const WeaponRankDesc* weapon = ShownWeaponStage();
    const WeaponRankDesc* shield = WornShieldStage();
    WornPictures wanted;
    wanted.weapon = weapon != nullptr ? weapon->spriteId : -1;
    wanted.swing = weapon != nullptr && weapon->swingLook.first >= 0 ? weapon->swingLook.first : -1;
    wanted.shield = shield != nullptr ? shield->spriteId : -1;
    wanted.from = &GetActorPictures();
    // Hold the new ones before letting go of the old, so that a picture kept does not reload.
    wanted.Hold();
    worn_.LetGo();
    worn_ = wanted;
}

void CActor::WornPictures::ForEach(void (IActorPictures::*call)(eWornPicture, int)) const {
    const std::pair<eWornPicture, int> held[] = {
        {eWornPicture::Weapon, weapon}, {eWornPicture::SwingEffect, swing}, {eWornPicture::Shield, shield}};
    for (const auto& [picture, id] : held) {
        if (id >= 0) {
            (from->*call)(picture, id);
        }
    }
}

void CActor::WornPictures::Hold() const {
    ForEach(&IActorPictures::Hold);
}

void CActor::WornPictures::LetGo() const {
    // Pictures held from pictures since uninstalled went with them.
    if (from == &GetActorPictures()) {
        ForEach(&IActorPictures::LetGo);
    }
}
