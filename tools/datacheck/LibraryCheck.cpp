/*
 * Runs the two chunks of the library package and checks the globals LibraryCondition and
 * LibraryAbility that they leave in the Lua state. Both are lists by actor type, with type 0 at
 * Lua index 1. CheckTypeList first decides whether a list can be walked at all, then each row is
 * checked by itself. Types named in kLibraryOrder must have a text and at least one ability, while
 * the others may be empty.
 */
#include <algorithm>
#include <string>

#include "script/ScopedLuaValue.h"
#include "script/enums/ActorEnums.h"
#include "tools/datacheck/Checks.h"
#include "ui/library/CharacterLibrary.h"

namespace datacheck {
namespace {

constexpr int kChunkCount = 2;
constexpr int kMaxAbilityLines = 6;  // the partner menu shows six lines
constexpr int kMaxAbilityLevel = 99;

// The emptiness checks ask this first, so a type outside kLibraryOrder can stay without text or
// abilities.
bool IsListed(int type) {
    return std::find(kLibraryOrder.begin(), kLibraryOrder.end(), type) != kLibraryOrder.end();
}

// A table with one element per actor type.
bool CheckTypeList(const ChunkSource& chunk, const ScopedLuaValue& list, const char* name,
                   std::vector<Diagnostic>& out) {
    if (!list.IsTable()) {
        out.push_back(chunk.At(name, "is missing; the library reads it"));
        return false;
    }
    // A wrong length is reported, yet the function still returns true, so the rows are checked as
    // well. Only a missing table ends the check.
    if (list.Length() != static_cast<std::size_t>(CharacterLibrary::kTypeCount)) {
        out.push_back(chunk.At(
            name, "has " + std::to_string(list.Length()) + " elements; one per actor type (93) is expected"));
    }
    return true;
}

void CheckText(const ChunkSource& chunk, const std::string& path, std::string_view text,
               std::vector<Diagnostic>& out) {
    // The limit is in bytes, not characters: 1023 pass and 1024 do not, and a two-byte Shift-JIS
    // character counts as two.
    if (text.size() > CharacterLibrary::kTextLimit) {
        out.push_back(chunk.At(path, "takes " + std::to_string(text.size()) + " bytes; at most 1023 fit"));
    }
}

void CheckConditions(const ChunkSource& chunk, lua_State* L, std::vector<Diagnostic>& out,
                     DataSetCounts& counts) {
    const ScopedLuaValue conditions = ScopedLuaValue::Global(L, "LibraryCondition");
    if (!CheckTypeList(chunk, conditions, "LibraryCondition", out)) {
        return;
    }
    for (int type = 0; type < CharacterLibrary::kTypeCount; ++type) {
        const std::string path = "LibraryCondition[" + std::to_string(type + 1) + "]";
        const ScopedLuaValue element = conditions.At(type + 1);
        const ScopedLuaValue text = element.Field("text");
        // A nil text is let through to the emptiness test below, which matters only for listed
        // types. Another type of value is reported and ends the row.
        if (!text.IsNil() && !text.IsString()) {
            out.push_back(chunk.At(path, std::string("has a text that is a ") + text.TypeName()));
            continue;
        }
        const std::string_view bytes = text.String();
        // The cast is needed where char is signed: there the byte 0x82 would compare as -126 and
        // slip past the test.
        if (!bytes.empty() && static_cast<unsigned char>(bytes.front()) >= 0x80) {
            out.push_back(
                chunk.At(path,
                         "starts with a Shift-JIS character; the library drops the first byte, so a "
                         "text starts with a one-byte filler such as |"));
        }
        CheckText(chunk, path, bytes, out);
        // The first byte is only the filler, so a lone "|" still counts as empty and two bytes are
        // the least that hold a text.
        if (bytes.size() <= 1 && IsListed(type)) {
            out.push_back(chunk.At(
                path, std::string("is empty; ") + eActorType::kNames[type] + " is listed in the library"));
        }
        counts.libraryTexts += bytes.size() > 1 ? 1 : 0;
    }
}

void CheckAbilities(const ChunkSource& chunk, lua_State* L, std::vector<Diagnostic>& out,
                    DataSetCounts& counts) {
    const ScopedLuaValue abilities = ScopedLuaValue::Global(L, "LibraryAbility");
    if (!CheckTypeList(chunk, abilities, "LibraryAbility", out)) {
        return;
    }
    for (int type = 0; type < CharacterLibrary::kTypeCount; ++type) {
        const std::string path = "LibraryAbility[" + std::to_string(type + 1) + "]";
        const ScopedLuaValue lines = abilities.At(type + 1);
        if (lines.Length() == 0 && IsListed(type)) {
            out.push_back(chunk.At(path, std::string("lists no ability; ") + eActorType::kNames[type] +
                                             " is listed in the library"));
        }
        if (lines.Length() > kMaxAbilityLines) {
            out.push_back(chunk.At(path, "lists more than the six abilities the partner menu shows"));
        }
        // Lua positions start at 1. Each line is a pair of level and text, and all faults of a
        // line are gathered rather than just the first.
        for (std::size_t j = 1; j <= lines.Length(); ++j) {
            const std::string linePath = path + "[" + std::to_string(j) + "]";
            const ScopedLuaValue line = lines.At(static_cast<int>(j));
            const ScopedLuaValue level = line.At(1);
            const ScopedLuaValue text = line.At(2);
            // Being a whole number is tested before the range: 1 and 99 pass, 0 and 2.5 do not.
            if (!level.IsIntegral() || level.Number() < 1 || level.Number() > kMaxAbilityLevel) {
                out.push_back(chunk.At(linePath, "needs a level from 1 to 99 first"));
            }
            if (!text.IsString() || text.String().empty()) {
                out.push_back(chunk.At(linePath, "needs a text second"));
            }
            CheckText(chunk, linePath, text.String(), out);
            ++counts.libraryAbilities;
        }
    }
}

}  // namespace

void CheckLibraryPackage(SourcePackage& package, lua_State* L, std::vector<Diagnostic>& out,
                         DataSetCounts& counts) {
    // The calls below use chunks 0 and 1 by number, so a package of another size is not run at
    // all.
    if (package.ChunkCount() != kChunkCount) {
        out.push_back(
            {package.Name(), 0, "holds " + std::to_string(package.ChunkCount()) + " chunks; 2 are expected"});
        return;
    }
    // Chunk 1 runs only if chunk 0 succeeded, and neither global is checked unless both did.
    if (package.Run(L, 0, out) && package.Run(L, 1, out)) {
        CheckConditions(package.Chunk(0), L, out, counts);
        CheckAbilities(package.Chunk(1), L, out, counts);
    }
}

}  // namespace datacheck
