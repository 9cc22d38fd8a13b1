// A level change of an actor with its message.

#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr const char* kPartyLevel = "%sはレベル%sになった！";
constexpr const char* kLevelUp = "%sはレベルが上がって%sになった！";
constexpr const char* kLevelDown = "%sはレベルが下がって%sになった！";

}  // namespace

void IActorController::ChangeLevel(CActor& owner, int steps) {
    // This is a reference to the live status, so the level read for the message below is already
    // the new one.
    const ActorStatus& status = owner.GetStatus();
    if (steps == 0 || status.category == eActorCategory::Boss) {
        return;
    }
    // The name is copied before the change because a new rank can bring a new name, and the second
    // message shows both.
    const std::string before = owner.GetDisplayName();
    // An actor at level 0 has no levels to move through, so the steps go to its rank.
    if (status.level != 0) {
        SetLevel(status.level + steps);
    } else {
        ResetStatus(status.rank + steps);
    }
    char line[512];
    if (owner.IsPlayerSide()) {
        const std::string level = owner.FormatColoredNumber(status.level);
        std::snprintf(line, sizeof line, kPartyLevel, owner.GetDisplayName(), level.c_str());
    } else {
        std::snprintf(line, sizeof line, steps > 0 ? kLevelUp : kLevelDown, before.c_str(),
                      owner.GetDisplayName());
    }
    GetActorWorld().WriteLog(line);
}
