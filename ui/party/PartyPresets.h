#pragma once
// The party and placement presets kept in the progress record, as the preset menu works on them: 44
// party slots and 11 placement slots, each with a name that defaults to "パーティー01" … or "配置01" …;
// a slot is saved from the calling menu's library rows and loaded back into them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "persist/GameData.h"
#include "ui/library/LibraryList.h"

namespace party_presets {

// What the preset menu is opened for.
enum Mode : int { kSaveParty = 0, kLoadParty = 1, kSavePlacement = 2, kLoadPlacement = 3 };

inline constexpr int kPartySlots = 44;
inline constexpr int kPlacementSlots = 11;
inline constexpr std::int32_t kNoLeader = -1;

inline bool IsPlacement(int mode) {
    return mode == kSavePlacement || mode == kLoadPlacement;
}
inline bool IsSaving(int mode) {
    return mode == kSaveParty || mode == kSavePlacement;
}
inline int SlotCount(int mode) {
    return IsPlacement(mode) ? kPlacementSlots : kPartySlots;
}

// The default name of slot n (from 0): the kind's word and the number from 01.
std::string DefaultName(bool placement, int slot);
// Appends default slots of the mode's kind until there are all of them.
void FillSlots(GameData& progress, int mode);
// The slot's characters, a party preset's leader first; empty for a slot that is not there.
std::vector<int> SlotTypes(GameData& progress, int mode, int slot);
// The slot's name; empty for a slot that is not there.
std::string SlotName(GameData& progress, int mode, int slot);
void Rename(GameData& progress, int mode, int slot, const std::string& name);
// True while the slot holds no characters (a party preset's leader alone does not count).
bool IsEmpty(GameData& progress, int mode, int slot);
// The default name again and no characters (a party preset without a leader).
void Clear(GameData& progress, int mode, int slot);

// The rows saved into the slot under the name: the party in its order and the leader, or the placed
// registered rows in row order.
void Save(GameData& progress, int mode, int slot, std::span<const LibraryRow> rows, const std::string& name);
// The slot's party loaded into the rows, led by `leaderType`; registered rows not listed leave the
// party. The leader row index, or -1.
int LoadParty(const PartyPreset& preset, std::span<LibraryRow> rows, int leaderType);
// The registered rows placed exactly when the slot lists them.
void LoadPlacement(const FormationPreset& preset, std::span<LibraryRow> rows);

}  // namespace party_presets
