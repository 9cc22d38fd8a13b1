#pragma once
// The party on the map: partners made, joining, leaving and cleared, kept in step with the
// progress record's party list and with the partners' accessories kept in storage.

#include "dungeon/population/Shop.h"

class IGameObj;

class CPartyRoster {
public:
    static constexpr int kMaxActorType = 92;

    explicit CPartyRoster(const ShopServices& services) : services_(services) {}

    // A new partner of the type placed on a room cell near the player, of the level (below 1: the
    // floor number's); null (nothing made) for a type outside 0 … 92 or when no room cell is free.
    IGameObj* CreateFriend(int type, int level = 0);
    // A recruited character on the floor joins; nothing when its type is already in the party list.
    void JoinParty(IGameObj& actor);
    // The first partner of the type leaves the party and the floor.
    void RemoveFriendByType(int type);
    // The actor leaves the party (when in it) and stays on the floor as a neutral character.
    void RemovePartyMember(IGameObj& actor);
    IGameObj* FindPartyMember(int type) const;
    // Every partner leaves the floor with its accessory put back; the progress record's list stays.
    void ClearParty();
    // Every partner leaves the floor, accessories kept; both lists are emptied.
    void EliminatePartners();
    // The player becomes the partner's character and the partner the player's former one.
    void SwapPlayer(IGameObj& partner);
    // The player becomes a character of the type; a partner of that type takes the former one.
    void ChangePlayerType(int type);

private:
    bool IsStronghold() const;
    void CopyTactic(IGameObj& partner);
    void RemoveTypeFromList(int type);
    void LeaveFloor(IGameObj& partner);
    bool IsListed(int type) const;
    // The progress record's player type, its record and the type's actor entry.
    void TellPlayerType(int type);
    // The actors' references to the player character's image and the mimic name follow the new
    // character.
    void AfterPlayerChange();

    ShopServices services_;
};
