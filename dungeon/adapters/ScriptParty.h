#pragma once
// The party as the Dungeon script table reaches it over a visit: the table is opened before the
// floor population exists, so the calls go to the population's party once it is attached and find
// no one before.
//
// Game thread only.

#include <memory>

#include "dungeon/population/ScriptParty.h"

class VisitScriptParty final : public IScriptParty {
public:
    // From now on the calls reach this party (null: no one again).
    void Attach(std::unique_ptr<PopulationScriptParty> party) { party_ = std::move(party); }

    int ActorTypeOf(const IGameObj& actor) const override;
    int CategoryOf(const IGameObj& actor) const override;
    void ChangePlayer(int actorType) override;
    IGameObj* CreateFriend(int actorType, int level) override;
    void RemoveFriendByType(int actorType) override;
    void ClearParty() override;
    void EliminateParty() override;

private:
    std::unique_ptr<PopulationScriptParty> party_;
};
