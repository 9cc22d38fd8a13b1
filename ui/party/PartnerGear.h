#pragma once
// A partner's gear during a run: its accessory (an amulet of the special kinds, worn in its amulet
// slot) and the skills attached to it as seals from skill orbs. The player's bag is where the gear
// comes from and where a taken-off accessory goes.

#include <span>

class CActor;
class IItemImpl;

namespace partner_gear {

inline constexpr int kFirstAccessoryKind = 38;
inline constexpr int kFirstSkillOrbKind = 189;
// The next seal slot when no skill can be attached.
inline constexpr int kNoSealSlot = 255;

bool IsAccessory(const IItemImpl* item);
bool IsSkillOrb(const IItemImpl* item);
// Whether a list offers the item: neither cursed nor frozen.
bool IsOffered(const IItemImpl& item);

enum class Change { Refused, Equipped, TakenOff, PlayerBagFull };

// The chosen accessory put on the partner, or taken off when it is the partner's own: taken off into
// the player's bag (PlayerBagFull, nothing changed, when it holds 20); another worn accessory trades
// places with the chosen one (with another partner it trades slots too); a bag that cannot take it
// refuses. `party` are the floor's partners.
Change ChangeAccessory(CActor& player, CActor& partner, IItemImpl& chosen, std::span<CActor* const> party);
// The orb's skill attached to the partner's accessory and the orb taken out of play; false when the
// orb is no skill orb or the accessory does not accept it.
bool AttachSkill(CActor& partner, IItemImpl& orb);
// The seal position the next skill takes on the accessory: its seal count while it has room and the
// attached seals are shown, else kNoSealSlot.
int NextSealSlot(const IItemImpl* accessory, bool effectiveView);

}  // namespace partner_gear
