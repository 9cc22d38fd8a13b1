#pragma once
// The tactics a character acts by, and the orders given to the whole party: one tactic for every
// partner and the player, or back to each partner's own standing order. Characters brought in by a
// summoning keep their tactics through both.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CActor;
class GameData;

namespace tactics {

inline constexpr int kFollow = 0;
inline constexpr int kFightAlongside = 1;
inline constexpr int kActFreely = 2;
inline constexpr int kStay = 3;
inline constexpr int kCount = 4;

// The panel label of a tactic ("私についてきて" …); empty outside 0..3.
std::string_view Label(int tactic);
// The colour of a tactic's bar as red, green, blue; white outside 0..3.
struct Tint {
    float red, green, blue;
};
Tint TintOf(int tactic);

// The partners that are not summoned and the player get the tactic.
void GiveEveryone(int tactic, CActor& player, std::span<CActor* const> partners);
// Each partner not summoned gets the standing order of its character's entry; one without an entry
// keeps its tactic.
void RestoreStandingOrders(std::span<CActor* const> partners, const GameData& progress);
// The log line of an order to the whole party in the player's name.
std::string OrderLine(int tactic, const char* playerName);

}  // namespace tactics
