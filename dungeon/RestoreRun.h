#pragma once
// What the restore computer reaches of a visit: the floor's party, the action queue on which the
// recovery plays (its presentation built here when the action runs) and the run's return request.
//
// Game thread only.

#include <cstdint>

#include "ui/flow/RestoreRun.h"

class CActionManager;
class CCommandController;
class CDungeon;
class IGameObj;
class IGameServices;
class IMenuRun;

class VisitRestoreRun final : public IRestoreRun {
public:
    // All four outlive this; the actions pushed reach this object until they have run.
    VisitRestoreRun(IGameServices& game, CDungeon& dungeon, CActionManager& actions, IMenuRun& menus)
        : game_(game), dungeon_(dungeon), actions_(actions), menus_(menus) {}

    int CountLivingPartners() const override;
    int CountFallenPartners() const override;
    void PushRecovery(std::uint32_t fee) override;
    void RequestReturn() override;

    // The recovery's presentation: the fee taken, the light on the player's cell with its sounds,
    // then every member of the party healed to its maximum.
    bool BuildHealCommands(CCommandController& commands, IGameObj* who);

private:
    int CountPartners(bool fallen) const;

    IGameServices& game_;
    CDungeon& dungeon_;
    CActionManager& actions_;
    IMenuRun& menus_;
    std::uint32_t fee_ = 0;
};
