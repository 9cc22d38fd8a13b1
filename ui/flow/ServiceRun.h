#pragma once
// What the equipment service counter reaches of the game: the progress record (the wallet, the fee
// totals and the service counters), the warehouse, the message log and the game's random numbers.

#include <cstdint>
#include <string_view>

class GameData;
class StorageItemManager;

class IServiceRun {
public:
    virtual ~IServiceRun() = default;

    virtual GameData& GetProgress() = 0;
    virtual StorageItemManager& GetStorage() = 0;
    virtual void AddLog(std::string_view line) = 0;
    // The game generator's next number.
    virtual std::uint32_t NextRandom() = 0;
};
