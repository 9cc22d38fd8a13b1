#pragma once
// The command set that reaches the floor's objects by their ids: the global tables GameObj (21
// functions on any object: cell, placement, tint, visibility, clips), Actor (47 on actors: identity,
// race bits, facing, conditions, status values, dash, texture, bag and equipment) and Item (6 on
// floor items and the catalogue's names). Every function fails quietly: an id that names no object
// of the kind the function needs gives nil, −1, false or no effect, never another object's fields.

#include "script/ScriptCommand.h"

class CGameObjManager;

class GameObjCommand final : public ScriptCommandBase<GameObjCommand> {
public:
    static constexpr const char* kName = "GameObjCommand";

    // The manager outlives the command set.
    explicit GameObjCommand(CGameObjManager& objects) : objects_(objects) {}
    // Creates the global tables GameObj, Actor and Item, in that order. Always true.
    bool Register(lua_State* L) override;

    // The object manager of the set bound in the state; null when the global holds no command object.
    static CGameObjManager* ObjectsOf(lua_State* L);

private:
    CGameObjManager& objects_;
};
