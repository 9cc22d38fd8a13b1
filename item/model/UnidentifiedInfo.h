#pragma once
// The identification table of a run: for each kind of the six unidentifiable families, the fake
// name it shows, whether it is identified or hidden again, and the name the player gave it.
// Without a table every kind is known.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "talos/Random/RandomGenerator.h"

// Shuffles the values in place with the generator (a forward Fisher-Yates pass).
void ShuffleShorts(std::span<std::uint16_t> values, Talos::Random::ITalosRandomGenerator& random);

class UnidentifiedInfo {
public:
    static constexpr int kGroupCount = 6;
    static constexpr std::uint16_t Identified = 1;
    static constexpr std::uint16_t Forgotten = 2;
    static constexpr std::uint16_t PoolNameForced = 4;

    struct Entry {
        std::uint16_t poolIndex = 0;
        std::uint16_t flags = 0;
        std::string playerName;
    };

    explicit UnidentifiedInfo(Talos::Random::ITalosRandomGenerator& random) : random_(&random) {}

    bool HasTable() const { return table_ != nullptr; }
    void NewTable();
    void FreeTable() { table_.reset(); }
    void Reset();
    bool Identify(int category, int kind);
    bool IdentifyCategory(int category);
    void ForgetNames();
    void ForgetAll();
    bool IsNameHidden(int category, int kind) const;
    // The fake or player-given name of a hidden kind; null for a known kind or one without entry.
    const char* GetDisplayName(int kind, int category) const;
    void SetPlayerName(int category, int kind, const char* text);
    const char* GetPlayerName(int category, int kind) const;
    // The entry of a kind; null for a kind without entry or without a table.
    const Entry* EntryOf(int category, int kind) const;

    std::size_t GetSaveSize() const;
    // Writes the identification block into GetSaveSize() bytes.
    void Save(std::span<std::uint8_t> destination) const;
    // Replaces the table by the block's; an empty block leaves no table. Sizes are checked against
    // the bytes left, so a damaged block is read as far as it holds together.
    void Load(std::span<const std::uint8_t> source);

private:
    using Table = std::array<std::vector<Entry>, kGroupCount>;

    Entry* MutableEntry(int category, int kind);
    void LoadGroup(int group, std::span<const std::uint8_t> block, std::uint16_t storedCount);

    Talos::Random::ITalosRandomGenerator* random_;
    std::unique_ptr<Table> table_;
};

// The identification group of a category (0 .. 5); -1 for the categories without one.
int IdentificationGroupOf(int category);
