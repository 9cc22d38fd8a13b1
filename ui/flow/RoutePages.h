#pragma once
// The routes one entry point of the home base lists, grouped in the pages of the route selection:
// a route is listed when its entry points share a bit with the mask and its unlock flag is set (or
// it has none), in list order from the first route index, the indices before it last.

#include <cstdint>
#include <vector>

#include "ui/flow/RouteBook.h"

// One listed route.
struct RouteEntry {
    RouteInfo route;
    bool cleared = false;  // the route's clear flag is set
};

class RoutePages {
public:
    // Entry masks use the bits 0 .. 9, one remembered choice each.
    static constexpr int kEntryBits = 10;

    // The mask held to its bits 0 .. 9.
    static std::uint32_t HoldMask(std::uint32_t mask) { return mask & ((1u << kEntryBits) - 1); }
    // The number of the mask's lowest set bit; -1 for none.
    static int LowestBit(std::uint32_t mask);

    void Build(const IRouteBook& book, const GameData& progress, std::uint32_t mask);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int RouteCount() const { return routeCount_; }
    const std::vector<RouteEntry>& Page(int page) const { return pages_[static_cast<std::size_t>(page)]; }
    // The next page in the step's direction (wrapping around) that holds routes, empty pages
    // skipped; `page` itself when no other page holds any.
    int StepPage(int page, int step) const;
    // The first page that holds routes; 0 when none does.
    int FirstFilledPage() const;

private:
    void AddRoutes(const IRouteBook& book, const GameData& progress, std::uint32_t mask, int first, int end);

    std::vector<std::vector<RouteEntry>> pages_;
    int routeCount_ = 0;
};
