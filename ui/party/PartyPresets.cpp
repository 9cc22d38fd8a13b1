/*
 * Converts between the library's rows and the stored presets, with the mode choosing between
 * parties and placements. Saving reads the rows into a slot; loading marks the rows and leaves the
 * stored progress alone. Slots are looked up through two helpers whose null result makes a
 * function do nothing or return an empty value. FillSlots has to run first so that each slot
 * number has a preset behind it.
 */
#include "ui/party/PartyPresets.h"

#include <algorithm>
#include <cstdio>

#include "ui/party/PartyRows.h"

namespace party_presets {

namespace {

PartyPreset* PartySlot(GameData& progress, int slot) {
    // A negative slot is caught before the cast, which would turn -1 into a huge index.
    return slot < 0 ? nullptr : progress.GetPartyPreset(static_cast<std::size_t>(slot));
}

FormationPreset* PlacementSlot(GameData& progress, int slot) {
    return slot < 0 ? nullptr : progress.GetFormationPreset(static_cast<std::size_t>(slot));
}

// Lists the types of the rows that have a place in the party, by rising sequence: rows with
// sequences 2, none and 0 give the third row's type, then the first's. Pointers are sorted, so the
// rows themselves stay in place, and equal sequences keep the row order.
std::vector<std::uint16_t> PartyOrder(std::span<const LibraryRow> rows) {
    std::vector<const LibraryRow*> ordered;
    for (const LibraryRow& row : rows) {
        if (row.sequence != party_rows::kNoOrder) {
            ordered.push_back(&row);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LibraryRow* a, const LibraryRow* b) { return a->sequence < b->sequence; });
    std::vector<std::uint16_t> types;
    for (const LibraryRow* row : ordered) {
        types.push_back(static_cast<std::uint16_t>(row->type));
    }
    return types;
}

std::int32_t LeaderOf(std::span<const LibraryRow> rows) {
    const auto leader = std::find_if(rows.begin(), rows.end(), [](const LibraryRow& row) {
        return (row.flags & LibraryRow::kLeader) != 0;
    });
    // Without a flagged row the preset is stored with kNoLeader, which loading takes as no wish to
    // change the lead.
    return leader == rows.end() ? kNoLeader : leader->type;
}

}  // namespace

std::string DefaultName(bool placement, int slot) {
    char name[32];
    // Slots count from 0 but names from 1, with two digits: slot 4 is numbered 05.
    std::snprintf(name, sizeof name, "%s%02d", placement ? "配置" : "パーティー", slot + 1);
    return name;
}

void FillSlots(GameData& progress, int mode) {
    if (IsPlacement(mode)) {
        while (progress.formationPresets.size() < kPlacementSlots) {
            // The size before adding is the new slot's index: a list of 3 continues with slot 3,
            // named 04. Presets already there are not touched.
            const int slot = static_cast<int>(progress.formationPresets.size());
            progress.AddFormationPreset().name = DefaultName(true, slot);
        }
        return;
    }
    while (progress.partyPresets.size() < kPartySlots) {
        const int slot = static_cast<int>(progress.partyPresets.size());
        PartyPreset& preset = progress.AddPartyPreset();
        preset.name = DefaultName(false, slot);
        // Must be set explicitly, since SlotTypes and the save menu take any other value for a
        // stored leader.
        preset.player_type = kNoLeader;
    }
}

std::vector<int> SlotTypes(GameData& progress, int mode, int slot) {
    std::vector<int> types;
    if (IsPlacement(mode)) {
        if (const FormationPreset* preset = PlacementSlot(progress, slot)) {
            types.assign(preset->partners.begin(), preset->partners.end());
        }
    } else if (const PartyPreset* preset = PartySlot(progress, slot)) {
        if (preset->player_type != kNoLeader) {
            // The leader goes in front of the members; the save menu relies on this when it marks
            // index 0 as the player.
            types.push_back(preset->player_type);
        }
        types.insert(types.end(), preset->members.begin(), preset->members.end());
    }
    return types;
}

std::string SlotName(GameData& progress, int mode, int slot) {
    if (IsPlacement(mode)) {
        const FormationPreset* preset = PlacementSlot(progress, slot);
        return preset != nullptr ? preset->name : std::string();
    }
    const PartyPreset* preset = PartySlot(progress, slot);
    return preset != nullptr ? preset->name : std::string();
}

void Rename(GameData& progress, int mode, int slot, const std::string& name) {
    if (IsPlacement(mode)) {
        if (FormationPreset* preset = PlacementSlot(progress, slot)) {
            preset->name = name;
        }
    } else if (PartyPreset* preset = PartySlot(progress, slot)) {
        preset->name = name;
    }
}

// Judged by the characters alone: a slot that was only renamed still counts as empty.
bool IsEmpty(GameData& progress, int mode, int slot) {
    if (IsPlacement(mode)) {
        const FormationPreset* preset = PlacementSlot(progress, slot);
        return preset == nullptr || preset->partners.empty();
    }
    const PartyPreset* preset = PartySlot(progress, slot);
    return preset == nullptr || preset->members.empty();
}

// Resets the slot in place and does not remove it from the list, so the slots after it keep their
// numbers.
void Clear(GameData& progress, int mode, int slot) {
    if (IsPlacement(mode)) {
        if (FormationPreset* preset = PlacementSlot(progress, slot)) {
            *preset = FormationPreset{DefaultName(true, slot), {}};
        }
    } else if (PartyPreset* preset = PartySlot(progress, slot)) {
        *preset = PartyPreset{DefaultName(false, slot), kNoLeader, {}};
    }
}

void Save(GameData& progress, int mode, int slot, std::span<const LibraryRow> rows, const std::string& name) {
    if (IsPlacement(mode)) {
        FormationPreset* preset = PlacementSlot(progress, slot);
        if (preset == nullptr) {
            return;
        }
        preset->name = name;
        // Emptied first because the list is filled by appending; the old partners would otherwise
        // remain.
        preset->partners.clear();
        for (const LibraryRow& row : rows) {
            // A placement has no order of its own, so partners are stored in row order, unlike a
            // party's members.
            if (party_rows::IsRegistered(row) && party_rows::IsMember(row)) {
                preset->partners.push_back(static_cast<std::uint16_t>(row.type));
            }
        }
        return;
    }
    if (PartyPreset* preset = PartySlot(progress, slot)) {
        *preset = PartyPreset{name, LeaderOf(rows), PartyOrder(rows)};
    }
}

int LoadParty(const PartyPreset& preset, std::span<LibraryRow> rows, int leaderType) {
    // The leader comes from the caller and not from the preset, because the stored one cannot
    // always take the lead.
    return party_rows::MarkParty(rows, preset.members, leaderType);
}

void LoadPlacement(const FormationPreset& preset, std::span<LibraryRow> rows) {
    for (LibraryRow& row : rows) {
        // Rows that are not registered keep their flags, even when the preset lists their type.
        if (!party_rows::IsRegistered(row)) {
            continue;
        }
        // The type is narrowed just as Save stored it, so both sides compare alike.
        const bool listed = std::find(preset.partners.begin(), preset.partners.end(),
                                      static_cast<std::uint16_t>(row.type)) != preset.partners.end();
        // Registered rows missing from the preset are taken out, so a load replaces the placement
        // and does not add to it: with partners 5 and 9, row type 5 loses the flag and type 7 gets
        // it. The other flag bits stay.
        row.flags = static_cast<std::uint8_t>(listed ? row.flags & ~LibraryRow::kOutOfParty
                                                     : row.flags | LibraryRow::kOutOfParty);
    }
}

}  // namespace party_presets
