/*
 * Shows an actor's departure over a one-use staircase and then takes the staircase away. Push
 * queues an action bound to this object, and the queue calls BuildCommands at once to fill its
 * list with smoke, sound and a deferred call. The staircase itself goes only when that call is
 * played. This object must outlive the action, which holds a reference to it.
 */
#include "rules/action/OneUseStairDeparture.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "rules/action/ActionManager.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr float kSmokeScale = 1.5f;
constexpr float kSmokeX = 50;
constexpr float kSmokeY = 25;
constexpr int kDepartureSound = 21;

// Takes the one-use staircase under the actor off the map; any other item stays.
void RemoveOneUseStaircase(IGameObj* who) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // The cell is looked up when the call runs, so it is the one the actor stands on then.
    const TaPoint at = who->GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    auto* item = cell != nullptr ? dynamic_cast<CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
    const IItemImpl* content = item != nullptr ? item->Content() : nullptr;
    // The kind is compared with a stair type only once the category is known to be a stair.
    // Content that is not null also implies a map, so the removal needs no check of its own.
    if (content != nullptr && content->Category() == eItemCategory::Stair &&
        content->Kind() == eStairType::Fake) {
        map->RemoveObject(*item);
    }
}

}  // namespace

void OneUseStairDeparture::Push(CActor& who) {
    if (queue_ != nullptr) {
        queue_->Push(new CCmdAction<OneUseStairDeparture>(&who, *this, &OneUseStairDeparture::BuildCommands));
    }
}

bool OneUseStairDeparture::BuildCommands(CCommandController& commands, IGameObj* who) {
    if (who == nullptr) {
        return false;
    }
    // Without an effect object only the smoke is left out; the sound and the removal still follow.
    if (IGameObj* smoke =
            CreateEffectOn(*who, eEffectType::Effect_LvUpSmoke, kSmokeScale, kSmokeX, kSmokeY)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, 0));
    }
    commands.Append(new CCmdPlaySE(kDepartureSound, 0));
    // The call is given the smoke's duration as its time and holds a plain pointer to the actor.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&RemoveOneUseStaircase, who),
                                         CEffect::GetDuration(eEffectType::Effect_LvUpSmoke)));
    return true;
}
