/*
 * Freezes part of a player's bag, or applies the Slow and Freeze conditions to any other victim.
 * The items are chosen once, before the code splits by visibility, so both routes work on the same
 * kind of list. The seen route queues messages and effects to land when the scene closes and
 * returns true; the unseen route does everything at once, removes the trap immediately and returns
 * false. A change to the outcome has to be made in both.
 */
#include "rules/items/trap/FreezeTrap.h"

#include <algorithm>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

// Shared by the end of the scene and the effects, so items or conditions change as the picture
// goes away.
constexpr float kDelay = 1.6f;

std::string FrozenLine(IItemImpl& item) {
    return item.BuildDisplayName() + "は氷漬けになった！";
}

// A free function, so that the seen route can wrap it in a delayed command and the unseen route
// can call it directly.
void Freeze(IItemImpl* item) {
    item->SetFlags(ItemFlag::Frozen);
}

}  // namespace

std::vector<IItemImpl*> CFreezeTrap::PickItemsToFreeze(CActor& player) {
    std::vector<IItemImpl*> candidates;
    for (IItemImpl* item : player.Inventory().Items()) {
        if (!item->HasFlag(ItemFlag::Equipped) && !item->HasFlag(ItemFlag::Frozen)) {
            candidates.push_back(item);
        }
    }
    auto& random = GetActorWorld().GetRandom();
    ShuffleForward(std::span<IItemImpl*>(candidates), random);
    // The roll is capped by what is available: a roll of 3 with two candidates gives 2, and an
    // empty bag gives 0. Cutting the shuffled list to that length leaves a random choice without
    // duplicates.
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(random.NextInt(1, 3)), candidates.size());
    candidates.resize(count);
    return candidates;
}

bool CFreezeTrap::Fire(CCommandController& commands, CActor& victim) {
    const bool player = victim.GetStatus().category == eActorCategory::Player;
    const std::vector<IItemImpl*> items = player ? PickItemsToFreeze(victim) : std::vector<IItemImpl*>{};
    if (!TrapScene::IsSeen(victim)) {
        return FreezeUnseen(victim, items);
    }
    TrapScene scene(commands, victim);
    scene.Open();
    IGameObj* freeze = scene.Shown("Trap_VessaFreeze", 160, -170, 1, 0.3f, 1.35f);
    scene.Flicker(freeze, 0.55f, 0.85f, 0.1f, 5);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 0);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 1.2f);
    scene.Sound(eSEType::SE0123, 0);
    scene.Sound(eSEType::SE0123, 1.2f);
    const auto [iceX, iceY] = scene.InCell(50, 15);
    if (IGameObj* ice = scene.OneShot("ice", iceX, iceY, 2.0f, 0.8f)) {
        ice->SetMotionSpeed(0.7f);
    }
    scene.Sound(eSEType::SE0301, 0.8f);
    scene.Sound(eSEType::SE0343, 1.55f);
    scene.Close(kDelay);
    if (!player) {
        // Slow is applied before Freeze, each as its own damage call, in the same order as in
        // FreezeUnseen.
        for (const int condition : {eConditionType::Slow, eConditionType::Freeze}) {
            ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), condition, -1,
                                    kDelay, false, false);
        }
    } else if (items.empty()) {
        PushNothingMessage(commands, kDelay);
    } else {
        for (IItemImpl* item : items) {
            // The text is built now, before the item carries the Frozen flag, though it is shown
            // later. The flag is set by a separate command with the same delay.
            commands.Append(new CCmdLogMessage(FrozenLine(*item), kDelay, false));
            commands.Append(
                new CCmdCallFunction(RunnableFunctoin<IItemImpl*>::Create(&Freeze, item), kDelay));
        }
    }
    QueueRemoval(commands);
    return true;
}

// Counterpart of the seen route without a controller: lines are written and flags set before it
// returns, which is why it can use RemoveNow.
bool CFreezeTrap::FreezeUnseen(CActor& victim, const std::vector<IItemImpl*>& items) {
    if (victim.GetStatus().category != eActorCategory::Player) {
        for (const int condition : {eConditionType::Slow, eConditionType::Freeze}) {
            ApplyDamageAndLog(nullptr, &victim, kTrapHitKind, AttackId(), condition, -1, false);
        }
    } else if (items.empty()) {
        WriteLine("しかし何も起きなかった");
    } else {
        for (IItemImpl* item : items) {
            WriteLine(FrozenLine(*item));
            Freeze(item);
        }
    }
    RemoveNow();
    return false;
}
