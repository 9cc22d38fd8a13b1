#pragma once
// What the behaviour objects and controllers reach of the floor around them beside the actor world
// (which gives the map): the object manager whose actor list orders every decision, and the action
// queue that their steps and attacks go to. The dungeon run installs them for a floor; tests install
// their own.

class CAction;
class CActor;
class CAttackMethod;
class CCell;
class CGameObjManager;
class IEffectHost;
class IGameObj;
struct EventRecord;

#include <cstdint>
#include <string>

namespace Talos::InputSystem {
class TaVirtualKey;
}

// Makes the actions of a decision and pushes them onto the action queue.
class IBehaviorActions {
public:
    virtual ~IBehaviorActions() = default;
    // A step of the actor onto the neighbouring cell; true when it was queued.
    virtual bool PushMove(CActor& actor, CCell& cell) = 0;
    // An attack of the actor with one of its methods, on the target or on none; true when queued.
    virtual bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) = 0;
    // The player changes places with the actor beside it; false when nothing was queued.
    virtual bool PushSwap(CActor&, CActor&) { return false; }
    // The player talks to the actor, running the talk script; false when nothing was queued.
    virtual bool PushTalk(CActor&, CActor&, const std::string&) { return false; }
    // The player comes to the shopkeeper's counter; false when nothing was queued.
    virtual bool PushShop(CActor&, CActor&) { return false; }
    // The time limit's warning (level 0) or time-up (1) for the player.
    virtual bool PushCaution(CActor& player, int level) = 0;
    // Takes the action and queues it after the others; false, with the action deleted, when nothing
    // was queued.
    virtual bool PushAction(CAction* action) = 0;
    // Takes the action and runs it beside the queue's batch; the queue's order where no parallel
    // runner is installed.
    virtual bool PushParallelAction(CAction* action) { return PushAction(action); }
    // The event of the record, fired by the actor for the object it belongs to (the actor itself for a
    // cell's), with the partner the actor faces (may be null); false when nothing was queued.
    virtual bool PushEvent(CActor&, const EventRecord&, IGameObj*, IGameObj*) { return false; }
};

// The menus the player's controller opens and waits on.
class IPlayerMenus {
public:
    virtual ~IPlayerMenus() = default;
    // Opens the menu of the number (eMenuType); −1 closes every menu.
    virtual void Open(int menu) = 0;
    virtual bool IsOpen() const = 0;
    // Whether a menu that closed used the turn; the done flags are cleared.
    virtual bool TakeDone() = 0;
    // The on-screen log emptied, as the player's own opening of the main or the suspend menu does.
    virtual void ClearLog() = 0;
    // The inventory opened at the items underfoot (the player stepped onto a shop's ware).
    virtual void OpenInventoryAtFloor() = 0;
    // When the inventory asked to come back after its action, it opens again; else false.
    virtual bool ReopenInventory() = 0;
};

// The status panel and the face strip as the player's controller drives them.
class IPlayerPanel {
public:
    virtual ~IPlayerPanel() = default;
    // The danger arrows and the shot panel shown, red toward every hostile actor the player can see
    // coming (on entering turn-in-place).
    virtual void ScanSurroundings(const CActor& player) = 0;
    // The arrows, the shot panel and the danger directions hidden again.
    virtual void HideSurroundings() = 0;
    // The partners' recent damage forgotten (once the player's turn is decided).
    virtual void ResetPartyTimers() = 0;
    // The diagonal guide (the arrows of the four diagonals) while only diagonal steps are taken.
    virtual void ShowDiagonalGuide(bool shown) = 0;
    // The room-dash guide while the room-dash button is held or a dash goes on to the next turn.
    virtual void ShowRoomDashGuide(bool shown) = 0;
};

// What the player's controller reads of the dungeon run.
class IPlayerRun {
public:
    virtual ~IPlayerRun() = default;
    // The route's time limit in minutes; 0 for none.
    virtual int GetTimeLimitMinutes() const = 0;
    // The run's play time in seconds.
    virtual std::uint64_t GetPlayTimeSeconds() const = 0;
    // The route's share of the maximum hit points the player regains a round.
    virtual float GetHealingRatio() const = 0;
    // The time ran out: the party is thrown onward to the next floor, and the run counts it.
    virtual void ThrowToNextFloor() = 0;
    // The current floor's number (index + 1) is at least the route's floor count.
    virtual bool IsOnLastFloor() const = 0;
    // The foes the player and the partners have felled in this run.
    virtual std::uint32_t GetSideKillCount() const { return 0; }
};

// What entering and leaving the floor's special rooms sets off in the run: music, the shopkeeper's
// voices, the monster house's line. The controllers decide when (actor/behavior/RoomAnnouncements.h).
class IRoomStage {
public:
    virtual ~IRoomStage() = default;
    // A normal floor with no theft under way: only there do special rooms announce themselves.
    virtual bool AnnouncesRooms() const = 0;
    // The monster house announced, once a floor: its row's music becomes the floor's and starts,
    // and its line goes to the log. Nothing when the floor has no monster-house row.
    virtual void AnnounceMonsterHouse() = 0;
    // The player ran off with a shop's goods earlier in the run.
    virtual bool WasThief() const = 0;
    virtual void PlayShopVoice(int voice) = 0;
    virtual void PlayMusic(int id) = 0;
    // The floor's own music again.
    virtual void RestoreFloorMusic() = 0;
    // The floor's music now (eBGMType); −1 where the run does not tell.
    virtual int GetFloorMusic() const { return -1; }
    // The music becomes the floor's own and plays.
    virtual void ChangeFloorMusic(int /*id*/) {}
    // The shop's theft check as the player leaves it; true when the player is stealing.
    virtual bool CheckShoplifting() = 0;
};

struct BehaviorServices {
    const CGameObjManager* objects = nullptr;
    IBehaviorActions* actions = nullptr;
    // The player's buttons, the IDashSkewSwap setting, the menus, the run and the status panel.
    Talos::InputSystem::TaVirtualKey* keys = nullptr;
    bool dashSkewSwap = false;
    IPlayerMenus* menus = nullptr;
    IPlayerRun* run = nullptr;
    IPlayerPanel* panel = nullptr;
    IRoomStage* rooms = nullptr;
    // The host of the effects a character owns rather than the floor (auras): it holds their
    // pictures and takes nothing off the map.
    IEffectHost* ownedEffects = nullptr;
};

// The installed services; all null until a floor installs them.
const BehaviorServices& GetBehaviorServices();
// Takes the action and queues it after the others through the installed actions; false, with the
// action deleted, when none are installed or nothing was queued.
bool QueueBehaviorAction(CAction* action);

// Installs services for its lifetime and restores the previous ones after.
class ScopedBehaviorServices {
public:
    explicit ScopedBehaviorServices(const BehaviorServices& services);
    ScopedBehaviorServices(const ScopedBehaviorServices&) = delete;
    ScopedBehaviorServices& operator=(const ScopedBehaviorServices&) = delete;
    ~ScopedBehaviorServices();

private:
    BehaviorServices previous_;
};
