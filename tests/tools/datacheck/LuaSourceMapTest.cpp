/*
 * Parses one Lua text into a LuaSourceMap and asks it for the line of table paths such as ROWS[2]
 * or Status.enemy[1].name. The text mixes nested constructors with braces that open or close
 * nothing.
 */
#include "tools/datacheck/LuaSourceMap.h"

#include <gtest/gtest.h>

namespace {

TEST(LuaSourceMap, MapsEveryConstructorEntryToItsLine) {
    const LuaSourceMap map(
        "-- a comment with { braces }\n"             // 1
        "local ROWS = {\n"                           // 2
        "    { 1, \"}\" },  --[[ a } long\n"         // 3
        "    comment ]] { 2, '{' },\n"               // 4
        "}\n"                                        // 5
        "Status = {\n"                               // 6
        "    race = f({ 1, 2 }, [[ } ]]),\n"         // 7
        "    enemy = {\n"                            // 8
        "        { name = \"a\", drops = ROWS },\n"  // 9
        "        { [2] = 5,\n"                       // 10
        "          ['key'] = { 7 } },\n"             // 11
        "    },\n"                                   // 12
        "}\n"                                        // 13
        "Status.more = { x = 1 }\n");                // 14
    // A path with no entry falls back to its nearest mapped parent, and an unknown table gives 0.
    const std::pair<const char*, int> cases[] = {
        {"ROWS[1]", 3},
        {"ROWS[2]", 4},
        {"Status", 6},
        {"Status.race", 7},
        {"Status.enemy", 8},
        {"Status.enemy[1].name", 9},
        {"Status.enemy[1].hp", 9},           // unmapped: its record
        {"Status.enemy[1].drops[2][1]", 4},  // through the name of another table
        {"Status.enemy[1].drops", 9},
        {"Status.enemy[2][2]", 10},
        {"Status.enemy[2].key", 10},  // a key that is no integer is not mapped
        {"Status.more.x", 14},
        {"Other[1]", 0},
    };
    for (const auto& [path, line] : cases) {
        EXPECT_EQ(map.LineOf(path), line) << path;
    }
}

}  // namespace
