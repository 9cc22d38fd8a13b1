#pragma once
// Where the entries of a data script's tables are written: the line of every table entry that a
// table constructor spells out, by its path in Lua notation ("Status.enemy[2].hp",
// "Desc.Ranks[3][1]"). Only the constructors assigned by statements of the form
// `Name = {...}`, `Name.key = {...}` or `local Name = {...}` are mapped; an entry whose value is a
// plain name of another mapped table ("ItemDropTable = DROPS") leads there. Enough of Lua's lexical
// rules are followed to skip strings and comments; anything else is skipped over.

#include <map>
#include <string>
#include <string_view>

class LuaSourceMap {
public:
    explicit LuaSourceMap(std::string_view source);

    // The line of the entry, or of the nearest enclosing entry that is mapped; 0 when none is.
    int LineOf(const std::string& path) const;

private:
    int Resolve(const std::string& path, int aliasSteps) const;

    std::map<std::string, int> lines_;
    std::map<std::string, std::string> aliases_;
};
