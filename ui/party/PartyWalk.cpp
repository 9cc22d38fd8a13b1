/*
 * Finds standing members by circling the party list from a given index, skipping null entries and
 * those without hit points.
 */
#include "ui/party/PartyWalk.h"

#include <algorithm>

#include "actor/Actor.h"

namespace party_walk {
namespace {

bool Stands(const CActor* member) {
    return member != nullptr && member->GetStatus().hitPoints > 0;
}

}  // namespace

int FirstStandingFrom(std::span<CActor* const> party, int start) {
    const int count = static_cast<int>(party.size());
    if (count == 0) {
        return -1;
    }
    // A start outside the list begins at the first member.
    const int first = start >= 0 && start < count ? start : 0;
    for (int i = 0; i < count; ++i) {
        const int index = (first + i) % count;
        if (Stands(party[static_cast<std::size_t>(index)])) {
            return index;
        }
    }
    return -1;
}

int NextStanding(std::span<CActor* const> party, int from, int step, int limit) {
    const int count = std::min(static_cast<int>(party.size()), limit);
    // The last round tests `from` itself when it lies within the count. An empty range skips the
    // loop, so there is no modulo by zero.
    for (int i = 1; i <= count; ++i) {
        const int index = (((from + step * i) % count) + count) % count;
        if (Stands(party[static_cast<std::size_t>(index)])) {
            return index;
        }
    }
    return from;
}

}  // namespace party_walk
