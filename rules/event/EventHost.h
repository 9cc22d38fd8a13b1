#pragma once
// What map events reach of the dungeon run: the event objects of the run's kinds, its scripts and
// story player, its menus and message window, the event object's messages and motion, the floor's
// shop bill, sounds and keys, and the move to another dungeon. The run controller answers for the
// visit; tests answer with a double.

#include <memory>

#include "rules/event/StoryPlayer.h"

class IEventImpl;
class IGameObj;
class MenuManager;
class ScriptManager;
struct EventRecord;

class IEventHost {
public:
    virtual ~IEventHost() = default;
    // The event object of the record's kind (eEventType) for the object (see IEventImpl), running
    // on this host; null for a kind outside the run's table.
    virtual std::unique_ptr<IEventImpl> MakeEvent(const EventRecord& record, IGameObj* object) = 0;
    // The run's script manager; null when the run has none.
    virtual ScriptManager* GetScripts() = 0;
    // The run's story player; null when the run has none (a script event then shows nothing).
    virtual IStoryPlayer* GetStory() = 0;
    virtual MenuManager& GetMenus() = 0;
    // Posts the immediate interrupt message (kind 0) to the object; nothing for null.
    virtual void Interrupt(IGameObj* object) = 0;
    // Sets the object's standing motion for its facing; nothing for null.
    virtual void RefreshMotion(IGameObj* object) = 0;
    // Whether the object has a controller (only then can it open a menu).
    virtual bool HasController(const IGameObj* object) const = 0;
    // What the floor's shop is owed (debt and unpaid wares carried); 0 without a shop.
    virtual int GetUnpaidShopTotal() const = 0;
    virtual void PlaySe(int id) = 0;
    // Every button reads as up until none is held.
    virtual void IgnoreKeysUntilReleased() = 0;
    // Makes the dungeon the next visit's and asks the floor to end towards it (NextDungeon). A
    // dungeon index without a package changes nothing.
    virtual void MoveToDungeon(int dungeonIndex) = 0;
};
