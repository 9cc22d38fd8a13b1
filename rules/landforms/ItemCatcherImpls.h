#pragma once
// Features that take an item thrown onto them: a smith improves a weapon or shield and hands it
// back, the fountain turns the item into a surprise, the gap sends up to three items to the
// warehouse. None takes a staircase.

#include <cstdint>

#include "landform/LandformImpl.h"

// A catcher that serves one item: afterwards items may lie on it until it is gone.
class COneItemCatcherImpl : public ILandformImpl {
public:
    using ILandformImpl::ILandformImpl;

    bool AcceptsItems() const override { return used_; }
    bool LetsItemsPass() const override { return false; }
    bool CatchesItems() const override { return true; }

protected:
    bool used_ = false;
};

class CBlacksmithImpl final : public COneItemCatcherImpl {
public:
    using COneItemCatcherImpl::COneItemCatcherImpl;

    void SetupAppearance() override;
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay) override;
    bool LetsLinesPass() const override { return false; }

    // A weapon or shield gains the smith's bonus (held within its limits); every item is then
    // laid back on the smith's cell.
    void Forge(IItemImpl* item);
    // 1 to 3 from the draw (4 in 7: 1, 1 in 7: 2, 2 in 7: 3), 3 more at a metal smith.
    int Bonus(std::uint32_t draw) const;
};

class CFountainOfWonderImpl final : public COneItemCatcherImpl {
public:
    using COneItemCatcherImpl::COneItemCatcherImpl;

    void SetupAppearance() override;
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay) override;
};

class CBoundingSukimaImpl final : public ILandformImpl {
public:
    static constexpr int kMaxItems = 3;
    static constexpr int kStayChance = 70;

    explicit CBoundingSukimaImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay) override;
    bool AcceptsItems() const override { return false; }
    bool LetsItemsPass() const override { return false; }
    bool CatchesItems() const override { return true; }

    int GetSwallowed() const { return static_cast<int>(swallowed_); }

private:
    std::uint32_t swallowed_ = 0;
};
