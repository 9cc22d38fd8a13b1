#pragma once
// A character's gear at the base: the warehouse keeps one accessory per character, which the
// character wears when it joins a run. The kept accessory is chosen from the player's bag or the
// warehouse's stacks, and skills are attached to it from orbs found in either.

class IItemImpl;
class StorageItemManager;

namespace kept_gear {

// The chosen amulet becomes the type's kept accessory (one piece of a warehouse stack; the one kept
// before goes back to the stacks); choosing the kept one again gives it back to the stacks, the type
// keeping none. False, changing nothing, unless the amulet is a partner's accessory.
bool ChangeKeptAccessory(StorageItemManager& storage, int type, IItemImpl& chosen);
// The orb's skill attached to the type's kept accessory: an orb of the warehouse is taken out first
// (one piece of its stack), and the orb attached leaves play. False, changing nothing, when the orb is
// no skill orb or there is no kept accessory that accepts it.
bool AttachKeptSkill(StorageItemManager& storage, int type, IItemImpl& orb);

}  // namespace kept_gear
