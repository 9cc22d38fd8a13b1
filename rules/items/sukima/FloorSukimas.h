#pragma once
// The gap containers that reach beyond the bag: Storage sends what goes in to the warehouse,
// Metamorphose turns it into an item of the floor, Vacuum pulls the first item ahead into itself,
// and Monster lets enemies of the floor out around where it is used or breaks.

#include "rules/items/sukima/SukimaImpl.h"

class CActor;

class StorageSukima final : public CSukimaImpl {
public:
    void OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item, float delay) override;
};

class MetamorphoseSukima final : public CSukimaImpl {
public:
    void OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item, float delay) override;
};

class VacuumSukima final : public CSukimaImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;

private:
    // One use is spent (and paid for when the container is unpaid) once the picture gets there.
    void SpendUse(ItemCommandList& commands, float delay);
    void PullIn(ItemCommandList& commands, CActor& user, IGameObj& lying, float delay);
};

class MonsterSukima final : public CSukimaImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    void OnBreak(ItemCommandList& commands, IItemOwner* user, TaPoint cell, float delay) override;
};
