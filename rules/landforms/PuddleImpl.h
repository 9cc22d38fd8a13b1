#pragma once
// A puddle: food that falls into it spoils, the fire eater stepping in dries it up, and it dries up
// by itself at the end of its tenth round. The water-loving character notices it appear and vanish.

#include <cstdint>

#include "landform/LandformImpl.h"

class CItem;

class CPuddleImpl final : public ILandformImpl {
public:
    static constexpr int kLifetime = 10;
    static constexpr int kFireEaterType = 35;
    static constexpr int kWaterLoverType = 40;

    explicit CPuddleImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Populate() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void RemoveItself() override { Remove(); }
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool AcceptsItems() const override { return wet_; }

    // The puddle leaves the map; the water-loving characters on and around it notice.
    void Remove();
    // The food lying in the puddle is replaced by its spoiled kind (charged when it was an unpaid
    // ware and the player is in the shop).
    static void Spoil(CItem* itemObject);

    int GetAge() const { return age_; }

private:
    std::int16_t age_ = 0;
    bool wet_ = true;
};
