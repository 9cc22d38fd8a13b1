#pragma once
// What the party's entering and leaving special rooms sets off: a monster house announces itself to
// whoever of the party comes in first; the shopkeeper greets the player coming into the shop with
// the shop's music and sees the player off again (a thief is greeted and seen off otherwise). Each
// does nothing without the installed room stage.

class CActor;

// The music of the floor's shops.
inline constexpr int kShopMusic = 8;

// A party member (the player or a partner) entered the room.
void AnnounceMonsterHouse(const CActor& member, int room);
// The player entered the room: a monster house, or the shop.
void AnnounceRoomToPlayer(const CActor& player, int room);
// The player left the room: leaving the shop without stealing brings the floor's music back.
void SeePlayerOffFromRoom(const CActor& player, int room);
