#pragma once
// What the characters' menu reaches of a visit: the floor's actors and party, the action queue
// (talks through the behaviour's queued actions, joins pushed directly), the party roster, the
// floor's item table, the wallet, the warehouse, the log and the game's random numbers.
//
// Game thread only.

#include "ui/flow/NpcRun.h"

class CActionManager;
class CDungeon;
class IGameServices;

class VisitNpcRun final : public INpcRun {
public:
    // All three outlive this.
    VisitNpcRun(IGameServices& game, CDungeon& dungeon, CActionManager& actions)
        : game_(game), dungeon_(dungeon), actions_(actions) {}

    const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const override;
    bool IsStronghold() const override;
    CActor* GetPlayer() const override;
    CActor* FindCharacter(int actorType) const override;
    CActor* FindActorById(std::uint32_t id) const override;
    bool PartyHasType(int actorType) const override;
    void Talk(CActor& character) override;
    void PlayTalkScript(CActor& character, const char* script) override;
    void Join(CActor& character) override;
    void Part(CActor& character) override;
    void SwapPlayer(CActor& character) override;
    void ServeTea() override;
    void GiveSnack() override;
    std::uint32_t GetMoney() const override;
    void SetMoney(std::uint32_t money) override;
    int Roll(int maximum) override;
    void AddLog(std::string_view line) override;
    int SurpriseBallPrice() const override;
    StorageItemManager& GetStorage() override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    CActionManager& actions_;
};
