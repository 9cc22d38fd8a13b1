/*
 * Implements the Lua functions with which a story script places and moves its pictures, and
 * registers them by name. Each finds the running scene's player from the Lua state, reads its
 * arguments, partly through the small field readers, and changes the stage or the player; without
 * a player it does nothing and the script goes on. Standing pictures are numbered from 1 in
 * scripts and from 0 in the stage, while images keep the number that the image operation returned.
 * The wait_animation and movie operations can suspend the script's coroutine until it is resumed.
 */
#include "rules/story/AdvPictureOperations.h"

#include <string_view>
#include <vector>

#include "rules/story/AdvCommand.h"

namespace {

constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;

// A missing or non-numeric field gives the fallback, but a string that Lua can convert, such as
// "12", counts as a number. The pop leaves the stack level, so calls can follow one another on the
// same table.
float NumberField(lua_State* L, int table, const char* name, float fallback = 0) {
    lua_getfield(L, table, name);
    const float value = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : fallback;
    lua_pop(L, 1);
    return value;
}

// Follows Lua's truth rule: only false, nil or a missing field gives false, so loop = 0 turns
// looping on.
bool BoolField(lua_State* L, int table, const char* name) {
    lua_getfield(L, table, name);
    const bool value = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return value;
}

// Element k (from 1) of the array at `table`, a number; the fallback when it is not one.
float NumberAt(lua_State* L, int table, int k, float fallback = 0) {
    lua_rawgeti(L, table, k);
    const float value = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : fallback;
    lua_pop(L, 1);
    return value;
}

// The rectangle {l, t, r, b} in the field of the table; empty when there is none.
Talos::Graphics::TaRect RectField(lua_State* L, int table, const char* name) {
    lua_getfield(L, table, name);
    Talos::Graphics::TaRect rect;
    if (lua_istable(L, -1)) {
        const int at = lua_gettop(L);
        rect = {NumberAt(L, at, 1), NumberAt(L, at, 2), NumberAt(L, at, 3), NumberAt(L, at, 4)};
    }
    lua_pop(L, 1);
    return rect;
}

// A missing field asks for slot -1, so leaving it out is not the same as naming slot 0.
AdvTextureSlot* SlotField(CAdvPlayer& player, lua_State* L, int table, const char* name) {
    return player.GetSlot(static_cast<int>(NumberField(L, table, name, -1)));
}

// The tween key of the table at `index`; a curve or target out of range is kept to 0..7.
AdvTweenSet::Key TweenKey(lua_State* L, int index) {
    AdvTweenSet::Key key;
    // The mask wraps instead of clamping: 9 becomes 1 and -1 becomes 7.
    key.target = static_cast<std::uint8_t>(static_cast<int>(NumberField(L, index, "target")) & 7);
    key.curve = static_cast<std::uint8_t>(static_cast<int>(NumberField(L, index, "curve")) & 7);
    key.value = NumberField(L, index, "value");
    key.period = NumberField(L, index, "period");
    key.start = NumberField(L, index, "start");
    // Falls back to the start just read, so start must be filled in first, and a key without a
    // finish has no length.
    key.end = NumberField(L, index, "finish", key.start);
    key.flags = BoolField(L, index, "loop") ? Talos::Graphics::kTweenLoops : 0;
    return key;
}

// The standing picture at the position given at `index` (1 to 4) of the running scene.
AdvStandingPicture* StandingPicture(lua_State* L, int index) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    return player != nullptr && lua_isnumber(L, index)
               ? player->GetStage().Picture(static_cast<int>(lua_tointeger(L, index)) - 1)
               : nullptr;
}

CAdvImage* SceneImage(lua_State* L, int index) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    return player != nullptr && lua_isnumber(L, index)
               ? player->GetStage().Image(static_cast<int>(lua_tointeger(L, index)))
               : nullptr;
}

CAdvBackground::eTransition TransitionMode(lua_State* L, int table) {
    lua_getfield(L, table, "mode");
    const char* mode = lua_tostring(L, -1);
    lua_pop(L, 1);
    // A missing or unknown mode means no transition, which makes Background change the picture at
    // once.
    if (mode == nullptr) {
        return CAdvBackground::kNoTransition;
    }
    const std::string_view name(mode);
    return name == "fade"   ? CAdvBackground::kCrossFade
           : name == "rule" ? CAdvBackground::kRuleTransition
                            : CAdvBackground::kNoTransition;
}

