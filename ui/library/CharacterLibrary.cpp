/*
 * Fills per-type text tables from the Lua globals that the package's scripts leave behind, and
 * answers lookups by actor type. Load runs the chunks first and then the two readers, which share
 * the manager's Lua state. Lua numbers its elements from 1 and the arrays from 0, so element i
 * always lands at type i - 1. The position table is independent of the scripts: the constructor
 * derives it from kLibraryOrder, so it is valid before Load.
 */
#include "ui/library/CharacterLibrary.h"

#include <algorithm>

#include "script/ScopedLuaValue.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "talos/System/Singleton.h"
#include "talos/Utility/ShiftJis.h"

namespace {

constexpr std::uint32_t kChunkCount = 2;

// A string entry cut to the library's limit at a whole Shift-JIS character; "" for other values.
std::string LimitedText(const ScopedLuaValue& value) {
    const std::string_view text = value.String();
    // The result is a copy, so it stays valid after a caller's temporary Lua value is gone.
    return std::string(text.substr(0, Talos::Utility::SjisPrefixLength(text, CharacterLibrary::kTextLimit)));
}

// The entries 1 .. min(length, count) of a table.
int ElementCount(const ScopedLuaValue& table, int count) {
    // The minimum is taken before narrowing to int, so a huge table cannot overflow; the result is
    // at most `count`, which keeps i - 1 inside the readers' arrays.
    return static_cast<int>(std::min<std::size_t>(table.Length(), static_cast<std::size_t>(count)));
}

}  // namespace

CharacterLibrary& CharacterLibrary::GetInstance() {
    return *Talos::System::singleton<CharacterLibrary>::GetInstance();
}

CharacterLibrary::CharacterLibrary() {
    // Inverts kLibraryOrder: its first entries 45 and 30 give positions_[45] = 0 and
    // positions_[30] = 1, while the types it lacks keep kNotListed.
    positions_.fill(kNotListed);
    for (std::size_t position = 0; position < kLibraryOrder.size(); ++position) {
        positions_[kLibraryOrder[position]] = static_cast<std::uint8_t>(position);
    }
}

bool CharacterLibrary::Load(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts) {
    Talos::FileArchiver::TaArchiveManager package;
    // The state is tested first, so no package is opened without one to run its chunks in.
    if (scripts.GetState() == nullptr || !OpenScriptPackage(package, kPackageName, parent)) {
        return false;
    }
    // The chunks run in order, and the first failure returns before either global is read.
    for (std::uint32_t entry = 0; entry < kChunkCount; ++entry) {
        if (!RunScriptPackageEntry(scripts, package, entry)) {
            return false;
        }
    }
    ReadConditions(scripts.GetState());
    ReadAbilities(scripts.GetState());
    return true;
}

// Element i's "text" is appended to condition i - 1 without its first byte (the data writes a
// filler byte there) and without tabs.
void CharacterLibrary::ReadConditions(lua_State* L) {
    const ScopedLuaValue conditions = ScopedLuaValue::Global(L, "LibraryCondition");
    const int count = ElementCount(conditions, kTypeCount);
    for (int i = 1; i <= count; ++i) {
        const ScopedLuaValue element = conditions.At(i);
        std::string text = LimitedText(element.Field("text"));
        if (!text.empty()) {
            text.erase(0, 1);
        }
        // Tabs go after the filler byte: were they removed first, a tab in the filler's place
        // would cost the text its first real character. No Shift-JIS trail byte has the value of a
        // tab, so removing single bytes splits no character.
        text.erase(std::remove(text.begin(), text.end(), '\t'), text.end());
        conditions_[i - 1] += text;
    }
}

// Element i lists the lines of type i - 1, each {number, text}; a line that is no table is skipped.
void CharacterLibrary::ReadAbilities(lua_State* L) {
    const ScopedLuaValue abilities = ScopedLuaValue::Global(L, "LibraryAbility");
    const int count = ElementCount(abilities, kTypeCount);
    for (int i = 1; i <= count; ++i) {
        std::vector<LibraryAbilityEntry>& list = abilities_[i - 1];
        list.clear();
        const ScopedLuaValue lines = abilities.At(i);
        // Skipped lines leave no gap, so an entry's index in the list can be lower than j - 1.
        for (std::size_t j = 1; j <= lines.Length(); ++j) {
            const ScopedLuaValue line = lines.At(static_cast<int>(j));
            if (!line.IsTable()) {
                continue;
            }
            LibraryAbilityEntry entry;
            entry.number = TruncateToField<std::int32_t>(line.At(1).Number());
            entry.text = LimitedText(line.At(2));
            list.push_back(std::move(entry));
        }
    }
}

const std::string& CharacterLibrary::GetConditionText(int type) const {
    // A static empty value gives the returned reference something to refer to after the call.
    static const std::string kNone;
    return type >= 0 && type < kTypeCount ? conditions_[type] : kNone;
}

const std::vector<LibraryAbilityEntry>& CharacterLibrary::GetAbilities(int type) const {
    static const std::vector<LibraryAbilityEntry> kNone;
    return type >= 0 && type < kTypeCount ? abilities_[type] : kNone;
}

std::uint64_t CharacterLibrary::GetTotalPlayHours(const ILibraryProgress& progress) {
    // Integer division drops the started hour: 7199 seconds count as 1.
    return progress.GetTotalPlaySeconds() / 3600;
}

std::uint8_t CharacterLibrary::GetLibraryPosition(int type) const {
    return type >= 0 && type < kTypeCount ? positions_[type] : kNotListed;
}
