#pragma once
// What the characters' menu reaches of the visit: the floor's characters and party, the talks and
// joins it pushes on the action queue, the party changes, the wallet, the warehouse, the log and
// the game's random numbers.

#include <cstdint>
#include <string_view>

#include "talos/Graphics/TextureCache.h"

class CActor;
class StorageItemManager;

class INpcRun {
public:
    virtual ~INpcRun() = default;

    // The window skin's image, for the choice box; null while there is none.
    virtual const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const = 0;
    virtual bool IsStronghold() const = 0;
    // The floor's player; null when none.
    virtual CActor* GetPlayer() const = 0;
    // The first Friend or NonPlayer actor of the type on the floor; null when none.
    virtual CActor* FindCharacter(int actorType) const = 0;
    // The actor of the object id; null when no actor has it.
    virtual CActor* FindActorById(std::uint32_t id) const = 0;
    // A member of the party list has the actor type.
    virtual bool PartyHasType(int actorType) const = 0;

    // The player talks to the character as when facing it (only while the player is the Player).
    virtual void Talk(CActor& character) = 0;
    // The player and the character play the talk script on the action queue.
    virtual void PlayTalkScript(CActor& character, const char* script) = 0;
    // The character's joining is pushed on the action queue.
    virtual void Join(CActor& character) = 0;
    // The character says farewell, the log says so and it leaves the party for the floor.
    virtual void Part(CActor& character) = 0;
    // The character becomes the player, who then speaks.
    virtual void SwapPlayer(CActor& character) = 0;
    // Every member of the party gains 10..50 on its base maximum hit points.
    virtual void ServeTea() = 0;
    // A food of the floor's item table, drawn by weight, goes to the player's bag (else its feet).
    virtual void GiveSnack() = 0;

    // The wallet (of the progress record).
    virtual std::uint32_t GetMoney() const = 0;
    virtual void SetMoney(std::uint32_t money) = 0;
    // A whole number from 1 to the maximum (1 for a maximum below 1).
    virtual int Roll(int maximum) = 0;
    virtual void AddLog(std::string_view line) = 0;
    // The buy price of the surprise ball in the item catalogue, the prayer's odds.
    virtual int SurpriseBallPrice() const = 0;
    virtual StorageItemManager& GetStorage() = 0;
};
