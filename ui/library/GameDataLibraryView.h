#pragma once
// The character library's view of the progress record: the characters met, the global flags and the
// play time of every player record.

#include <cstdint>
#include <optional>

#include "persist/GameData.h"
#include "ui/library/LibraryList.h"

class GameDataLibraryView : public ILibraryProgress {
public:
    explicit GameDataLibraryView(const GameData& data) : data_(data) {}
    std::optional<LibraryActorEntry> FindActorEntry(int type) const override;
    int GetActorEntryCount() const override;
    bool HasGlobalFlag(int flag) const override { return data_.IsGlobalFlagSet(flag); }
    // The play time of every player record together.
    std::uint64_t GetTotalPlaySeconds() const override;

private:
    const GameData& data_;
};
