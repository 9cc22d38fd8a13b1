#pragma once
// A progress record for the character library: the characters met, the global flags set and the
// play time, as the test sets them.

#include <map>
#include <optional>
#include <set>

#include "ui/library/LibraryList.h"

class FakeLibraryProgress : public ILibraryProgress {
public:
    std::optional<LibraryActorEntry> FindActorEntry(int type) const override {
        const auto found = entries.find(type);
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    }
    int GetActorEntryCount() const override { return static_cast<int>(entries.size()); }
    bool HasGlobalFlag(int flag) const override { return flags.count(flag) != 0; }
    std::uint64_t GetTotalPlaySeconds() const override { return playSeconds; }

    std::map<int, LibraryActorEntry> entries;
    std::set<int> flags;
    std::uint64_t playSeconds = 0;
};
