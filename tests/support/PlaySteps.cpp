#include "support/PlaySteps.h"

#include <vector>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/PlayDriver.h"

bool RunUntil(PlayDriver& driver, const std::function<bool(CGameManager&)>& check, std::uint32_t frames) {
    const std::uint32_t until = driver.FramesRun() + frames;
    while (driver.FramesRun() < until) {
        if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
            return false;
        }
        bool held = false;
        driver.OnGameThread([&](CGameManager& game) { held = game.GetDungeon() != nullptr && check(game); });
        if (held) {
            return true;
        }
    }
    return false;
}

namespace {

// Whether the visit plays a floor of the dungeon.
std::function<bool(CGameManager&)> PlaysFloorOf(int dungeonIndex) {
    return [dungeonIndex](CGameManager& game) {
        const CDungeon& dungeon = *game.GetDungeon();
        return dungeon.GetRecord().dungeon_index == dungeonIndex && dungeon.GetPhase() == CDungeon::kFloorPlay;
    };
}

}  // namespace

bool EnterFirstDungeon(PlayDriver& driver) {
    constexpr int kBase = 0;
    constexpr int kFirstDungeon = 2;
    if (!driver.Boot() || !RunUntil(driver, PlaysFloorOf(kBase), 600)) {
        return false;
    }
    driver.OnGameThread([](CGameManager& game) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
    });
    return RunUntil(driver, PlaysFloorOf(kFirstDungeon), 600);
}

void ClearFloorTraps(CGameManager& game) {
    std::vector<IItemImpl*> traps;
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item)) {
        IItemImpl* content = static_cast<CItem*>(object)->Content();
        if (content != nullptr && content->Category() == eItemCategory::Trap) {
            traps.push_back(content);
        }
    }
    for (IItemImpl* trap : traps) {
        GetDungeonItemManager()->RemoveItem(trap, false);
    }
}
