// An actor's record in the suspend save: the base record, the status block, the bag, the serial ids
// of the equipment, the behaviour object, the conditions and, for the player, two bytes of its
// controller.

#include "actor/Actor.h"
#include "actor/ActorSides.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr std::int32_t kEmptySlot = -1;

}  // namespace

void CActor::Serialize(Serializer& out) const {
    IGameObj::Serialize(out);
    status_.Serialize(out);
    bag_.Save(out);
    for (const IItemImpl* item : equipment_) {
        WriteI32(out, item != nullptr ? item->SerialId() : kEmptySlot);
    }
    if (behavior_ != nullptr) {
        behavior_->Serialize(out);
    }
    conditions_.Serialize(out);
    if (status_.category == 0) {
        out.WriteU8(controller_ != nullptr ? controller_->hungerCounter : 0);
        out.WriteU8(controller_ != nullptr ? controller_->hungerWarning : 0);
    }
}

bool CActor::LoadEquipment(Deserializer& in) {
    if (in.Remaining() < 12) {
        return false;
    }
    std::int32_t ids[3];
    for (std::int32_t& id : ids) {
        id = ReadI32(in);
    }
    Unequip(SlotAmulet, false);
    // The slots alone say what is worn: a saved mark on a piece they do not name would make the item
    // model take off the wrong piece later.
    for (IItemImpl* item : bag_.Items()) {
        if (item->Category() <= eItemCategory::Amulet) {
            item->ClearFlags(ItemFlag::Equipped);
        }
    }
    const CDungeonItemManager* items = GetDungeonItemManager();
    const auto find = [items](std::int32_t id) {
        return id == kEmptySlot || items == nullptr ? nullptr : items->FindBySerial(id);
    };
    // A missing item, one of another category or one outside this actor's bag leaves its slot empty.
    EquipWeapon(find(ids[0]), false);
    EquipShield(find(ids[1]), false);
    EquipAmulet(find(ids[2]), false);
    return true;
}

bool CActor::LoadPlayerBytes(Deserializer& in) {
    if (status_.category != 0) {
        return true;
    }
    if (in.Remaining() < 2) {
        return false;
    }
    const std::uint8_t counter = in.ReadU8();
    const std::uint8_t warning = in.ReadU8();
    if (counter > kMaxHungerCounter || warning > kMaxHungerWarning) {
        return false;
    }
    if (controller_ != nullptr) {
        controller_->hungerCounter = counter;
        controller_->hungerWarning = warning;
    }
    return true;
}

bool CActor::Deserialize(Deserializer& in) {
    if (!IGameObj::Deserialize(in) || !status_.Deserialize(in)) {
        return false;
    }
    // The category read may not be the one the sides were indexed with.
    ActorSides::NoteSideChanged();
    if (!bag_.Load(in) || !LoadEquipment(in)) {
        return false;
    }
    if (behavior_ == nullptr) {
        behavior_ = CreateActorBehavior(*this);
    }
    if (!behavior_->Deserialize(in) || !conditions_.Deserialize(in) || !LoadPlayerBytes(in)) {
        return false;
    }
    if (clips_.empty()) {
        LoadDefaultClips();
    }
    RecalcStats();
    currentClip_ = nullptr;
    RestartStoredClip();
    return true;
}
