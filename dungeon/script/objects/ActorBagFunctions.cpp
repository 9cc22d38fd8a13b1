// The Actor table's bag and equipment functions: counting, testing, making and removing carried
// items, and the worn weapon's and shield's kind, stage and level.

#include "actor/Actor.h"
#include "dungeon/script/objects/ItemSupply.h"
#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemManagers.h"
#include "script/LuaTable.h"
#include "script/enums/ItemEnums.h"

namespace {

bool IsCategory(int category) {
    return category >= 0 && category < eItemCategory::MaxItem;
}

// With a category, only the items of it (gap containers' contents counted).
int GetNumItems(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) {
        const CInventory& bag = actor.Inventory();
        if (lua_gettop(L) < 2) {
            return PushObjectInteger(L, static_cast<lua_Integer>(bag.Items().size()));
        }
        return PushObjectInteger(L, bag.CountItems(ObjectIntArgument(L, 2), -1));
    });
}

// A kind below 0 is any kind; the rank counts only when it is an integral number.
int HasItem(lua_State* L) {
    const CActor* actor = ActorArgument(L, 1);
    const int rank = IsLuaIntegral(L, 4) ? ObjectIntArgument(L, 4) : -1;
    return PushObjectBoolean(
        L, actor != nullptr &&
               actor->Inventory().HasItem(ObjectIntArgument(L, 2), ObjectIntArgument(L, 3), true, rank));
}

// A true fourth argument freezes the new item.
int AddItem(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const int category = ObjectIntArgument(L, 2);
        if (!IsCategory(category) || actor.Inventory().IsFull()) {
            return;
        }
        IItemImpl* item = actor.Inventory().AddNewItem(ObjectIntArgument(L, 3), category);
        if (item != nullptr && lua_gettop(L) >= 4 && ObjectFlagArgument(L, 4)) {
            item->SetFlags(ItemFlag::Frozen);
        }
    });
}

int Supply(lua_State* L, bool withOrbs) {
    return ChangeActor(L, [L, withOrbs](CActor& actor) {
        SupplyRequest request;
        request.category = ObjectIntArgument(L, 2);
        request.kind = ObjectIntArgument(L, 3);
        request.argumentCount = lua_gettop(L);
        for (std::size_t i = 0; i < request.extras.size(); ++i) {
            request.extras[i] = ObjectIntArgument(L, 4 + static_cast<int>(i));
        }
        request.withOrbs = withOrbs;
        Talos::Random::ITalosRandomGenerator* random = GetItemServices().random;
        if (IsCategory(request.category) && random != nullptr) {
            SupplyItem(actor, request, *random);
        }
    });
}

int SupplyItemFunction(lua_State* L) {
    return Supply(L, false);
}

int SupplyItemWithOrb(lua_State* L) {
    return Supply(L, true);
}

// An opaque reference to the bag's item at the 0-based index; the null reference outside the bag.
int GetItem(lua_State* L) {
    const CActor* actor = ActorArgument(L, 1);
    lua_pushlightuserdata(L, actor != nullptr ? actor->GetItemAt(ObjectIntArgument(L, 2)) : nullptr);
    return 1;
}

// The first item of the kind is taken off when worn (status recomputed), then deleted.
int RemoveItem(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const std::vector<IItemImpl*>& items = actor.Inventory().Items();
        const int category = ObjectIntArgument(L, 2);
        const int kind = ObjectIntArgument(L, 3);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!IsItemOf(*items[i], category, kind)) {
                continue;
            }
            for (int slot = SlotWeapon; slot <= SlotAmulet; ++slot) {
                if (actor.GetEquipment(slot) == items[i]) {
                    slot == SlotWeapon   ? actor.UnequipWeapon(true)
                    : slot == SlotShield ? actor.UnequipShield(true)
                                         : actor.UnequipAmulet(true);
                }
            }
            actor.Inventory().DeleteAt(static_cast<int>(i));
            return;
        }
    });
}

int ClearItems(lua_State* L) {
    return ChangeActor(L, [](CActor& actor) {
        actor.UnequipAll();
        actor.Inventory().Clear();
    });
}

// The worn weapon's or shield's number; −1 without one or for an id of no actor.
int WornNumber(lua_State* L, int slot, int (*read)(const CEquipmentImpl&)) {
    const CActor* actor = ActorArgument(L, 1);
    const auto* piece =
        actor != nullptr ? dynamic_cast<const CEquipmentImpl*>(actor->GetEquipment(slot)) : nullptr;
    return PushObjectInteger(L, piece != nullptr ? read(*piece) : -1);
}

int KindOf(const CEquipmentImpl& piece) {
    return piece.Kind();
}
int RankOf(const CEquipmentImpl& piece) {
    return piece.Rank();
}
int LevelOf(const CEquipmentImpl& piece) {
    return piece.Level();
}

int GetWeaponType(lua_State* L) {
    return WornNumber(L, SlotWeapon, KindOf);
}
int GetWeaponRank(lua_State* L) {
    return WornNumber(L, SlotWeapon, RankOf);
}
int GetWeaponRevision(lua_State* L) {
    return WornNumber(L, SlotWeapon, LevelOf);
}
int GetShieldType(lua_State* L) {
    return WornNumber(L, SlotShield, KindOf);
}
int GetShieldRank(lua_State* L) {
    return WornNumber(L, SlotShield, RankOf);
}
int GetShieldRevision(lua_State* L) {
    return WornNumber(L, SlotShield, LevelOf);
}

}  // namespace

const luaL_Reg kActorBagFunctions[] = {
    {"get_num_items", GetNumItems},
    {"has_item", HasItem},
    {"add_item", AddItem},
    {"supply_item", SupplyItemFunction},
    {"supply_item_with_orb", SupplyItemWithOrb},
    {"get_item", GetItem},
    {"remove_item", RemoveItem},
    {"clear_items", ClearItems},
    {"get_weapon_type", GetWeaponType},
    {"get_weapon_rank", GetWeaponRank},
    {"get_weapon_revision", GetWeaponRevision},
    {"get_shield_type", GetShieldType},
    {"get_shield_rank", GetShieldRank},
    {"get_shield_revision", GetShieldRevision},
    {nullptr, nullptr},
};
