#pragma once
// A bamboo plant in its three stages: a shoot child grows into a shoot and a shoot into a bamboo,
// 250 rounds a stage. A shoot is dug up for an item; a grown bamboo blocks its cell and falls after
// two cuts.

#include <cstdint>

#include "landform/LandformImpl.h"

class CBambooImpl final : public ILandformImpl {
public:
    static constexpr int kRoundsPerStage = 250;
    static constexpr int kBambooPartnerType = 17;

    explicit CBambooImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool OnCut(CCommandController& commands, IGameObj* who) override;
    bool OnSearched(CCommandController& commands, IGameObj* who) override;
    bool AllowsActor() const override { return !IsGrown(); }
    bool LetsProjectilesPass() const override { return !IsGrown(); }
    bool AcceptsItems() const override { return dug_; }
    bool LetsItemsPass() const override { return false; }
    bool IsStrikeTarget() const override { return durability_ > 0; }
    bool LetsLinesPass() const override { return false; }
    bool CanBeSearched() const override { return !IsGrown() && durability_ > 0; }

    int GetGrowth() const { return growth_; }
    int GetDurability() const { return durability_; }

private:
    bool IsGrown() const;

    std::int16_t growth_ = 0;
    std::int8_t durability_ = 2;
    bool dug_ = false;
};
