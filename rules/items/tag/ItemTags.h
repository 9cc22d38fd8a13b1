#pragma once
// The tags that work on abilities, items and seals: Invoke makes the target use one of its skills at
// once, ItemDrop shakes items out of it, White copies its sheets onto another tag or becomes a
// character's own tag, and DispelBreaker erases seals or makes the target vanish.

#include <utility>
#include <vector>

#include "rules/items/tag/TagImpl.h"

class CInvokeTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // Run by the queued action of the target: it uses a skill now; false when it has none to use.
    bool InvokeAbility(CCommandController& commands, IGameObj* target);

private:
    CActor* lastUser_ = nullptr;
};

class CItemDropTag final : public CTagImpl {
public:
    // A few tries at drawing an item that is not an ItemDrop tag; after them, none.
    static constexpr int kDrawTries = 8;

    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // An item from the actor's own drop table with p percent, else from the floor's; null for none.
    static IItemImpl* CreateDropItem(int percent, CActor& actor);
    // The item flies off in the player's facing (a flung, light item) or falls at the actor's feet.
    static void DropItem(CActor& actor, IItemImpl& item, bool fling);

private:
    void ShakePlayer(CCommandController& commands, CActor& player, float delay);
};

class CWhiteTag final : public CTagImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // The sheets go onto the item when it is a tag; this tag is spent either way.
    void CopyOnto(IItemOwner* user, IItemImpl* item);
    // The tag kind a White tag turns into on an actor of the type; −1 for none (20 % Revive for 35).
    static int KindFor(int actorType);
};

class CDispelBreaker final : public CTagImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // Removes the seal at the position of the item's list, with its line.
    static void EraseSeal(IItemImpl* item, int position);
};

using SealChoice = std::pair<IItemImpl*, int>;
// Shuffles the first k choices in place: for each i, a partner i + (random mod (k − i)).
void ShuffleSealChoices(std::vector<SealChoice>& choices, int k);
