#pragma once
// The cards that act on the whole floor: the floor revealed, every wall broken, the map forgotten,
// traps scattered.

#include "rules/items/card/CardImpl.h"

// Reveals the whole floor: every cell seen, no dimness, Amnesia lifted from the user; while the
// floor stays revealed nobody forgets it.
class BookOfLight final : public CCardImpl {
public:
    static void RevealFloor(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Breaks every wall of an ordinary floor: the magic circles (with one fake more) trade places, the
// floor becomes one room and is seen; actors that cannot walk on floor fall silent.
class WallOfGlass final : public CCardImpl {
public:
    static void BreakAllWalls(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// The user forgets the map, unless the floor is revealed or its shield records it; only the player
// character's forgetting shows on the map.
class MemoryFlash final : public CCardImpl {
public:
    static void ForgetMap(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Scatters 8 to 15 traps from the floor's trap list over free cells.
class TrapField final : public CCardImpl {
public:
    static void ScatterTraps();

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};
