/*
 * Implements INpcRun on public fields that a test fills beforehand and reads back afterwards.
 * Character actions only append to calls: Join and Part leave characters and partyTypes as they
 * were, so a test that needs the changed party must edit the lists itself. The actor and storage
 * pointers are not owned and must outlive their use.
 */
#pragma once
// The characters' menu's reach of the visit for tests: characters, party and floor as the test
// sets them, every call recorded as a word, rolls taken from a script.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "ui/flow/NpcRun.h"

class FakeNpcRun : public INpcRun {
public:
    const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const override { return nullptr; }
    bool IsStronghold() const override { return stronghold; }
    CActor* GetPlayer() const override { return player; }
    // The first actor of the type in list order wins, and null means there is none.
    CActor* FindCharacter(int actorType) const override {
        const auto found = std::find_if(characters.begin(), characters.end(), [actorType](CActor* actor) {
            return actor->GetStatus().type == actorType;
        });
        return found != characters.end() ? *found : nullptr;
    }
    CActor* FindActorById(std::uint32_t id) const override {
        const auto found = std::find_if(characters.begin(), characters.end(), [id](CActor* actor) {
            return actor->GetId() == static_cast<int>(id);
        });
        return found != characters.end() ? *found : nullptr;
    }
    // The party is a separate list of types, so a type can be in it without an actor in
    // characters.
    bool PartyHasType(int actorType) const override {
        return std::find(partyTypes.begin(), partyTypes.end(), actorType) != partyTypes.end();
    }
    void Talk(CActor&) override { calls.push_back("talk"); }
    void PlayTalkScript(CActor&, const char* script) override {
        calls.push_back(std::string("script ") + script);
    }
    void Join(CActor&) override { calls.push_back("join"); }
    void Part(CActor&) override { calls.push_back("part"); }
    void SwapPlayer(CActor&) override { calls.push_back("swap"); }
    void ServeTea() override { calls.push_back("tea"); }
    void GiveSnack() override { calls.push_back("snack"); }
    std::uint32_t GetMoney() const override { return money; }
    void SetMoney(std::uint32_t value) override { money = value; }
    // The maximum is recorded even when the script has run out, and scripted values are not
    // limited to it. With rolls {3, 5}, three calls return 3, 5 and then 1.
    int Roll(int maximum) override {
        rollMaximums.push_back(maximum);
        if (rolls.empty()) {
            return 1;
        }
        const int roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    // The text is copied, so the caller's view may be temporary.
    void AddLog(std::string_view line) override { log.emplace_back(line); }
    int SurpriseBallPrice() const override { return surpriseBallPrice; }
    // The test must set storage before this is called, because the pointer starts as null.
    StorageItemManager& GetStorage() override { return *storage; }

    bool stronghold = true;
    CActor* player = nullptr;
    std::vector<CActor*> characters;
    std::vector<int> partyTypes;
    std::vector<std::string> calls;
    std::uint32_t money = 0;
    std::deque<int> rolls;
    std::vector<int> rollMaximums;
    std::vector<std::string> log;
    int surpriseBallPrice = 1000;
    StorageItemManager* storage = nullptr;
};
