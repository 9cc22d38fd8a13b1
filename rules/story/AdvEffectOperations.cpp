/*
 * Passes the effect operations of the Adv table to the scene player's effect object. Tone,
 * negative and blur go to its passes, while the two rule effects go to the object itself with a
 * texture slot looked up by number. None of them yields, and outside a scene they do nothing.
 */
#include "rules/story/AdvEffectOperations.h"

#include "rules/story/AdvCommand.h"

namespace {

float NumberAt(lua_State* L, int index, float fallback = 0) {
    // The fallback covers a missing or nil argument; any other value that is not a number raises a
    // Lua error.
    return static_cast<float>(luaL_optnumber(L, index, fallback));
}

// The rule slot given at `index`; null when the argument is not a slot.
AdvTextureSlot* RuleAt(CAdvPlayer& player, lua_State* L, int index) {
    return lua_isnumber(L, index) ? player.GetSlot(static_cast<int>(lua_tointeger(L, index))) : nullptr;
}

int Tone(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L)) {
        player->GetEffect().Passes().SetTone(NumberAt(L, 1), NumberAt(L, 2), NumberAt(L, 3), NumberAt(L, 4));
    }
    return 0;
}

int Negative(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L)) {
        // Lua truth applies: Adv.negative(0) turns the inversion on, while nil, false or no
        // argument turns it off.
        player->GetEffect().Passes().SetNegative(lua_toboolean(L, 1) != 0);
    }
    return 0;
}

int Blur(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L)) {
        player->GetEffect().Passes().SetBlur(NumberAt(L, 1), NumberAt(L, 2));
    }
    return 0;
}

int BackColour(lua_State* L) {
    // The rule number is required; without it the call is ignored before the other arguments are
    // read.
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L); player != nullptr && lua_isnumber(L, 1)) {
        player->GetEffect().SetBackColour(RuleAt(*player, L, 1),
                                          {NumberAt(L, 2), NumberAt(L, 3), NumberAt(L, 4)}, NumberAt(L, 5),
                                          NumberAt(L, 6));
    }
    return 0;
}

int RuleAlpha(lua_State* L) {
    if (CAdvPlayer* player = AdvCommand::ScenePlayerOf(L); player != nullptr && lua_isnumber(L, 1)) {
        player->GetEffect().SetRuleAlpha(RuleAt(*player, L, 1), NumberAt(L, 2), NumberAt(L, 3));
    }
    return 0;
}

const luaL_Reg kEffectOperations[] = {
    {"tone", Tone},
    {"negative", Negative},
    {"blur", Blur},
    {"back_colour", BackColour},
    {"rule_alpha", RuleAlpha},
    {nullptr, nullptr},
};

}  // namespace

void RegisterAdvEffectOperations(lua_State* L) {
    // With a null name, luaL_register fills the table on top of the stack and leaves it there for
    // the caller.
    luaL_register(L, nullptr, kEffectOperations);
}
