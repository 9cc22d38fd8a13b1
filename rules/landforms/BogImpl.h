#pragma once
// A bog: whoever wades in is bound for a few turns, items sink in it (water makes it bind longer),
// and now and then it disappears.

#include <cstdint>

#include "landform/LandformImpl.h"

class CBogImpl final : public ILandformImpl {
public:
    static constexpr int kStartStrength = 2;

    explicit CBogImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool AcceptsItems() const override { return settled_; }

    int GetStrength() const { return strength_; }

private:
    std::int32_t strength_ = kStartStrength;
    bool settled_ = false;
};
