#pragma once
// The events' host over the parts of a dungeon run: its event kinds, its menus and their screen
// (sounds, keys), its scripts, story player and delayed messages, the progress record and the
// floor-ending requests.
// What the actors and the shop answer comes through two seams of their own, until their owners
// answer them: without actors no object has a controller, without a shop nothing is owed.

#include <cstdint>
#include <functional>
#include <utility>

#include "rules/event/EventHost.h"

class DelayedMessageQueue;
class GameData;
class IMenuScreen;

// What events ask of the actors.
class IEventActors {
public:
    virtual ~IEventActors() = default;
    // Sets the actor's standing motion for its facing.
    virtual void RefreshMotion(IGameObj& object) = 0;
    virtual bool HasController(const IGameObj& object) const = 0;
};

struct RunEventParts {
    IMenuScreen& screen;
    MenuManager& menus;
    GameData& progress;
    // Raises eGameFlags requests of the run.
    std::function<void(std::uint32_t)> requestFlags;
    ScriptManager* scripts = nullptr;
    IStoryPlayer* story = nullptr;
    DelayedMessageQueue* messages = nullptr;
    IEventActors* actors = nullptr;
    // What the floor's shop is owed; none without it.
    std::function<int()> unpaidShopTotal;
};

class RunEventHost final : public IEventHost {
public:
    explicit RunEventHost(RunEventParts parts) : parts_(std::move(parts)) {}

    // The event object of the run's kinds (CreateEventImpl) on this host.
    std::unique_ptr<IEventImpl> MakeEvent(const EventRecord& record, IGameObj* object) override;
    ScriptManager* GetScripts() override { return parts_.scripts; }
    IStoryPlayer* GetStory() override { return parts_.story; }
    MenuManager& GetMenus() override { return parts_.menus; }
    void Interrupt(IGameObj* object) override;
    void RefreshMotion(IGameObj* object) override;
    bool HasController(const IGameObj* object) const override;
    int GetUnpaidShopTotal() const override;
    void PlaySe(int id) override;
    void IgnoreKeysUntilReleased() override;
    void MoveToDungeon(int dungeonIndex) override;

private:
    RunEventParts parts_;
};
