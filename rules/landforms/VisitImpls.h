#pragma once
// Features that serve whoever walks onto them: the shrine revives a fallen partner, the resting
// place restores the player and the partners beside it, the flower bed withers.

#include <cstdint>

#include "landform/LandformImpl.h"

class CActor;

class CShrineImpl final : public ILandformImpl {
public:
    static constexpr float kReviveDelay = 1.0f;

    explicit CShrineImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool AcceptsItems() const override { return false; }
    bool CatchesFloaters() const override { return true; }
};

class CRelaxationSpotImpl final : public ILandformImpl {
public:
    static constexpr int kLifetime = 200;

    explicit CRelaxationSpotImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool AcceptsItems() const override { return false; }

    // Hit points and power back to their maximum, ailments cured, and the player's fullness full.
    void Restore(CActor* actor);

    int GetAge() const { return static_cast<int>(age_); }

private:
    std::uint32_t age_ = 0;
};

class CFlowerBedImpl final : public ILandformImpl {
public:
    explicit CFlowerBedImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};
