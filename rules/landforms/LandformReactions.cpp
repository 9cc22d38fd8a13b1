/*
 * Turns the common steps of a terrain reaction into commands or immediate changes. Lookups go
 * through the actor world's map, while a feature is removed through the map it stands on.
 * Immediate and deferred feature removal end in the same helper, which checks the state again when
 * it runs, so a delayed command copes with a feature that has left its map meanwhile.
 */
#include "rules/landforms/LandformReactions.h"

#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "script/enums/ActorEnums.h"
#include "text/RichTextMarkup.h"

namespace LandformReactions {

namespace {

// Formats in two passes: the first only measures, the second writes into a string of exactly that
// size. The arguments must match the format's placeholders in type and order, since snprintf
// cannot check them.
template <typename... Args>
std::string Formatted(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    // Covers both an empty result and a negative return for a formatting error.
    if (size <= 0) {
        return {};
    }
    // One extra character leaves room for the terminator snprintf writes; the resize then cuts it
    // off. A five-letter text gets a buffer of six and ends with size five.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

void RemoveFeature(CLandform* feature) {
    if (feature != nullptr && feature->GetMap() != nullptr) {
        feature->GetMap()->RemoveObject(*feature);
    }
}

void DestroyItemObject(IGameObj* item) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (item != nullptr && map != nullptr) {
        map->DestroyItemObject(*item);
    }
}

}  // namespace

CItem* AsItemObject(IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Item)
               ? static_cast<CItem*>(object)
               : nullptr;
}

// Gives null without a map, for a cell the map does not have, and for a cell with no actor on it.
CActor* ActorOn(TaPoint cell) {
    const CDungeonMap* map = GetActorWorld().GetMap();
    const CCell* at = map == nullptr ? nullptr : map->GetCell(cell.x, cell.y);
    return at == nullptr ? nullptr : AsActor(at->GetOccupant(eGameObjType::Actor));
}

bool IsPartyMember(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

std::string Line(const char* format, const std::string& name) {
    return Formatted(format, name.c_str());
}

std::string Line(const char* format, const std::string& first, const std::string& second) {
    return Formatted(format, first.c_str(), second.c_str());
}

std::string Line(const char* format, const std::string& name, int number) {
    return Formatted(format, name.c_str(), number);
}

// The delay counts only for a seen line. An unseen one is written straight away, so it can reach
// the log before lines still waiting in the queue.
void Say(CCommandController& commands, bool seen, const std::string& line, float delay) {
    if (seen) {
        commands.Append(new CCmdLogMessage(line, delay, false));
    } else {
        Log(line);
    }
}

void Log(const std::string& line) {
    PostMessage(line, false);
}

void PlaySound(CCommandController& commands, int sound, float delay) {
    commands.Append(new CCmdPlaySE(sound, delay));
}

void PlayEffectOver(CCommandController& commands, const IGameObj& object, int type, float scale, float lift,
                    int priority) {
    // Offsets are pixels within a 100-pixel cell, so a lift of 20 puts the effect at 50, 30. When
    // no effect can be made, no command is queued.
    if (IGameObj* effect = CreateEffectOn(object, type, scale, 50, 50 - lift)) {
        effect->SetPriority(static_cast<eGameObjPriority>(priority));
        commands.Append(new CCmdPlayOneShotEffect(effect, 0));
    }
}

void RemoveNow(CLandform& feature) {
    RemoveFeature(&feature);
}

// The command holds a plain pointer, so the feature object has to exist until the delay has run
// out.
void RemoveLater(CCommandController& commands, CLandform& feature, float delay) {
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CLandform*>::Create(&RemoveFeature, &feature), delay));
}

void DestroyItemLater(CCommandController& commands, IGameObj& item, float delay) {
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&DestroyItemObject, &item), delay));
}

void Drop(const CLandform& feature, IItemImpl& item) {
    GetLandformOutside().PushDrop(feature.GetCellPosition(), item);
}

IItemImpl* NewItem(int category, int kind) {
    CDungeonItemManager* items = GetDungeonItemManager();
    return items == nullptr ? nullptr : items->CreateItem(category, kind);
}

}  // namespace LandformReactions
