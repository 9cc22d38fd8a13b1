#pragma once
// The adventurer with the water gun: she fires water along lines (leaving puddles), stretches her
// arm to pull things to her or sweeps it round her, and launches missiles. Beside water she is Good
// and Strong; a hostile Gelda hides in Stealth and catches the items thrown at her, growing
// stronger with each. A hostile one saves its catch count and stealth counter after the base
// record.

#include <cstdint>

#include "rules/behavior/ActorImpl.h"

class Gelda final : public IActorImpl {
public:
    // The catch and missile poses every form has.
    static constexpr int kCatchClip = 25;
    static constexpr int kMissileClip = 26;
    static constexpr int kBagLimit = 20;

    using IActorImpl::IActorImpl;
    // The base record, then (Enemy and Boss only) the catch count and the stealth counter.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    // Stealth for a hostile Gelda, then the water rule.
    void OnAppear() override;
    void OnRoundStart() override;
    // The stealth cycle of a hostile Gelda.
    void OnUpkeep() override;
    void AfterMove() override;
    // A hostile Gelda catches the item: it goes into her bag (or lies at her cell when the bag is
    // full) and her attack grows.
    bool DeflectThrownItem(CCommandController& commands, IItemImpl& item, int rangeLeft,
                           float delay) override;

    // Good and Strong held for good while she stands at water, lifted otherwise.
    static void UpdateWaterBuffs(IActorImpl& impl);
    // The cell or one of its eight neighbours is Water or holds a Puddle; false for no cell.
    static bool IsWaterCell(const CDungeonMap* map, TaPoint cell);

    std::uint16_t GetCatchCount() const { return catches_; }
    std::uint16_t GetStealthCounter() const { return stealthCounter_; }

private:
    bool IsHostile() const;
    int RankIndex() const;
    bool MayCatch(const IItemImpl& item) const;
    // The catch's arrival: combined with the last bag item, or added to the bag.
    void ReceiveCatch(CCommandController& commands, IItemImpl& item, float delay);
    void GrowFromCatch();
    // Below Rank05: Stealth again after its wait, and a Stealth lifted beside the player's side.
    void CountStealth();
    void SetStealth(bool on);

    std::uint16_t catches_ = 0;
    std::uint16_t stealthCounter_ = 0;
};
