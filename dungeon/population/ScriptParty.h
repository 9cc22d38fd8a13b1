#pragma once
// The party as the Dungeon script table reaches it (create_friend, remove_friend, clear_friends,
// eliminate_partners, change_player), answered by the floor's party roster.

#include "dungeon/population/Party.h"
#include "dungeon/script/DungeonScriptWorld.h"

class IPopulationActors;

class PopulationScriptParty final : public IScriptParty {
public:
    // Both outlive the seam.
    PopulationScriptParty(CPartyRoster& party, IPopulationActors& actors) : party_(party), actors_(actors) {}

    int ActorTypeOf(const IGameObj& actor) const override;
    int CategoryOf(const IGameObj& actor) const override;
    void ChangePlayer(int actorType) override { party_.ChangePlayerType(actorType); }
    IGameObj* CreateFriend(int actorType, int level) override {
        return party_.CreateFriend(actorType, level);
    }
    // The first partner of the type leaves (a type is in the party once).
    void RemoveFriendByType(int actorType) override { party_.RemoveFriendByType(actorType); }
    void ClearParty() override { party_.ClearParty(); }
    void EliminateParty() override { party_.EliminatePartners(); }

private:
    CPartyRoster& party_;
    IPopulationActors& actors_;
};
