#pragma once
// The refusals the item actions share: a frozen or cursed gap container cannot be opened, and a
// cursed piece that is worn cannot be taken off. Each appends its line (and the curse jingle) and
// answers true when it refused.

class CCommandController;
class IItemImpl;

inline constexpr int kCurseJingle = 6;
inline constexpr int kItemMoveSound = 17;

// Null passes.
bool RefuseLockedContainer(CCommandController& commands, IItemImpl* container);
// An equipped cursed item refuses; an equipped clean one passes (the caller takes it off).
bool RefuseCursedEquipped(CCommandController& commands, IItemImpl& item);
// The gap container the item lies in; null elsewhere.
IItemImpl* HoldingContainer(const IItemImpl& item);
