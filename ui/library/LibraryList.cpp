/*
 * Turns the progress record into display rows in three stages: list-wide flags from the story
 * flags, then per-row flags from those and the character's own entry, then totals over the rows.
 * Build must run before the rows mean anything, and it replaces everything the previous run left.
 * Only the first rowCount_ rows are valid, since the vector is sized for every type given and
 * secret ones may be left out.
 */
#include "ui/library/LibraryList.h"

#include <algorithm>

#include "script/enums/DungeonEnums.h"
#include "ui/library/CharacterLibrary.h"

namespace {

constexpr int kRouteUnlockEntries = 7;
constexpr int kConditionEntries = 17;
constexpr int kSecretSilhouetteEntries = 31;
constexpr std::uint64_t kAllConditionsHours = 100;
constexpr int kStarLevel = 99;
constexpr int kStarUses = 100;
constexpr int kStarDefeats = 3000;
constexpr int kFullStars = 3;

// Each flag is decided on its own, so later ones do not imply earlier ones. With only
// route_05_clear set, fewer than 31 characters met and under 100 hours played, the result is 0x07;
// with only route_07_clear it is kSilhouettes alone.
std::uint8_t ComputeListFlags(const ILibraryProgress& progress) {
    const auto flag = [&](int bit) { return progress.HasGlobalFlag(bit); };
    const int met = progress.GetActorEntryCount();
    std::uint8_t flags = 0;
    if ((met >= kRouteUnlockEntries && flag(eGF::route_01_clear) && flag(eGF::route_02_clear)) ||
        flag(eGF::route_05_clear) || flag(eGF::route_06_clear) || flag(eGF::route_07_clear)) {
        flags |= LibraryList::kSilhouettes;
    }
    if ((met >= kConditionEntries && flag(eGF::route_03_clear) && flag(eGF::route_04_clear)) ||
        flag(eGF::route_05_clear) || flag(eGF::route_06_clear)) {
        flags |= LibraryList::kConditionsViewable;
    }
    if (flag(eGF::route_05_clear)) {
        flags |= LibraryList::kSecretsListed;
    }
    if (flag(eGF::chapter_06_s) || flag(eGF::chapter_06_t) ||
        (flag(eGF::route_07_clear) && flag(eGF::route_08_clear)) || flag(eGF::route_09_clear) ||
        (met >= kSecretSilhouetteEntries && flag(eGF::route_05_clear))) {
        flags |= LibraryList::kSecretSilhouettes;
    }
    if ((flag(eGF::chapter_06_s) && flag(eGF::chapter_06_t)) ||
        (flag(eGF::route_06_clear) && flag(eGF::route_09_clear)) ||
        (flag(eGF::route_05_clear) && CharacterLibrary::GetTotalPlayHours(progress) >= kAllConditionsHours)) {
        flags |= LibraryList::kAllConditionsViewable;
    }
    return flags;
}

// One star for each threshold reached, in no particular order: level 99 with 100 uses and 2999
// defeats gives 2.
std::uint8_t CountStars(const LibraryActorEntry& entry) {
    return static_cast<std::uint8_t>((entry.maxLevel >= kStarLevel ? 1 : 0) +
                                     (entry.timesUsed >= kStarUses ? 1 : 0) +
                                     (entry.defeats >= kStarDefeats ? 1 : 0));
}

// Under list flags 0x07 an unregistered ordinary character gets 0x05, its condition viewable and
// its silhouette shown. An unregistered secret one gets 0x03, as secrets also need
// kSecretSilhouettes to avoid kHidden and kAllConditionsViewable to show the condition.
std::uint8_t RowFlags(std::uint8_t listFlags, bool secret, bool registered) {
    std::uint8_t flags = 0;
    if ((listFlags & LibraryList::kAllConditionsViewable) != 0 ||
        ((listFlags & LibraryList::kConditionsViewable) != 0 && !secret)) {
        flags |= LibraryRow::kConditionViewable;
    }
    // A registered character is never hidden, so only the condition bit can be set for it.
    if (registered) {
        return flags;
    }
    flags |= LibraryRow::kNotRegistered;
    const bool silhouette = (listFlags & LibraryList::kSilhouettes) != 0 &&
                            (!secret || (listFlags & LibraryList::kSecretSilhouettes) != 0);
    if (!silhouette) {
        flags |= LibraryRow::kHidden;
    }
    return flags;
}

}  // namespace

bool IsLibrarySecretType(int type) {
    return std::find(kLibrarySecretTypes.begin(), kLibrarySecretTypes.end(), type) !=
           kLibrarySecretTypes.end();
}

void LibraryList::Build(std::span<const std::int16_t> types, const ILibraryProgress& progress) {
    flags_ = ComputeListFlags(progress);
    allComplete_ = true;
    registeredCount_ = 0;
    // Resets every row, including the flags the party menus set through EditRow. Pointers obtained
    // from GetRow or EditRow are invalid from here on.
    rows_.assign(types.size(), LibraryRow{});
    int written = 0;
    for (const std::int16_t type : types) {
        const bool secret = IsLibrarySecretType(type);
        if ((flags_ & kSecretsListed) == 0 && secret) {
            // Skipping without advancing `written` keeps the rows contiguous, so a row's sequence
            // equals its index and not its place in `types`.
            continue;
        }
        const std::optional<LibraryActorEntry> entry = progress.FindActorEntry(type);
        // A character not met counts as all zeros and so has no stars.
        const LibraryActorEntry values = entry.value_or(LibraryActorEntry{});
        LibraryRow& row = rows_[written];
        row.type = static_cast<std::int8_t>(type & 0xFF);
        row.maxLevel = static_cast<std::uint8_t>(values.maxLevel);
        row.timesUsed = values.timesUsed;
        row.defeats = values.defeats;
        row.stars = CountStars(values);
        row.sequence = static_cast<std::int8_t>(written);
        row.flags = RowFlags(flags_, secret, entry.has_value());
        registeredCount_ += entry.has_value() ? 1 : 0;
        allComplete_ = allComplete_ && row.stars == kFullStars;
        ++written;
    }
    rowCount_ = static_cast<std::int16_t>(written);
    // Compared with the types given, not with the rows: for the whole kLibraryOrder with secrets
    // left out at most 36 of 46 can be registered, so the list is not complete until they are
    // shown too.
    allComplete_ = allComplete_ && registeredCount_ == static_cast<int>(types.size());
}

const LibraryRow* LibraryList::GetRow(int index) const {
    return index >= 0 && index < rowCount_ ? &rows_[index] : nullptr;
}
