/*
 * Acts out only the changes that a later query here can read back, such as the flags, the storage
 * and a new party member; the other commands just append a line of text to a `calls` list. The run
 * and the party keep separate lists, so the order of calls between the two is not recorded. The
 * party and the items hold references to the map fixture's parts and world, which must outlive
 * them. The public fields serve both as the answers a test arranges and as the record it reads.
 */
#pragma once
// Doubles of what the Dungeon script table reaches: the run, the party (over a map fixture's
// objects, whose kind is their actor type) and the items (contents of the fake map world).

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon/DungeonStatistics.h"
#include "dungeon/route/RouteDesc.h"
#include "dungeon/script/DungeonScriptWorld.h"
#include "script/enums/ActorEnums.h"
#include "support/MapFakes.h"

class FakeRun : public IScriptRun {
public:
    DungeonStatistics& GetRecord() override { return record; }
    std::uint32_t GetGameFlags() const override { return gameFlags; }
    // Adds bits and does not replace the value: with 5 held, setting 2 gives 7, and clearing 1
    // then leaves 6.
    void SetGameFlags(std::uint32_t bits) override { gameFlags |= bits; }
    void ClearGameFlags(std::uint32_t bits) override { gameFlags &= ~bits; }
    float GetGameSpeed() const override { return 1.5f; }
    // The pointer leads into the map's own entry, so it survives the adding of other routes but
    // not the erasing of this one.
    const RouteDesc* FindRoute(int dungeonIndex) const override {
        const auto found = routes.find(dungeonIndex);
        return found != routes.end() ? &found->second : nullptr;
    }
    int GetEradicatedActorType() const override { return eradicated; }
    void PlayPandaemonium() override { calls.push_back("pandaemonium"); }
    // The arguments follow the word in order: effect 3 with variant 1 is recorded as "effect 3 1".
    void PlayDungeonEffect(int effect, int variant) override {
        calls.push_back("effect " + std::to_string(effect) + " " + std::to_string(variant));
    }
    void StopDungeonEffect() override { calls.push_back("stop effect"); }
    void GotoDungeon(int dungeonIndex) override { calls.push_back("goto " + std::to_string(dungeonIndex)); }

    DungeonStatistics record;
    std::uint32_t gameFlags = 0;
    std::map<int, RouteDesc> routes;
    int eradicated = 15;
    std::vector<std::string> calls;
};

// The party over the map's party list; actors are the map fixture's objects, whose kind is their type.
class FakeParty : public IScriptParty {
public:
    explicit FakeParty(MapParts& parts) : parts_(parts) {}
    // The cast is unchecked, here and in CategoryOf: an actor that is not a TestObj gives
    // undefined behaviour.
    int ActorTypeOf(const IGameObj& actor) const override {
        return static_cast<const TestObj&>(actor).creation_.kind;
    }
    int CategoryOf(const IGameObj& actor) const override {
        return static_cast<const TestObj&>(actor).creation_.category;
    }
    void ChangePlayer(int actorType) override { calls.push_back("player " + std::to_string(actorType)); }
    // Carried out at once and left out of `calls`; the second argument is ignored.
    IGameObj* CreateFriend(int actorType, int) override {
        IGameObj* partner = parts_.objects.CreateActor(1, eActorCategory::Friend, actorType, 0, 0);
        parts_.map.AddPartyMember(partner);
        return partner;
    }
    // Only recorded, as are ClearParty and EliminateParty: a friend made by CreateFriend stays in
    // the map's party list.
    void RemoveFriendByType(int actorType) override {
        calls.push_back("remove " + std::to_string(actorType));
    }
    void ClearParty() override { calls.push_back("clear"); }
    void EliminateParty() override { calls.push_back("eliminate"); }

    std::vector<std::string> calls;

private:
    MapParts& parts_;
};

class FakeItems : public IScriptItems {
public:
    using Kind = std::tuple<int, int, bool>;  // category, kind, searched inside containers
    explicit FakeItems(FakeMapWorld& world) : world_(world) {}
    IItemImpl* MakeItem(int category, int kind) override { return world_.MakeContent(category, kind); }
    // The flag is part of the key, so the two kinds of search are answered independently: an entry
    // {2, 5, false} does not satisfy a query for {2, 5, true}.
    bool BagHolds(const IGameObj&, int category, int kind, bool inContainers) const override {
        return bag.contains({category, kind, inContainers});
    }
    bool SnapshotHolds(int category, int kind, bool inContainers) const override {
        return snapshot.contains({category, kind, inContainers});
    }
    bool StorageHolds(int category, int kind, bool inContainers) const override {
        return storage.contains({category, kind, inContainers});
    }
    // The entry is stored with the flag false, so only a StorageHolds query without containers
    // finds it. Adding the same item twice keeps one entry.
    void AddToStorage(int category, int kind) override { storage.insert({category, kind, false}); }

    std::set<Kind> bag, snapshot, storage;

private:
    FakeMapWorld& world_;
};
