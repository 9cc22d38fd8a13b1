#pragma once
// The game's seven resource archives, "resource00.dat" ... "resource06.dat" in the base directory,
// and the member codes that name the archives nested in them: a text whose first byte is the
// index of the outer archive (0 to 6, as a raw byte) and whose other bytes, up to a zero byte or
// the end, name the member entry in that archive.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "talos/FileArchiver/ArchiveManager.h"

namespace Talos::FileArchiver {

inline constexpr int kResourceArchiveCount = 7;
// The number of codes in the member code table.
inline constexpr int kMemberCodeCount = 42;

// The archive of the set that did not open: its full path and why.
struct ResourceArchiveFailure {
    std::string path;
    std::string reason;
};

// Opens the seven files in order with the game's archive key. At the first failure it stops and
// returns false, describing the file in `failure` when given: the archives before it stay open and
// the opened count stays 0. A set opened before is closed first.
bool OpenResourceArchives(ResourceArchiveFailure* failure = nullptr);
// Closes every archive of the set and frees it; nothing when there is none.
void CloseResourceArchives();
// 7 once the whole set opened, else 0.
int GetOpenedResourceArchiveCount();
// The file name of archive `index` of the set ("resource03.dat").
std::string ResourceFileName(int index);
// Archive `index` of the set, for loaders that open members themselves; null when the index lies
// outside 0 ... 6 or no set exists.
TaArchiveManager* GetResourceArchive(int index);

// A new archive opened on the member the code names; null when the code's first byte is 7 or
// more, the code names no member, or the member does not open.
std::unique_ptr<TaArchiveManager> OpenNestedArchive(std::string_view code, std::uint8_t key);

// The member code of the outer archive `archive` and the member's entry name.
std::string MakeMemberCode(std::uint8_t archive, std::string_view member);
// A member code as the user finds the member, for messages: "<archive's full path> > <member>".
std::string DescribeMemberCode(std::string_view code);
// Code `number` of the table the loaders pick members from by number (0 and 1 the actor
// catalogues, 2 and 3 the map-chip catalogues, 4 a code that names no member, 5 and 6 the movie
// banks, 7 to 37 the script packages, 9 + d being dungeon d's, 38 to 41 the sound banks); empty out
// of range.
std::string GetMemberCode(int number);

}  // namespace Talos::FileArchiver
