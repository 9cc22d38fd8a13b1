#pragma once
// The route table: one record per dungeon index with the route's rules, floor counts, prizes and
// texts, read from the global "RouteDescTable" of the package "dungeon_desc.spk", with the clear
// messages of the result screen and the first dungeon index that has route records.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"

class ScriptManager;
struct lua_State;

// One prize: its kind and five words; which words a kind fills is the reader's business.
struct RoutePrize {
    std::array<std::int16_t, 6> words{};  // word 0 the kind
};

// How a prize group hands out its prizes: 0 getCount drawn at random, 1 all, any other value none.
struct RoutePrizeGroup {
    std::int32_t howToGet = 0;
    std::int32_t getCount = 0;
    std::vector<RoutePrize> prizes;
};

struct RouteCollectItem {
    std::int16_t category = 0;
    std::int8_t kind = -1;  // −1: any kind
    std::uint8_t count = 0;
};

struct RouteDesc {
    std::uint8_t difficulty = 0;
    std::uint8_t curseRate = 0;
    bool secretFloorCount = false;
    std::array<std::uint16_t, 2> partyMembers{};
    std::array<std::array<std::uint16_t, 2>, 2> partyLimits{};
    bool skinDive = false;
    std::uint8_t mimicRate = 0;
    bool solo = false;
    bool deathPenalty = true;
    bool collectPartner = false;
    bool partnerDeadEnd = false;
    bool handDigging = false;
    bool noCorridors = false;
    std::uint8_t routeSelectPage = 0;
    std::int16_t timeLimit = 0;  // minutes
    std::int16_t currentFloorCount = 0;
    std::array<std::int32_t, 2> routeFlags{};   // the second: the eGF flag that marks the route cleared
    std::array<std::int16_t, 2> floorCounts{};  // before and after the first clear
    float healingRatio = 0;
    std::array<std::int16_t, 2> cautionTurnCounts{};
    std::uint32_t entryPoint = 0;
    std::int32_t nextDungeon = 0;
    std::uint32_t unidentifiedItems = 0;  // bit i: item category i starts unidentified
    std::uint32_t floorState = 0;
    std::vector<std::vector<std::string>> specialConditions;
    std::string name;
    std::string description;
    std::string rule;
    std::vector<RouteCollectItem> collectItems;
    std::vector<RoutePrizeGroup> firstTimePrizes;
    std::vector<RoutePrizeGroup> laterPrizes;
    std::vector<RoutePrizeGroup> extraPrizes;
    std::vector<std::int16_t> playerActors;
};

// Reads one route record from the table at the top of the stack (a non-table reads as defaults).
RouteDesc ReadRouteDesc(lua_State* L);

class RouteTable {
public:
    static constexpr const char* kPackageName = "dungeon_desc.spk";

    // Opens the package nested in the resource archives with the game's key (preloaded unless its
    // entries are compressed). False (reported) when it cannot be opened.
    bool Open();
    bool Open(Talos::FileArchiver::TaArchiveManager* parent);
    // Runs entry 0 in the manager's state and reads the routes, the clear messages and BeginId.
    // False (reported, the table left empty) when the chunk does not load or run.
    bool Load(ScriptManager& scripts);
    // Reads the globals of a state where the package's chunk has run.
    void ReadGlobals(lua_State* L);

    // Every route's current floor count: the second floor count when the flag its second route flag
    // names is set, else the first.
    void RefreshFloorCounts(const std::function<bool(int flag)>& isFlagSet);

    // The record of a dungeon index; null outside the table.
    const RouteDesc* Find(int dungeonIndex) const;
    // The route-record number of a dungeon index (index − BeginId); −1 when it has none.
    int RouteNumberOf(int dungeonIndex) const;
    int Count() const { return static_cast<int>(routes_.size()); }
    int GetBeginId() const { return beginId_; }
    // The clear message; empty for an index outside the list.
    const std::string& GetClearMessage(int index) const;

private:
    Talos::FileArchiver::TaArchiveManager archive_;
    std::vector<RouteDesc> routes_;
    std::vector<std::string> clearMessages_;
    int beginId_ = 0;
};
