#pragma once
// The character library: for every actor type its appearance-condition text and ability lines from
// the script package "library.spk", the library position of the listed characters, and the list
// the library and party screens rebuild from the progress record.

#include <array>
#include <cstdint>
#include <lua.hpp>
#include <span>
#include <string>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/SpriteSink.h"
#include "ui/library/LibraryList.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuScreen.h"

class ScriptManager;

// One ability line: the number the script gives first (the level at which a partner gains the
// ability) and its text.
struct LibraryAbilityEntry {
    std::int32_t number = 0;
    std::string text;
};

class CharacterLibrary {
public:
    static constexpr int kTypeCount = 93;
    static constexpr std::uint8_t kNotListed = 255;
    static constexpr std::size_t kTextLimit = 1023;
    static constexpr const char* kPackageName = "library.spk";

    // The game's library, constructed on first use and destroyed at exit.
    static CharacterLibrary& GetInstance();

    // Empty texts and lists; the library positions of kLibraryOrder.
    CharacterLibrary();

    // Runs chunks 0 and 1 of "library.spk" (nested in `parent`) in the manager's state, then reads
    // the globals "LibraryCondition" and "LibraryAbility". False, with the failure reported and the
    // texts left empty, when the package does not open or a chunk is missing, does not load or
    // raises an error.
    bool Load(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts);

    // The appearance condition of the type ("" out of range).
    const std::string& GetConditionText(int type) const;
    // The ability lines of the type (none out of range).
    const std::vector<LibraryAbilityEntry>& GetAbilities(int type) const;
    // The play time of every route record of the progress record together, in whole hours.
    static std::uint64_t GetTotalPlayHours(const ILibraryProgress& progress);

    // The index of the type in kLibraryOrder, or kNotListed.
    std::uint8_t GetLibraryPosition(int type) const;

    // The type's portrait cell at (x, y), 90 x 90: the placeholder for a hidden row or a type the
    // library does not list; black for an unregistered row, grey for a row out of the party unless
    // it leads (after the black). The colour is white with the alpha (in steps of 1/255) afterwards.
    void DrawPortrait(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& portraits,
                      float x, float y, float alpha, int type, std::uint8_t flags) const;
    // The list's rows as a grid, row i at column x 90 + 55 and top + line x 100 of positions[i]:
    // its portrait, the name plate with its stars and, with `showNumbers`, its sequence number when
    // not negative. Each picture is left out while its image cannot be had at once.
    void DrawPortraitWithNumber(IMenuScreen& screen, std::span<const library_portraits::GridCell> positions,
                                float top, float alpha, bool showNumbers) const;

    LibraryList& GetList() { return list_; }
    const LibraryList& GetList() const { return list_; }

private:
    void ReadConditions(lua_State* L);
    void ReadAbilities(lua_State* L);

    std::array<std::string, kTypeCount> conditions_;
    std::array<std::vector<LibraryAbilityEntry>, kTypeCount> abilities_;
    std::array<std::uint8_t, kTypeCount> positions_;
    LibraryList list_;
};
