#pragma once
// What the party menus reach of the run: the floor's partners and its standing actors, the progress
// record with the party list and each character's own standing order, the run's flag of an order
// for the whole party, the message log, the player's voice lines, a coin to flip, and the change of
// the player character.

#include <string_view>
#include <vector>

#include "persist/GameData.h"

class CActor;

class IPartyRun {
public:
    virtual ~IPartyRun() = default;

    // The partners in joining order, without the player.
    virtual std::vector<CActor*> GetPartners() const = 0;
    virtual GameData& GetProgress() = 0;
    virtual void SetSharesTactics(bool shared) = 0;
    virtual void AddLogLine(std::string_view text) = 0;
    // Every voice line of the player's situation stopped.
    virtual void StopVoices(const CActor& player, int situation) = 0;
    // The player's variant of the situation played; nothing when its list is shorter.
    virtual void PlayVoice(const CActor& player, int situation, int variant) = 0;
    virtual bool FlipCoin() = 0;
    // The first actor of the floor of the type with hit points left; null when none stands.
    virtual CActor* FindStandingActor(int type) const = 0;
    // The actor becomes the player character and the player takes its place (nothing for the player).
    virtual void MakePlayer(CActor& actor) = 0;
    // The characters standing on the floor as non-player characters.
    virtual std::vector<CActor*> GetNonPlayers() const = 0;
    // The actor taken off its cell and out of the floor.
    virtual void RemoveFromFloor(CActor& actor) = 0;
    // A non-player character of the type stood at a free place of the floor; false when none was free.
    virtual bool StandOnFloor(int type) = 0;
};
