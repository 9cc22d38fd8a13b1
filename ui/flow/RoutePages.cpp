/*
 * Builds the pages of listed routes and finds the next or the first page that has any.
 */
#include "ui/flow/RoutePages.h"

#include <bit>

#include "persist/GameData.h"

namespace {

bool FlagSet(const GameData& progress, int flag) {
    return flag >= 0 && progress.IsGlobalFlagSet(flag);
}

}  // namespace

int RoutePages::LowestBit(std::uint32_t mask) {
    return mask == 0 ? -1 : std::countr_zero(mask);
}

void RoutePages::Build(const IRouteBook& book, const GameData& progress, std::uint32_t mask) {
    // One empty page exists from the start, so Page(0) is valid even when no route is listed.
    pages_.assign(1, {});
    routeCount_ = 0;
    const int begin = book.GetBeginId();
    AddRoutes(book, progress, mask, begin, book.GetRouteEnd());
    AddRoutes(book, progress, mask, 0, begin);
}

void RoutePages::AddRoutes(const IRouteBook& book, const GameData& progress, std::uint32_t mask, int first,
                           int end) {
    for (int index = first; index < end; ++index) {
        const std::optional<RouteInfo> route = book.FindRoute(index);
        if (!route || (route->entryPoints & mask) == 0) {
            continue;
        }
        if (route->unlockFlag != -1 && !FlagSet(progress, route->unlockFlag)) {
            continue;
        }
        // Pages grow on demand; a first route on page 3 leaves the pages before it empty, which
        // StepPage and FirstFilledPage pass over.
        if (static_cast<int>(pages_.size()) <= route->page) {
            pages_.resize(static_cast<std::size_t>(route->page) + 1);
        }
        pages_[static_cast<std::size_t>(route->page)].push_back(
            {*route, FlagSet(progress, route->clearFlag)});
        ++routeCount_;
    }
}

int RoutePages::StepPage(int page, int step) const {
    const int count = PageCount();
    for (int steps = 1; steps < count; ++steps) {
        // Adding the count before the second remainder keeps the target from going negative: from
        // page 0 of 3 with step −1, −1 % 3 is −1, and −1 + 3 gives page 2.
        const int target = (((page + step * steps) % count) + count) % count;
        if (!Page(target).empty()) {
            return target;
        }
    }
    return page;
}

int RoutePages::FirstFilledPage() const {
    for (int page = 0; page < PageCount(); ++page) {
        if (!Page(page).empty()) {
            return page;
        }
    }
    return 0;
}