int Background(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    AdvTextureSlot* slot = player != nullptr && lua_isnumber(L, 1)
                               ? player->GetSlot(static_cast<int>(lua_tointeger(L, 1)))
                               : nullptr;
    if (slot == nullptr) {
        return 0;
    }
    CAdvBackground& background = player->GetStage().Background();
    const Talos::Graphics::TaRect whole{0, 0, kScreenWidth, kScreenHeight};
    const CAdvBackground::eTransition mode =
        lua_istable(L, 2) ? TransitionMode(L, 2) : CAdvBackground::kNoTransition;
    // A transition needs a picture to start from, so the first background goes in at once even
    // when a mode is given: visible, centred at (640, 360) and taken from the top left 1280 by 720
    // of its texture.
    if (mode == CAdvBackground::kNoTransition || background.GetSlot() == nullptr) {
        background.SetSlot(slot);
        background.source = whole;
        background.x = kScreenWidth / 2;
        background.y = kScreenHeight / 2;
        background.SetFlag(CAdvImage::kVisible, true);
        return 0;
    }
    // Argument 2 is surely a table here, since only a table can give a mode, so its fields are
    // read without another check.
    background.SetPending(slot, whole);
    background.StartTransition(mode, NumberField(L, 2, "time"), SlotField(*player, L, 2, "rule"),
                               NumberField(L, 2, "vague"));
    return 0;
}

int BackgroundTween(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    if (player != nullptr && lua_istable(L, 1)) {
        CAdvBackground& background = player->GetStage().Background();
        background.tweens.Add(TweenKey(L, 1));
        background.SetFlag(CAdvImage::kTweenRunning, true);
    }
    return 0;
}

int Image(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    AdvTextureSlot* slot = player != nullptr && lua_isnumber(L, 1)
                               ? player->GetSlot(static_cast<int>(lua_tointeger(L, 1)))
                               : nullptr;
    // The slot is checked first so that a bad one does not use up an image. Number 0 stands for no
    // image, and the script then gets nothing back.
    const int number = slot != nullptr ? player->GetStage().AddImage() : 0;
    if (number == 0) {
        return 0;
    }
    CAdvImage& image = *player->GetStage().Image(number);
    image.SetSlot(slot);
    image.x = static_cast<float>(luaL_optnumber(L, 2, 0));
    image.y = static_cast<float>(luaL_optnumber(L, 3, 0));
    // Arguments 4 and 5 are the width and height, measured from the texture's top left corner; if
    // both are left out, the rectangle is empty.
    image.source = {0, 0, static_cast<float>(luaL_optnumber(L, 4, 0)),
                    static_cast<float>(luaL_optnumber(L, 5, 0))};
    image.priority = static_cast<std::uint16_t>(luaL_optinteger(L, 6, 0));
    image.SetFlag(CAdvImage::kVisible, true);
    lua_pushinteger(L, number);
    return 1;
}

int ImageTween(lua_State* L) {
    if (CAdvImage* image = SceneImage(L, 1); image != nullptr && lua_istable(L, 2)) {
        image->tweens.Add(TweenKey(L, 2));
        image->SetFlag(CAdvImage::kTweenRunning, true);
        // The restart flag belongs to the whole set, so the last call decides: a later tween
        // without a true third argument turns restarting off for the earlier keys too.
        image->SetFlag(CAdvImage::kTweenRestarts, lua_toboolean(L, 3) != 0);
    }
    return 0;
}

int Frames(lua_State* L) {
    CAdvImage* image = SceneImage(L, 1);
    if (image == nullptr || !lua_istable(L, 2)) {
        return 0;
    }
    Talos::Graphics::SpriteFrame run;
    run.cellWidth = static_cast<std::uint16_t>(NumberField(L, 2, "w"));
    run.cellHeight = static_cast<std::uint16_t>(NumberField(L, 2, "h"));
    // The run starts on its first cell. Cell numbers and columns are held in 8 bits, so a script
    // must keep them within 0 to 255.
    run.firstCell = run.currentCell = static_cast<std::uint8_t>(NumberField(L, 2, "first"));
    run.lastCell = static_cast<std::uint8_t>(NumberField(L, 2, "last"));
    // Defaults to 1 because a cell of no columns draws nothing.
    run.columns = static_cast<std::uint8_t>(NumberField(L, 2, "columns", 1));
    run.frameTime = NumberField(L, 2, "time");
    image->frames.AddRun(run);
    image->SetFlag(CAdvImage::kFramesRunning, true);
    image->SetFlag(CAdvImage::kFramesRestart, lua_toboolean(L, 3) != 0);
    return 0;
}

