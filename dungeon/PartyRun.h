#pragma once
// What the party menus reach of a visit: the partners of the floor's party as the menus see it, the
// floor's actors, the progress record, the dungeon's flag of an order for the whole party, the
// message log, the player's voice lines on the voice channel, the game's random numbers, and the
// floor population's party roster, which changes the player character.
//
// Game thread only.

#include "ui/party/PartyRun.h"

class CDungeon;
class IFloorParty;
class IGameServices;

class VisitPartyRun final : public IPartyRun {
public:
    // The game and the dungeon outlive this; `party` is the menus' current party, read at each call.
    VisitPartyRun(IGameServices& game, CDungeon& dungeon, const IFloorParty* const& party)
        : game_(game), dungeon_(dungeon), party_(party) {}

    std::vector<CActor*> GetPartners() const override;
    GameData& GetProgress() override;
    void SetSharesTactics(bool shared) override;
    void AddLogLine(std::string_view text) override;
    void StopVoices(const CActor& player, int situation) override;
    void PlayVoice(const CActor& player, int situation, int variant) override;
    bool FlipCoin() override;
    CActor* FindStandingActor(int type) const override;
    void MakePlayer(CActor& actor) override;
    std::vector<CActor*> GetNonPlayers() const override;
    void RemoveFromFloor(CActor& actor) override;
    bool StandOnFloor(int type) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    const IFloorParty* const& party_;
};
