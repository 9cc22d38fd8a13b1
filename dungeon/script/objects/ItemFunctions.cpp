// The Item table: floor items' category and kind, the catalogue's names, counts of tags, gap
// containers, money and power, state flags of carried items and found traps.

#include "dungeon/script/objects/ItemSupply.h"
#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "item/equipment/OtherItems.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemTextTable.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kMoneyKind = 1;
// The state bits a script may set: cursed, protected and frozen.
constexpr std::uint16_t kScriptFlags = ItemFlag::Cursed | ItemFlag::Protected | ItemFlag::Frozen;

int GetItemCategory(lua_State* L) {
    const IItemImpl* item = FloorItemArgument(L, 1);
    return item != nullptr ? PushObjectInteger(L, item->Category()) : PushNil(L);
}

int GetItemType(lua_State* L) {
    const IItemImpl* item = FloorItemArgument(L, 1);
    return item != nullptr ? PushObjectInteger(L, item->Kind()) : PushNil(L);
}

bool HasNamesForScripts(int category) {
    switch (category) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
        case eItemCategory::Newspaper:
            return false;
        default:
            return category >= 0 && category < eItemCategory::MaxItem;
    }
}

// Nil for weapons, shields and newspapers, and for a kind outside the catalogue.
int GetNameFrom(lua_State* L) {
    const int category = ObjectIntArgument(L, 1);
    const ItemText* text =
        HasNamesForScripts(category) ? GetItemText(category, ObjectIntArgument(L, 2), 0) : nullptr;
    if (text == nullptr || text->name == nullptr || text->name[0] == '\0') {
        return PushNil(L);
    }
    lua_pushstring(L, text->name);
    return 1;
}

// A money amount is held within what a save keeps (0 .. 999,999,999); a container's capacity by
// the container.
int SetUseCount(lua_State* L) {
    IItemImpl* item = FloorItemArgument(L, 1);
    const int n = ObjectIntArgument(L, 2);
    if (item == nullptr) {
        return 0;
    }
    if (auto* money = dynamic_cast<Money*>(item); money != nullptr && item->Kind() == kMoneyKind) {
        money->SetAmount(n);
        money->RefreshDisplayName();
    } else if (auto* power = dynamic_cast<CPowerImpl*>(item)) {
        power->SetAmount(n);
    } else if (auto* container = dynamic_cast<CSukimaImpl*>(item)) {
        container->SetCapacity(n);
    } else if (item->Category() == eItemCategory::Tag && GetTagCharges() != nullptr) {
        GetTagCharges()->SetCharges(*item, n);
    }
    return 0;
}

// The reference counts only while it names a live item of the dungeon: a stale, null or foreign
// one changes nothing. Bits are only ever set.
int SetItemFlags(lua_State* L) {
    const void* reference = lua_touserdata(L, 1);
    const CDungeonItemManager* manager = GetDungeonItemManager();
    if (reference == nullptr || manager == nullptr) {
        return 0;
    }
    for (const auto& item : manager->Items()) {
        if (static_cast<const void*>(item.get()) == reference) {
            item->SetFlags(static_cast<std::uint16_t>(ObjectIntArgument(L, 2)) & kScriptFlags);
            return 0;
        }
    }
    return 0;
}

int SetTrapDetect(lua_State* L) {
    if (auto* trap = dynamic_cast<CTrapImpl*>(FloorItemArgument(L, 1))) {
        trap->SetFound(ObjectFlagArgument(L, 2));
    }
    return 0;
}

}  // namespace

const luaL_Reg kItemFunctions[] = {
    {"get_item_category", GetItemCategory},
    {"get_item_type", GetItemType},
    {"get_name_from", GetNameFrom},
    {"set_use_count", SetUseCount},
    {"set_item_flags", SetItemFlags},
    {"set_trap_detect", SetTrapDetect},
    {nullptr, nullptr},
};
