/*
 * Binds the Adv table to the scene player. Each operation asks ScenePlayerOf for the player of its
 * own Lua thread, reads its arguments and hands them over. Line, Choice and Wait then yield, so
 * the script stops until it is resumed, while cues, flags and the clear colour return at once.
 * Missing required arguments make an operation return without yielding.
 */
#include "rules/story/AdvCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/CommandServices.h"
#include "rules/story/AdvEffectOperations.h"
#include "rules/story/AdvPictureOperations.h"
#include "text/LogWindow.h"

namespace {

std::optional<std::string_view> OptionalString(lua_State* L, int index) {
    // Lua counts numbers as strings here, so a number is accepted as text too.
    if (!lua_isstring(L, index)) {
        return std::nullopt;
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    // The view points into memory owned by Lua, so it is good only while Lua keeps that string.
    // The explicit length preserves embedded zero bytes.
    return std::string_view(text, length);
}

// A line spoken outside a scene goes to the message log, after its speaker's name.
void LogLine(std::string_view text, std::optional<std::string_view> speaker) {
    LogWindow* log = GetCommandServices().log;
    if (log == nullptr) {
        return;
    }
    log->AddMessage(speaker ? std::string(*speaker) + "「" + std::string(text) + "」" : std::string(text));
}

template <bool noWait>
int Line(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    const std::optional<std::string_view> text = OptionalString(L, 1);
    // Checked before the player, so a call without text neither shows nor logs anything.
    if (!text) {
        return 0;
    }
    if (player == nullptr) {
        LogLine(*text, OptionalString(L, 2));
        return 0;
    }
    // Without a voice number, -1 is passed on.
    const int voice = lua_isnumber(L, 3) ? static_cast<int>(lua_tointeger(L, 3)) : -1;
    player->ShowLine(*text, OptionalString(L, 2), voice, noWait);
    // lua_yield has to be the return expression of a C function; the call ends here and the script
    // goes on after it when resumed.
    return lua_yield(L, 0);
}

int Choice(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    const std::optional<std::string_view> question = OptionalString(L, 1);
    if (player == nullptr || !question || !lua_istable(L, 2)) {
        return 0;
    }
    std::vector<std::string> choices;
    // Reads entries from 1 up to the first that is neither string nor number, so a gap ends the
    // list: {"a", "b", nil, "d"} gives two choices.
    for (int k = 1;; ++k) {
        lua_rawgeti(L, 2, k);
        const std::optional<std::string_view> choice = OptionalString(L, -1);
        lua_pop(L, 1);
        if (!choice) {
            break;
        }
        choices.emplace_back(*choice);
    }
    // Fewer than two choices are not shown, and the script runs on with no result.
    if (choices.size() < 2) {
        return 0;
    }
    player->ShowChoice(*question, OptionalString(L, 3), choices);
    // Values given to the resume become the results of Adv.choice in the script.
    return lua_yield(L, 0);
}

int Wait(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    if (player == nullptr) {
        return 0;
    }
    player->Wait(static_cast<float>(luaL_optnumber(L, 1, 0)));
    return lua_yield(L, 0);
}

template <CAdvPlayer::eCueKind kind>
int Cue(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    if (player != nullptr && lua_isnumber(L, 1)) {
        player->AddCue(kind, static_cast<int>(lua_tointeger(L, 1)),
                       static_cast<float>(luaL_optnumber(L, 2, 0)));
    }
    return 0;
}

template <bool on>
int SceneFlags(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L); player != nullptr && lua_isnumber(L, 1)) {
        // The cast keeps the low 16 bits of the number.
        player->SetSceneFlags(static_cast<std::uint16_t>(lua_tointeger(L, 1)), on);
    }
    return 0;
}

int ClearColour(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L)) {
        player->SetClearColour(static_cast<float>(luaL_optnumber(L, 1, 0)),
                               static_cast<float>(luaL_optnumber(L, 2, 0)),
                               static_cast<float>(luaL_optnumber(L, 3, 0)));
    }
    return 0;
}

const luaL_Reg kAdvFunctions[] = {
    {"line", Line<false>},
    {"line_nowait", Line<true>},
    {"choice", Choice},
    {"wait", Wait},
    {"se", Cue<CAdvPlayer::kSoundEffect>},
    {"voice", Cue<CAdvPlayer::kVoice>},
    {"jingle", Cue<CAdvPlayer::kJingle>},
    {"clear_colour", ClearColour},
    {"set_flags", SceneFlags<true>},
    {"clear_flags", SceneFlags<false>},
    {nullptr, nullptr},
};

}  // namespace

bool AdvCommand::Register(lua_State* L) {
    // luaL_register leaves the table on the stack, where both calls below add their functions to
    // it; the pop then restores the stack.
    luaL_register(L, "Adv", kAdvFunctions);
    RegisterAdvPictureOperations(L);
    RegisterAdvEffectOperations(L);
    lua_pop(L, 1);
    return true;
}

CAdvPlayer* AdvCommand::ScenePlayerOf(lua_State* L) {
    AdvCommand* command = Fetch(L);
    // Comparing the thread keeps a script running beside the scene from filling the scene's player
    // or yielding in its place.
    if (command == nullptr || command->player_ == nullptr || !command->player_->IsSceneThread(L)) {
        return nullptr;
    }
    return command->player_;
}
