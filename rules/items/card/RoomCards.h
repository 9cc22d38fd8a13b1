#pragma once
// The cards that turn the user's room into a special room: a monster house, or a branch shop.
// Declared in a corridor, the card first warps the user into a room and transforms that room once
// the warp has been shown.

#include "rules/items/card/CardImpl.h"
#include "talos/Primitive/Point.h"

class CCommandController;

// What a room card does when its presentation ends or its queued action runs. It holds nothing of
// the card, which the use action removes before a queued transformation is presented.
class RoomTransformation {
public:
    using Change = void (*)(int room);

    static RoomTransformation& MonsterHouse();
    static RoomTransformation& Shop();

    // The room the user stands in now changes and is entered again; nothing in a corridor.
    void ApplyHere(CActor& user) const;
    // The queued action's operation: one deferred change at time 0.
    bool AppendChange(CCommandController& commands, IGameObj* who);
    // The warp into a room (to the cell, or one chosen when it runs), then the change, queued.
    void QueueAfterWarp(CActor& user, const TaPoint* cell);

private:
    explicit RoomTransformation(Change change) : change_(change) {}

    Change change_;
};

class DwellingDread final : public CCardImpl {
public:
    // The summoning sprites; answers the time at which they end.
    static float PlayPresentation(CCommandController& commands, const CActor& user, float t);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

class PedrinTheVendor final : public CCardImpl {
public:
    static float PlayPresentation(CCommandController& commands, const CActor& user, float t);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};
