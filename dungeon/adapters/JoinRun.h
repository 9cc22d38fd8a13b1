#pragma once
// What a partner's joining changes of the visit: the floor's party roster takes the character in,
// the run record counts it, the face strip shows it, and the progress record's partner registry
// and placement list learn its type.
//
// Game thread only.

#include "rules/action/party/JoinRun.h"

class CDungeon;
class IGameServices;

class VisitJoinRun final : public IJoinRun {
public:
    // The game and the visit outlive this.
    VisitJoinRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    bool IsRegistered(int type) const override;
    // Nothing without a populated floor.
    void Recruit(CActor& candidate) override;
    void CountJoin() override;
    void RestartFace(int type) override;
    void NoteFirstJoin(int type) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
};
