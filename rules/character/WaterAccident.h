#pragma once
// Peleth's water accident: the actor beside her loses one of its carried items to the water (a
// natural water takes its place) and is washed away to a random room cell; from Rank04 on the player
// is swept down to the next floor instead, unless this is the route's last floor.

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class CActor;

class WaterAccident final : public CSkillAttack {
public:
    static constexpr int kKind = 73;
    static constexpr int kUseRate = 20;
    // The inventory categories an accident may soak (Weapon … Other).
    static constexpr unsigned kSoakedCategories = 1023;

    WaterAccident();
    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override;
    // Picks where the target washes up: a free cell of a random room, or none.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    const TaPoint& GetDestination() const { return destination_; }
    // One carried item of the actor becomes a natural water, unless its equipment protects it.
    static void Soak(CActor& actor);

private:
    bool SweepsPlayerDown() const;
    bool HasDestination() const { return destination_.x >= 0; }
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(bool sweep);
    void ExecuteHidden(bool sweep);
    void PushWashUp(float at);
    void ApplyAccident();
    void WashUp();
    // The party goes on to the next floor.
    static void RequestNextFloor();

    TaPoint destination_{-1, -1};
};
