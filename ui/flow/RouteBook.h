#pragma once
// What the route screens read of the routes and reach of the run: each dungeon index's route
// record, the progress record (party, player, flags), the player characters' names, the status
// panel's hidden flag and the departure for a route's dungeon.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class GameData;

// One route record as the route screens read it; the texts live as long as the run's route table.
struct RouteInfo {
    int index = 0;  // the dungeon index
    std::string_view name;
    std::string_view rule;
    std::string_view description;
    int difficulty = 0;
    bool floorCountSecret = false;
    int floorCount = 0;  // the first floor count
    // By run kind, 0 the first run and 1 the runs after the route was cleared.
    std::array<int, 2> partnerModes{};
    std::array<int, 2> minimumPartners{};
    std::array<int, 2> maximumPartners{};
    int page = 0;         // the page of the route selection that lists it
    int unlockFlag = -1;  // eGF bit; -1 always listed
    int clearFlag = -1;   // eGF bit; -1 never counts as cleared
    std::uint32_t entryPoints = 0;
    std::span<const std::int16_t> playerTypes;  // the player characters allowed (empty: any)
};

class IRouteBook {
public:
    virtual ~IRouteBook() = default;

    // The record of a dungeon index; nothing for an index without one.
    virtual std::optional<RouteInfo> FindRoute(int index) const = 0;
    // The first dungeon index of the list order, and one past the last with a record.
    virtual int GetBeginId() const = 0;
    virtual int GetRouteEnd() const = 0;
    virtual GameData& GetProgress() = 0;
    // The name of an actor type ("" when unknown).
    virtual std::string_view GetActorName(int type) const = 0;
    virtual void SetStatusPanelHidden(bool hidden) = 0;
    // The run leaves for the dungeon: the progress record's dungeon index set and the next dungeon
    // requested.
    virtual void SetOut(int index) = 0;
};
