#pragma once
// The service sets of the characters' menu, one per kind (0..16): the character's actor type, the
// texts of its four options (talk, service, join, part; null where it has none), how its service
// runs, the bag list it picks an item from and the question it asks first.

#include <cstdint>

enum class NpcServiceMode : std::uint8_t {
    kDirect,  // the service runs at once
    kAsk,     // the question first
    kItem,    // an item from the list, then the question about it
};

struct NpcService {
    int actorType;  // -1: the character named by its object id (kinds 15 and 16)
    const char* talk;
    const char* service;
    const char* join;
    const char* part;
    NpcServiceMode mode;
    int listMode;          // an InventoryListMode for kItem
    const char* question;  // %s: the chosen item's name; kind 9's second %s the fee
    const char* talkScript;
};

inline constexpr int kNpcKindCount = 17;
inline constexpr int kNpcPartnerKind = 15;
inline constexpr int kNpcPlayerKind = 16;

// The set of a kind; null outside 0..16.
const NpcService* FindNpcService(int kind);
