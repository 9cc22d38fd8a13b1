#pragma once
// The jiang shi: she strikes plainly and, when hurt, swallows an item of the player whole to heal
// herself (EatAnything.h). An enemy Corlis keeps what she swallowed in a stomach of her own, saved
// with her, and gives it back when she falls; a Morvanne beside her may bring her back (Morvanne.h).

#include <memory>

#include "item/carry/Inventory.h"
#include "rules/behavior/ActorImpl.h"

class Corlis final : public IActorImpl {
public:
    static constexpr int kEat = 1;
    static constexpr int kWalkRate = 15;

    using IActorImpl::IActorImpl;
    ~Corlis() override;

    // The base record, then an enemy's stomach.
    void Serialize(Serializer& out) const override;
    // The base record, then, for an enemy, a fresh stomach read from the save; false for a damaged
    // one.
    bool Deserialize(Deserializer& in) override;

    // An enemy gets an empty stomach when she has none; any other loses hers.
    void SetupAttackMethods() override;
    // False (she does not fall) when a Morvanne beside her queues her revival; else she gives back
    // what she swallowed.
    bool OnDying(const DeadInfo& death) override;

    // What she swallowed; null unless she is an enemy.
    CInventory* Stomach() const { return stomach_.get(); }
    // The swallowed items go back into her bag from the last, those her bag has no room for to her
    // cell; the stomach is gone.
    void ReleaseStomach();

private:
    std::unique_ptr<CInventory> stomach_;
};
