#pragma once
// The character library's list of characters as the library and party screens show it, rebuilt
// from the progress record whenever a screen opens.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The 46 actor types the library lists, in library order (library positions 0 .. 45).
inline constexpr std::array<std::int16_t, 46> kLibraryOrder = {
    45, 30, 80, 87, 43, 50, 46, 9,  25, 1,  29, 68, 73, 44, 69, 62, 8,  17, 19, 35, 56, 31, 2,
    23, 7,  34, 14, 40, 51, 18, 58, 16, 60, 66, 71, 52, 64, 22, 21, 15, 61, 3,  24, 82, 83, 53,
};
// The actor types kept secret until the progress record reveals them.
inline constexpr std::array<std::int16_t, 10> kLibrarySecretTypes = {53, 7, 45, 82, 83, 80, 16, 18, 58, 50};

bool IsLibrarySecretType(int type);

// What the library reads of a character's entry in the progress record.
struct LibraryActorEntry {
    int maxLevel = 0;   // highest level reached
    int timesUsed = 0;  // floors begun with the character in the party
    int defeats = 0;    // enemies the character defeated
};

// What the library reads of the progress record.
class ILibraryProgress {
public:
    virtual ~ILibraryProgress() = default;
    // The entry of the character, or nothing when the player has not met it (type 11 is looked up
    // as 19, as the progress record keeps it).
    virtual std::optional<LibraryActorEntry> FindActorEntry(int type) const = 0;
    // The number of characters met.
    virtual int GetActorEntryCount() const = 0;
    // Whether global flag `flag` (eGF) is set.
    virtual bool HasGlobalFlag(int flag) const = 0;
    // The play time of every route record together, in seconds.
    virtual std::uint64_t GetTotalPlaySeconds() const = 0;
};

struct LibraryRow {
    static constexpr std::uint8_t kNotRegistered = 0x01;  // the player has not met the character
    static constexpr std::uint8_t kHidden = 0x02;  // shown as "？？？" with the placeholder portrait
    static constexpr std::uint8_t kConditionViewable = 0x04;
    // The party menus' own flags: the character is out of the party, or leads it.
    static constexpr std::uint8_t kOutOfParty = 0x08;
    static constexpr std::uint8_t kLeader = 0x10;

    std::int16_t type = 0;
    std::uint8_t maxLevel = 0;
    std::uint8_t stars = 0;  // 0 .. 3
    std::uint8_t flags = 0;
    std::int8_t sequence = 0;  // index of the row in the list
    std::int32_t timesUsed = 0;
    std::int32_t defeats = 0;
};

class LibraryList {
public:
    static constexpr std::uint8_t kSilhouettes = 0x01;         // unregistered characters show as silhouettes
    static constexpr std::uint8_t kConditionsViewable = 0x02;  // the conditions of ordinary characters
    static constexpr std::uint8_t kSecretsListed = 0x04;
    static constexpr std::uint8_t kSecretSilhouettes = 0x08;
    static constexpr std::uint8_t kAllConditionsViewable = 0x10;

    // Rebuilds the list for the types in the given order from the progress record: a secret type
    // is left out until the record lists secrets; every row takes its entry's records and stars.
    void Build(std::span<const std::int16_t> types, const ILibraryProgress& progress);

    std::uint8_t GetFlags() const { return flags_; }
    // Every type given is registered and every row has three stars.
    bool IsAllComplete() const { return allComplete_; }
    int GetRegisteredCount() const { return registeredCount_; }
    int GetRowCount() const { return rowCount_; }
    // Row `index` (0 .. row count - 1), or null.
    const LibraryRow* GetRow(int index) const;
    // The same row for the party menus, which keep their flags and orders in it until the next Build.
    LibraryRow* EditRow(int index) { return index >= 0 && index < rowCount_ ? &rows_[index] : nullptr; }

private:
    std::uint8_t flags_ = 0;
    bool allComplete_ = false;
    std::int16_t registeredCount_ = 0;
    std::int16_t rowCount_ = 0;
    std::vector<LibraryRow> rows_;
};
