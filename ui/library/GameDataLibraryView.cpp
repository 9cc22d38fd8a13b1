/*
 * Adapts the stored progress record to the library's interface, reading through a reference on
 * every call, so the GameData must outlive the view. Stored values are brought into the
 * interface's ranges by clamping instead of wrapping.
 */
#include "ui/library/GameDataLibraryView.h"

#include <algorithm>
#include <limits>

std::optional<LibraryActorEntry> GameDataLibraryView::FindActorEntry(int type) const {
    // The record is keyed by 16-bit types; without this test the cast would turn 65537 into 1 and
    // find another character.
    if (type < std::numeric_limits<std::int16_t>::min() || type > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    const ActorEntry* entry = data_.FindActorEntry(static_cast<std::int16_t>(type));
    if (entry == nullptr) {
        return std::nullopt;
    }
    // A stored count above the int range would turn negative in a plain cast and lose its star.
    const auto asInt = [](std::uint32_t count) {
        return static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max()));
    };
    return LibraryActorEntry{entry->max_level, asInt(entry->use_count), asInt(entry->kill_count)};
}

int GameDataLibraryView::GetActorEntryCount() const {
    return static_cast<int>(data_.actorEntries.size());
}

std::uint64_t GameDataLibraryView::GetTotalPlaySeconds() const {
    // Stored play times are not trusted to stay below their limit: the sum stops at the largest value.
    std::uint64_t total = 0;
    for (const PlayerRecord& record : data_.playerRecords) {
        // The comparison subtracts from the maximum because total + play_time could itself wrap
        // before it was tested.
        total = record.play_time > std::numeric_limits<std::uint64_t>::max() - total
                    ? std::numeric_limits<std::uint64_t>::max()
                    : total + record.play_time;
    }
    return total;
}
