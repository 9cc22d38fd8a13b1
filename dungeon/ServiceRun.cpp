/*
 * Passes the service screens' needs straight to the game services and the shared storage manager,
 * which must exist before GetStorage is called.
 */
#include "dungeon/ServiceRun.h"

#include <string>

#include "dungeon/GameServices.h"
#include "item/model/ItemManagers.h"
#include "text/LogWindow.h"

GameData& VisitServiceRun::GetProgress() {
    return game_.GetProgress();
}

StorageItemManager& VisitServiceRun::GetStorage() {
    return *GetStorageItemManager();
}

void VisitServiceRun::AddLog(std::string_view line) {
    game_.GetMessageLog().AddMessage(std::string(line));
}

std::uint32_t VisitServiceRun::NextRandom() {
    return game_.GetRandom().Next();
}
