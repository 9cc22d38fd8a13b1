#pragma once
// What the base's warp service reaches of a visit: the action queue on which the warp plays (its
// presentation built here when the action runs), the party it raises and the run it sends out.
//
// Game thread only.

#include "persist/GameData.h"
#include "ui/flow/WarpRun.h"

class CActionManager;
class CCommandController;
class CDungeon;
class IGameObj;
class IGameServices;
class IMenuRun;

class VisitWarpRun final : public IWarpRun {
public:
    // All four outlive this; the actions pushed reach this object until they have run.
    VisitWarpRun(IGameServices& game, CDungeon& dungeon, CActionManager& actions, IMenuRun& menus)
        : game_(game), dungeon_(dungeon), actions_(actions), menus_(menus) {}

    void PushWarp(const WarpRecord& record) override;

    // The warp's presentation: the player hidden in its lights and sound, then ApplyWarp.
    bool BuildWarpCommands(CCommandController& commands, IGameObj* who);
    // Every member of the party below the record's level gains the experience it lacks for it and
    // is set to it; the run then sets out for the record's dungeon, beginning on its floor.
    void ApplyWarp();

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    CActionManager& actions_;
    IMenuRun& menus_;
    WarpRecord record_;
};
