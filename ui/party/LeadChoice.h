#pragma once
// Who may lead the party out of the base: six characters pass the lead among themselves, each only
// while the player has met it and it stands on the floor with hit points left.

#include <array>
#include <span>

#include "ui/library/LibraryList.h"
#include "ui/party/PartyRun.h"

namespace lead_choice {

// The characters that may lead, in the order the lead is passed on.
inline constexpr std::array<int, 6> kLeaders = {51, 60, 18, 58, 40, 30};

bool IsLeadingCharacter(int type);
// The row of the type that may take the lead now, or null: a leading character the rows list as met
// and shown, standing on the floor.
LibraryRow* FindLeadRow(std::span<LibraryRow> rows, const IPartyRun& party, int type);
// The lead handed from a leading character to another: true when both are leading characters and
// `next` may take the lead now.
bool CanHandOver(std::span<LibraryRow> rows, const IPartyRun& party, int current, int next);

}  // namespace lead_choice
