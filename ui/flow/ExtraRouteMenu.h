#pragma once
// The challenge screen of one route: its name, rules, description and partner rule; decide checks
// the player character and the party against the route, asks, and sets out for the route's
// dungeon. The ranking and the party organisation are offered while their menus are there (the
// organisation not on a route that takes no partners). The route's best time and score show from
// its ranking when there is one.

#include <string>

#include "ui/flow/RankingRun.h"
#include "ui/flow/RouteBest.h"
#include "ui/flow/RouteBook.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

class ExtraRouteMenu final : public Menu {
public:
    static constexpr int kType = 7;
    static constexpr int kRouteSelectMenu = 5;
    static constexpr int kRankingMenu = 6;
    static constexpr int kOrganisationMenu = 12;
    static constexpr int kPlacementMenu = 13;
    // Option bits: the items the guide shows lit.
    static constexpr int kChallenge = 0x01;
    static constexpr int kCancel = 0x02;
    static constexpr int kRanking = 0x04;
    static constexpr int kOrganisation = 0x08;

    ExtraRouteMenu(IMenuScreen& screen, IRouteBook& book, MenuManager& manager, const IRankingRun* ranking)
        : screen_(screen), book_(book), manager_(manager), ranking_(ranking) {}

    int GetType() const override { return kType; }
    int GetSelection() const override { return routeIndex_; }
    // The route for the ranking, else the entry mask for the route selection.
    // The ranking the route, the party organisation the route's limit and partner mode (its limit in the
    // low byte, the mode above it), the others the entry mask.
    int GetNextArgument() const override;
    // While the question is shown it waits for the answer.
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // (entry mask << 16) | route index; coming back from the ranking, the organisation or the
    // placement keeps the route and the mask.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetOptions() const { return options_; }
    // The partner mode and maximum of the route's run kind, for the party organisation.
    int GetPartnerMode() const;
    int GetMaximumPartners() const;
    const RouteBest& GetBest() const { return best_; }

private:
    int Challenge();
    int Offer(int option, int menu);

    IMenuScreen& screen_;
    IRouteBook& book_;
    MenuManager& manager_;
    const IRankingRun* ranking_;
    std::optional<RouteInfo> route_;
    RouteBest best_;
    int routeIndex_ = 0;
    int entryMask_ = -1;
    bool confirmed_ = false;
    bool asking_ = false;
    int lastCheck_ = -1;
    int options_ = kChallenge | kCancel;
    int result_ = MenuResult::kStay;
};
