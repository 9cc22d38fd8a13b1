// The controller of each actor category.

#include <memory>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "rules/behavior/EnemyController.h"
#include "rules/behavior/FriendController.h"
#include "rules/behavior/NpcController.h"
#include "rules/behavior/PlayerController.h"

#include "script/enums/ActorEnums.h"

// The category alone picks the controller, so the status has to carry it before this call.
std::unique_ptr<IActorController> CreateActorController(CActor& actor) {
    switch (actor.GetStatus().category) {
        case eActorCategory::Player:
            return std::make_unique<CPlayerController>(actor);
        case eActorCategory::Friend:
            return std::make_unique<CFriendController>(actor);
        case eActorCategory::NonPlayer:
            return std::make_unique<CNpcController>(actor);
        // Bosses and any category without a case of its own end up here, so a new category
        // silently behaves as an enemy until it gets a case.
        default:
            return std::make_unique<CEnemyController>(actor);
    }
}
