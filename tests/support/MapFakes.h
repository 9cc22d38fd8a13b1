#pragma once
// The map's seams for the map suites: actors, item contents, terrain features and the run answer as
// each test sets them; and a fixture of a map over a text layout with its object manager.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "support/GameObjFakes.h"
#include "support/ScriptedRandom.h"
#include "world/DungeonCamera.h"

class FakeMapWorld : public IMapActors, public IMapItems, public IMapLandforms, public IMapRun {
public:
    struct Content {
        int category = 0;
        int kind = 0;
        bool forSale = false;
        int price = 0;
        bool hiddenTrap = false;
    };
    struct Feature {
        int kind = 0;
        bool allowsActor = true;
        bool acceptsItems = true;
        bool letsItemsPass = true;
        bool letsLinesPass = true;
    };
    struct Created {
        int id;
        bool shadow;
        bool disguised;
    };

    // A new item content of the category and kind; it lives as long as the world.
    IItemImpl* MakeContent(int category, int kind, bool forSale = false, int price = 0);

    bool IsAlive(const IGameObj& actor) const override { return !dead.contains(actor.GetId()); }
    bool HasCondition(const IGameObj& actor, int condition) const override {
        return conditions.contains({actor.GetId(), condition});
    }
    int CategoryOf(const IGameObj& actor) const override {
        return static_cast<const TestObj&>(actor).creation_.category;
    }
    bool WearsSeal(const IGameObj& actor, int seal) const override {
        return seals.contains({actor.GetId(), seal});
    }
    void OnCreated(IGameObj& actor, bool shadow, bool disguised) override {
        created.push_back({actor.GetId(), shadow, disguised});
    }

    const IItemImpl* ContentOf(const IGameObj& item) const override {
        return static_cast<const TestObj&>(item).creation_.content;
    }
    int CategoryOf(const IItemImpl& content) const override { return Info(content).category; }
    int KindOf(const IItemImpl& content) const override { return Info(content).kind; }
    bool IsForSale(const IItemImpl& content) const override { return Info(content).forSale; }
    bool IsHiddenTrap(const IItemImpl& content) const override { return Info(content).hiddenTrap; }
    int BuyPrice(const IItemImpl& content) const override { return Info(content).price; }

    int KindOf(const IGameObj& feature) const override { return Rules(feature).kind; }
    bool AllowsActor(const IGameObj& feature) const override { return Rules(feature).allowsActor; }
    bool AcceptsItems(const IGameObj& feature) const override { return Rules(feature).acceptsItems; }
    bool LetsItemsPass(const IGameObj& feature) const override { return Rules(feature).letsItemsPass; }
    bool LetsLinesPass(const IGameObj& feature) const override { return Rules(feature).letsLinesPass; }
    void Populate(IGameObj& feature) override { populated.push_back(feature.GetId()); }
    void RemoveItself(IGameObj& feature) override { removedThemselves.push_back(feature.GetId()); }

    bool IsFloorRevealed() const override { return revealed; }
    bool RouteForbidsCorridors() const override { return noCorridors; }
    void AddShopDebt(int amount) override { debt += amount; }
    bool SeesThrough() const override { return seeThrough; }
    int GetMinimapPosition() const override { return minimapPosition; }

    std::set<int> dead;
    std::set<std::pair<int, int>> conditions;
    std::set<std::pair<int, int>> seals;  // (actor id, seal) of the amulets worn
    std::vector<Created> created;
    std::map<int, Feature> features;  // by object id; a feature not listed has the defaults
    std::vector<int> populated;
    std::vector<int> removedThemselves;
    bool revealed = false;
    bool noCorridors = false;
    int debt = 0;
    bool seeThrough = false;
    int minimapPosition = 2;

private:
    static const Content& Info(const IItemImpl& content) { return reinterpret_cast<const Content&>(content); }
    Feature Rules(const IGameObj& feature) const;

    std::deque<Content> contents_;
};

// A map over a text layout (map/FloorText.h) with rooms, its object manager and the fake world.
struct MapParts {
    MapParts();

    MapServices Services() { return {&random, &objects, &camera, &world, &world, &world, &world}; }
    // Adopts the layout with the rooms (MakeRoom; their entrances are the Entrance cells around them).
    void Layout(std::string_view text, std::vector<CRoom> rooms = {});
    // New objects put on the map at the cell (off the map for a cell outside it).
    TestObj* Actor(TaPoint cell, int category = 3);
    TestObj* Item(TaPoint cell, IItemImpl* content = nullptr);
    TestObj* Landform(TaPoint cell, int kind = 0);
    TestObj* Effect(TaPoint cell);

    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects;
    FakeMapWorld world;
    CountingRandom random{7};
    CDungeonCamera camera;
    CDungeonMap map;
};

class MapFixture : public ::testing::Test, public MapParts {};