// The entries of the array in the field, each read from the table on the stack's top.
template <typename Read>
void ForEachEntry(lua_State* L, int table, const char* name, Read read) {
    lua_getfield(L, table, name);
    const int list = lua_gettop(L);
    // Stops at the first entry that is not a table, so a hole ends the list: {a, nil, b} gives
    // only a. When the field itself is not a table the body never runs, and just the field is
    // popped.
    for (int k = 1; lua_istable(L, list); ++k) {
        lua_rawgeti(L, list, k);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        read(lua_gettop(L));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

int Stand(lua_State* L) {
    AdvStandingPicture* picture = StandingPicture(L, 1);
    if (picture == nullptr || !lua_istable(L, 2)) {
        return 0;
    }
    // Not null here: StandingPicture returns a picture only after finding the player.
    CAdvPlayer& player = *AdvCommand::ScenePlayerOf(L);
    std::vector<AdvPose> poses;
    ForEachEntry(L, 2, "poses", [&](int entry) {
        poses.push_back(
            {SlotField(player, L, entry, "slot"), static_cast<std::uint16_t>(NumberField(L, entry, "w")),
             static_cast<std::uint16_t>(NumberField(L, entry, "h")), RectField(L, entry, "face")});
    });
    std::vector<AdvFace> faces;
    ForEachEntry(L, 2, "faces", [&](int entry) {
        faces.push_back({SlotField(player, L, entry, "slot"), RectField(L, entry, "rect")});
    });
    // Without a pose the picture keeps its old parts and place; the faces may be empty.
    if (poses.empty()) {
        return 0;
    }
    picture->SetParts(std::move(poses), std::move(faces));
    picture->x = static_cast<float>(luaL_optnumber(L, 3, kScreenWidth / 2));
    picture->y = static_cast<float>(luaL_optnumber(L, 4, 0));
    return 0;
}

int Pose(lua_State* L) {
    if (AdvStandingPicture* picture = StandingPicture(L, 1); picture != nullptr && lua_isnumber(L, 2)) {
        picture->SetPose(static_cast<int>(lua_tointeger(L, 2)) - 1);
        if (lua_isnumber(L, 3)) {
            picture->SetFace(static_cast<int>(lua_tointeger(L, 3)) - 1);
        }
    }
    return 0;
}

int Face(lua_State* L) {
    if (AdvStandingPicture* picture = StandingPicture(L, 1); picture != nullptr && lua_isnumber(L, 2)) {
        picture->SetFace(static_cast<int>(lua_tointeger(L, 2)) - 1);
    }
    return 0;
}

int StandTween(lua_State* L) {
    if (AdvStandingPicture* picture = StandingPicture(L, 1); picture != nullptr && lua_istable(L, 2)) {
        picture->tweens.Add(TweenKey(L, 2));
    }
    return 0;
}

int Unstand(lua_State* L) {
    if (AdvStandingPicture* picture = StandingPicture(L, 1)) {
        picture->Reset();
    }
    return 0;
}

int StandFront(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    if (player != nullptr && lua_isnumber(L, 1)) {
        player->GetStage().BringToFront(static_cast<int>(lua_tointeger(L, 1)) - 1);
    }
    return 0;
}

int WaitAnimation(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    if (player == nullptr) {
        return 0;
    }
    const char* kind = lua_tostring(L, 1);
    const std::string_view what = kind != nullptr ? kind : "";
    // Both pointers are null when the kind is missing or unknown, or when its number finds
    // nothing; the script is suspended all the same.
    player->WaitForAnimation(what == "stand" ? StandingPicture(L, 2) : nullptr,
                             what == "image" ? SceneImage(L, 2) : nullptr);
    // Yielding must come last, as control does not return into this function; the wait is
    // therefore set up first.
    return lua_yield(L, 0);
}

int Fade(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    const char* kind = lua_tostring(L, 1);
    if (player == nullptr || kind == nullptr) {
        return 0;
    }
    const std::string_view direction(kind);
    // Any other word has to stop here, since the choice below would take it for out.
    if (direction != "in" && direction != "out") {
        return 0;
    }
    player->StartFade(
        direction == "in" ? ScreenFade::kFadingIn : ScreenFade::kFadingOut,
        static_cast<float>(luaL_optnumber(L, 2, 0)), static_cast<float>(luaL_optnumber(L, 3, 0)),
        static_cast<float>(luaL_optnumber(L, 4, 0)), static_cast<float>(luaL_optnumber(L, 5, 0)));
    return 0;
}

int Movie(lua_State* L) {
    CAdvPlayer* player = AdvCommand::ScenePlayerOf(L);
    // The script is suspended only when PlayMovie succeeds; otherwise it goes straight on to its
    // next command instead of waiting for a movie that did not start.
    if (player == nullptr || !lua_isnumber(L, 1) ||
        !player->PlayMovie(static_cast<int>(lua_tointeger(L, 1)))) {
        return 0;
    }
    return lua_yield(L, 0);
}

// The names on the left are the keys scripts call; the null pair marks the end for luaL_register.
const luaL_Reg kPictureOperations[] = {
    {"bg", Background},
    {"bg_tween", BackgroundTween},
    {"image", Image},
    {"tween", ImageTween},
    {"frames", Frames},
    {"stand", Stand},
    {"pose", Pose},
    {"face", Face},
    {"stand_tween", StandTween},
    {"unstand", Unstand},
    {"stand_front", StandFront},
    {"wait_animation", WaitAnimation},
    {"fade", Fade},
    {"movie", Movie},
    {nullptr, nullptr},
};

}  // namespace

// With a null library name the functions go into the table on top of the stack, so the caller must
// push that table first; it is still there afterwards.
void RegisterAdvPictureOperations(lua_State* L) {
    luaL_register(L, nullptr, kPictureOperations);
}
