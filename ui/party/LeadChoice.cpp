/*
 * Decides who may take the lead by joining three sources: the fixed leader list, the actors
 * standing in the run and the library rows.
 */
#include "ui/party/LeadChoice.h"

#include <algorithm>

namespace lead_choice {

bool IsLeadingCharacter(int type) {
    return std::find(kLeaders.begin(), kLeaders.end(), type) != kLeaders.end();
}

LibraryRow* FindLeadRow(std::span<LibraryRow> rows, const IPartyRun& party, int type) {
    if (!IsLeadingCharacter(type) || party.FindStandingActor(type) == nullptr) {
        return nullptr;
    }
    // Either flag alone rules a row out. The pointer returned leads into the caller's rows and
    // lives no longer than they do.
    const auto row = std::find_if(rows.begin(), rows.end(), [type](const LibraryRow& r) {
        return r.type == type && (r.flags & (LibraryRow::kNotRegistered | LibraryRow::kHidden)) == 0;
    });
    return row == rows.end() ? nullptr : &*row;
}

bool CanHandOver(std::span<LibraryRow> rows, const IPartyRun& party, int current, int next) {
    return IsLeadingCharacter(current) && FindLeadRow(rows, party, next) != nullptr;
}

}  // namespace lead_choice
