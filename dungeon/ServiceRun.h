#pragma once
// What the equipment service counter reaches of the game: its progress record, warehouse, message
// log and random generator.
//
// Game thread only.

#include "ui/flow/ServiceRun.h"

class IGameServices;

class VisitServiceRun final : public IServiceRun {
public:
    // The game outlives this.
    explicit VisitServiceRun(IGameServices& game) : game_(game) {}

    GameData& GetProgress() override;
    StorageItemManager& GetStorage() override;
    void AddLog(std::string_view line) override;
    std::uint32_t NextRandom() override;

private:
    IGameServices& game_;
};
