#pragma once
// The gap containers that work on what they hold: Strengthen and Weaken move their weapons,
// shields and tags each floor, Combine merges each new item into the one before it, Seeker
// identifies it, and when they break Exchange turns their contents into items of the floor and
// Digestion leaves only the seals of what it held.

#include "rules/items/sukima/SukimaImpl.h"

class StrengthenSukima final : public CSukimaImpl {
public:
    void ProcessContents() override;
};

class WeakenSukima final : public CSukimaImpl {
public:
    void ProcessContents() override;
};

class CombineSukima final : public CSukimaImpl {
public:
    void OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item, float delay) override;
    // The item merges into the content before it, when that one accepts it.
    void CombineStep(IItemImpl* item);
};

class SeekerSukima final : public CSukimaImpl {
public:
    void OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item, float delay) override;
};

class ExchangeSukima final : public CSukimaImpl {
public:
    void OnBreak(ItemCommandList& commands, IItemOwner* user, TaPoint cell, float delay) override;
};

class DigestionSukima final : public CSukimaImpl {
public:
    void OnBreak(ItemCommandList& commands, IItemOwner* user, TaPoint cell, float delay) override;
};

// An unpaid container's use fee charged to the shop once the picture reaches the delay.
void ChargeUseFeeLater(ItemCommandList& commands, const CSukimaImpl& container, float delay);
