#pragma once
// Reading of one chunk of "actor.spk": its global table "Status" into the records of one actor type.

#include <array>
#include <string>
#include <vector>

#include "actor/ActorDatabase.h"

class ScopedLuaValue;

struct ActorStatusChunk {
    // Index: eActorCategory (Player, Friend, NonPlayer, Enemy, Boss).
    std::array<std::vector<ActorRecord>, ActorDatabase::kCategoryCount> records;
    std::string fullName;
};

// The records of every category table of `status` ("player", "friend", "npc", "enemy", "boss"; a
// table whose element 1 is a table lists one record per rank, any other is the only record) and
// the full name. Values of a wrong type take their defaults; a missing name, or one shorter than 2
// bytes, is the built-in name of `type`.
ActorStatusChunk ReadActorStatus(const ScopedLuaValue& status, int type);
