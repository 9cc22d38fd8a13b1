/*
 * Looks up the texts and colours of the four tactics and writes orders into the characters' live
 * status. The lookups check the tactic number first, so a stray one gives an empty text or white
 * instead of a read past the tables. GiveEveryone overwrites the status alone and leaves the
 * character entries as they are, which is what lets RestoreStandingOrders copy the standing
 * tactics back from them.
 */
#include "ui/party/TacticsOrders.h"

#include <array>
#include <cstdio>

#include "actor/Actor.h"
#include "persist/GameData.h"

namespace tactics {
namespace {

// This table and the two below are indexed by the tactic number, so their order must follow
// kFollow, kFightAlongside, kActFreely, kStay.
constexpr std::array<std::string_view, kCount> kLabels = {"私についてきて", "いっしょに戦って", "好きにして",
                                                          "そこで待ってて"};
constexpr std::array<std::string_view, kCount> kLogNames = {"『同行』", "『応戦』", "『探索』", "『待機』"};
constexpr std::array<Tint, kCount> kTints = {Tint{0.6824f, 0.8f, 1.0f}, Tint{0.3647f, 0.9333f, 0.5765f},
                                             Tint{1.0f, 0.6039f, 0.6471f}, Tint{1.0f, 0.9451f, 0.4471f}};

bool IsTactic(int tactic) {
    return tactic >= 0 && tactic < kCount;
}

bool IsSummoned(const CActor& actor) {
    return (actor.GetStatus().stateFlags & ActorKeepTactics) != 0;
}

}  // namespace

std::string_view Label(int tactic) {
    return IsTactic(tactic) ? kLabels[static_cast<std::size_t>(tactic)] : std::string_view{};
}

Tint TintOf(int tactic) {
    return IsTactic(tactic) ? kTints[static_cast<std::size_t>(tactic)] : Tint{1, 1, 1};
}

void GiveEveryone(int tactic, CActor& player, std::span<CActor* const> partners) {
    for (CActor* partner : partners) {
        if (!IsSummoned(*partner)) {
            partner->GetStatus().tactics = static_cast<std::uint8_t>(tactic);
        }
    }
    // The player takes the order without the summoned test.
    player.GetStatus().tactics = static_cast<std::uint8_t>(tactic);
}

void RestoreStandingOrders(std::span<CActor* const> partners, const GameData& progress) {
    for (CActor* partner : partners) {
        const ActorEntry* entry = progress.FindActorEntry(partner->GetStatus().type);
        if (!IsSummoned(*partner) && entry != nullptr) {
            partner->GetStatus().tactics = entry->tactic;
        }
    }
}

std::string OrderLine(int tactic, const char* playerName) {
    if (!IsTactic(tactic)) {
        return {};
    }
    char line[256];
    // A string_view promises no terminating zero, so the order's name is printed with its byte
    // length as the precision. snprintf cuts a line that needs more than 255 bytes.
    std::snprintf(line, sizeof line, "%sはパートナー全員に%.*sの指示を出した",
                  playerName != nullptr ? playerName : "",
                  static_cast<int>(kLogNames[static_cast<std::size_t>(tactic)].size()),
                  kLogNames[static_cast<std::size_t>(tactic)].data());
    return line;
}

}  // namespace tactics
