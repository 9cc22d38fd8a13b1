/*
 * Keeps one process-wide set of numbered archive files and opens archives nested inside them. A
 * nested archive is addressed by a member code, a string whose first byte is the outer archive's
 * index and whose rest is the member name. GetMemberCode builds such codes from a fixed table, and
 * OpenNestedArchive resolves them against the set, so OpenResourceArchives has to run first.
 */
#include "talos/FileArchiver/ResourceArchives.h"

#include <array>
#include <cstdio>

#include "talos/IO/Path.h"

namespace Talos::FileArchiver {
namespace {

struct ResourceSet {
    std::unique_ptr<std::array<TaArchiveManager, kResourceArchiveCount>> archives;
    int opened = 0;
};

ResourceSet& Set() {
    static ResourceSet set;
    return set;
}

struct MemberCodeRow {
    std::uint8_t archive;
    std::string_view member;
};

// The row index is the number that GetMemberCode takes, so moving a row changes what existing
// numbers mean; number 8 is "animations.spk" in archive 5. Number 4 has no member name, and
// opening its code yields null because FindEntry rejects an empty name.
constexpr MemberCodeRow kMemberCodes[kMemberCodeCount] = {
    {0, "actor_dds.cat"},
    {0, "actor_tga.cat"},
    {2, "mapchip_procedural.cat"},
    {2, "mapchip_fixed.cat"},
    {4, ""},
    {4, "movies_s.mov"},
    {4, "movies.mov"},
    {5, "animation_def.spk"},
    {5, "animations.spk"},
    {5, "stronghold01.spk"},
    {5, "tutorial.spk"},
    {5, "dungeon01.spk"},
    {5, "dungeon02.spk"},
    {5, "dungeon03.spk"},
    {5, "dungeon04.spk"},
    {5, "dungeon05.spk"},
    {5, "dungeon06.spk"},
    {5, "dungeon07.spk"},
    {5, "dungeon08.spk"},
    {5, "dungeon09.spk"},
    {5, "dungeon10.spk"},
    {5, "dungeon11.spk"},
    {5, "dungeon12.spk"},
    {5, "dungeon13.spk"},
    {5, "dungeon14.spk"},
    {5, "dungeon15.spk"},
    {5, "dungeon16.spk"},
    {5, "dungeon17.spk"},
    {5, "dungeon18.spk"},
    {5, "dungeon19.spk"},
    {5, "dungeon20.spk"},
    {5, "dungeon21.spk"},
    {5, "dungeon22.spk"},
    {5, "dungeon23.spk"},
    {5, "dungeon24.spk"},
    {5, "dungeon25.spk"},
    {5, "dungeon26.spk"},
    {5, "dungeon27.spk"},
    {6, "bgm.snd"},
    {6, "se.snd"},
    {6, "jingle.snd"},
    {6, "voice.snd"},
};

}  // namespace

std::string ResourceFileName(int index) {
    char name[32];
    // Pads to two digits, so 7 gives "resource07.dat".
    std::snprintf(name, sizeof name, "resource%02d.dat", index);
    return name;
}

bool OpenResourceArchives(ResourceArchiveFailure* failure) {
    CloseResourceArchives();
    ResourceSet& set = Set();
    set.archives = std::make_unique<std::array<TaArchiveManager, kResourceArchiveCount>>();
    for (int i = 0; i < kResourceArchiveCount; ++i) {
        TaArchiveManager& archive = (*set.archives)[i];
        if (!archive.Open(ResourceFileName(i), kGameArchiveKey)) {
            if (failure != nullptr) {
                *failure = {IO::GetFullPath(ResourceFileName(i)), archive.GetOpenError()};
            }
            // Archives opened before the failing one stay open and reachable through
            // GetResourceArchive, while the opened count remains 0. CloseResourceArchives or the
            // next OpenResourceArchives releases them.
            return false;
        }
    }
    set.opened = kResourceArchiveCount;
    return true;
}

void CloseResourceArchives() {
    ResourceSet& set = Set();
    // Destroys the archives, so pointers from GetResourceArchive end here. Nested archives keep
    // such a pointer as their parent and must be gone first.
    set.archives.reset();
    set.opened = 0;
}

int GetOpenedResourceArchiveCount() {
    return Set().opened;
}

TaArchiveManager* GetResourceArchive(int index) {
    ResourceSet& set = Set();
    if (!set.archives || index < 0 || index >= kResourceArchiveCount) {
        return nullptr;
    }
    return &(*set.archives)[index];
}

std::unique_ptr<TaArchiveManager> OpenNestedArchive(std::string_view code, std::uint8_t key) {
    if (code.empty()) {
        return nullptr;
    }
    // The cast keeps a first byte of 0x80 or more from turning into a negative index where char is
    // signed.
    TaArchiveManager* outer = GetResourceArchive(static_cast<std::uint8_t>(code.front()));
    std::string_view member = code.substr(1);
    member = member.substr(0, member.find('\0'));
    auto nested = std::make_unique<TaArchiveManager>();
    if (outer == nullptr || !nested->OpenNested(outer, std::string(member), key)) {
        return nullptr;
    }
    return nested;
}

std::string MakeMemberCode(std::uint8_t archive, std::string_view member) {
    // The index is stored as a raw byte, not a digit: archive 5 with "tutorial.spk" gives 13
    // characters, the first of value 5. Archive 0 puts a zero byte in front, so a code must be
    // passed with its length, not as a C string.
    std::string code(1, static_cast<char>(archive));
    code += member;
    return code;
}

std::string DescribeMemberCode(std::string_view code) {
    if (code.empty()) {
        return "(no member)";
    }
    return IO::GetFullPath(ResourceFileName(static_cast<std::uint8_t>(code[0]))) + " > " +
           std::string(code.substr(1));
}

std::string GetMemberCode(int number) {
    if (number < 0 || number >= kMemberCodeCount) {
        // The empty code is accepted further on: OpenNestedArchive returns null for it and
        // DescribeMemberCode says "(no member)".
        return {};
    }
    return MakeMemberCode(kMemberCodes[number].archive, kMemberCodes[number].member);
}

}  // namespace Talos::FileArchiver
