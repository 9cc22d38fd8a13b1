#pragma once
// What the status panel and the face strip show of live actors.

#include <functional>
#include <vector>

#include "ui/hud/FacecutStrip.h"
#include "ui/hud/HudView.h"

class CActor;

// The player's numbers: level, experience, hit points, fullness, power, the condition the panel
// names now, the corrected attack and defence of the worn weapon and shield (0 without), the
// barrage level and the four barrage stocks, and the party tactic.
HudPlayer HudPlayerOf(const CActor& player);
// A partner as the face strip draws it; `hasPartyEntry` when the progress record keeps its entry.
FaceMember FaceMemberOf(const CActor& partner, bool hasPartyEntry);
// The partners with hit points left.
int CountStanding(const std::vector<CActor*>& partners);
// The party as the face strip draws it, in joining order; `hasPartyEntry` tells of each actor type
// whether the progress record keeps its entry.
std::vector<FaceMember> PartyFaces(const std::vector<CActor*>& partners,
                                   const std::function<bool(int type)>& hasPartyEntry);
