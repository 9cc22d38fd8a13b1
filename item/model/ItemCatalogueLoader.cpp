/*
 * Fills the catalogue by running the package's ten chunks in category order, each leaving its
 * table in the Lua global Desc for ReadItemDescTable.
 */
#include "item/model/ItemCatalogueLoader.h"

#include "item/model/ItemCatalogue.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kDescChunks = eItemCategory::Trap;  // Weapon .. Other

// A chunk that sets no "Desc" must not leave the previous category's table behind.
void ClearDesc(lua_State* L) {
    lua_pushstring(L, "Desc");
    lua_pushnil(L);
    // A raw write, so a metamethod on the globals table can't intercept it.
    lua_rawset(L, LUA_GLOBALSINDEX);
}

}  // namespace

bool LoadItemCatalogue(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts) {
    Talos::FileArchiver::TaArchiveManager package;
    if (scripts.GetState() == nullptr || !OpenScriptPackage(package, kItemDescPackageName, parent)) {
        return false;
    }
    for (int category = 0; category < kDescChunks; ++category) {
        ClearDesc(scripts.GetState());
        // The chunk's index is the category number. Tables installed before a failure stay in
        // place.
        if (!RunScriptPackageEntry(scripts, package, static_cast<std::uint32_t>(category)) ||
            !ReadItemDescTable(category, scripts.GetState())) {
            return false;
        }
    }
    return true;
}
