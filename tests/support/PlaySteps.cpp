#include "support/PlaySteps.h"

#include <vector>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "support/PlayDriver.h"
#include "ui/flow/ResultSummaryMenu.h"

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

int ResultScreenStep(CGameManager& game) {
    const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetMenu(CResultSummaryMenu::kType);
    const auto* screen = dynamic_cast<const CResultSummaryMenu*>(menu);
    return screen != nullptr && screen->IsActive() ? screen->GetStep() : -1;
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
