/*
 * Gives the animation scripts their functions for filling clips with images and setting those
 * images up. Register puts the functions into one global table. Each function that takes a
 * reference looks it up in the system bound to the Lua state before using it, so an unknown
 * pointer is never followed. Scripts add images to a clip, configure them through the image
 * functions, and call play to append the actions that later start them.
 */
#include "script/AnimationCommand.h"

#include "script/AnimationSystem.h"
#include "script/LuaTable.h"

using Talos::Graphics::AnimationImage;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kAlphaPerStep = 0.003921569f;  // 1 / 255

AnimationClip* ClipArg(lua_State* L, int index) {
    AnimationSystem* system = AnimationCommand::SystemOf(L);
    // FindClip only compares addresses, so the pointer from the script is not dereferenced unless
    // it matches a clip.
    return system != nullptr && lua_islightuserdata(L, index) ? system->FindClip(lua_touserdata(L, index))
                                                              : nullptr;
}

AnimationImage* ImageArg(lua_State* L, int index) {
    AnimationSystem* system = AnimationCommand::SystemOf(L);
    return system != nullptr && lua_islightuserdata(L, index) ? system->FindImage(lua_touserdata(L, index))
                                                              : nullptr;
}

float FloatArg(lua_State* L, int index) {
    // lua_tonumber gives 0 for a missing or non-numeric argument, so a scaling left out becomes 0,
    // not 1.
    return static_cast<float>(lua_tonumber(L, index));
}

std::uint8_t ByteArg(lua_State* L, int index) {
    // Only the low 8 bits are kept: 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(LuaIntArgument(L, index));
}

// Returns 1, the number of Lua results, so that callers can return it directly.
int PushReference(lua_State* L, void* reference) {
    if (reference == nullptr) {
        lua_pushnil(L);
    } else {
        lua_pushlightuserdata(L, reference);
    }
    return 1;
}

int GetClip(lua_State* L) {
    AnimationSystem* system = AnimationCommand::SystemOf(L);
    // As an unsigned value a negative index becomes very large, so the one comparison with
    // kClipCount rejects it too. Clips count from 0, unlike the images in get_image.
    const auto index = static_cast<std::uint32_t>(LuaIntArgument(L, 1));
    return PushReference(L, system != nullptr && lua_isnumber(L, 1) && index < AnimationSystem::kClipCount
                                ? system->GetClip(static_cast<int>(index))
                                : nullptr);
}

int ClearClip(lua_State* L) {
    if (AnimationClip* clip = ClipArg(L, 1)) {
        // References to the clip's images stop resolving from here on, since FindImage searches
        // only the images that clips still hold.
        clip->Clear();
    }
    return 0;
}

int AddImage(lua_State* L) {
    AnimationClip* clip = ClipArg(L, 1);
    if (clip == nullptr) {
        return PushReference(L, nullptr);
    }
    const std::int32_t file = LuaIntArgument(L, 2);
    const std::int32_t index = LuaIntArgument(L, 3) & 0xFFFF;
    // The image is held through a unique_ptr, so the reference given to the script stays good when
    // more images are added.
    auto& image = clip->images.emplace_back(std::make_unique<AnimationImage>());
    // The file goes into the upper 16 bits of the key and the index into the lower: file 3 and
    // index 5 give 196608 + 5 = 196613. The shift is done unsigned so that a large file number
    // cannot overflow a signed value.
    image->SetKey(static_cast<std::int32_t>(static_cast<std::uint32_t>(file) << 16) | index);
    return PushReference(L, image.get());
}

int GetImage(lua_State* L) {
    AnimationClip* clip = ClipArg(L, 1);
    const std::int32_t n = LuaIntArgument(L, 2);
    // Scripts count images from 1, so n = 1 is images[0], and n equal to the size is still valid.
    if (clip == nullptr || n < 1 || n > static_cast<std::int32_t>(clip->images.size())) {
        return PushReference(L, nullptr);
    }
    return PushReference(L, clip->images[static_cast<std::size_t>(n - 1)].get());
}

int GetNumImages(lua_State* L) {
    AnimationClip* clip = ClipArg(L, 1);
    lua_pushinteger(L, clip != nullptr ? static_cast<lua_Integer>(clip->images.size()) : 0);
    return 1;
}

int Play(lua_State* L) {
    if (AnimationClip* clip = ClipArg(L, 1)) {
        // Adds one action for each image present now. Images added afterwards need another call,
        // which adds actions for the earlier images again. Nothing starts here: UpdateClips runs
        // the actions once PlayClip has set the clip playing.
        for (const auto& image : clip->images) {
            clip->actions.emplace_back(*image);
        }
    }
    return 0;
}

// The image setters: each does nothing for a reference that is no image.
template <void (*Apply)(lua_State*, AnimationImage&)>
int OnImage(lua_State* L) {
    if (AnimationImage* image = ImageArg(L, 1)) {
        Apply(L, *image);
    }
    return 0;
}

void SetLocation(lua_State* L, AnimationImage& image) {
    image.SetLocation(FloatArg(L, 2), FloatArg(L, 3));
}
void SetCenter(lua_State* L, AnimationImage& image) {
    image.SetCenter(FloatArg(L, 2), FloatArg(L, 3));
}
void SetScaling(lua_State* L, AnimationImage& image) {
    image.SetScaling(FloatArg(L, 2), FloatArg(L, 3));
}
void SetRotation(lua_State* L, AnimationImage& image) {
    // Scripts give degrees: 90 becomes about 1.5708 radians.
    image.SetRotation(FloatArg(L, 2) * kRadiansPerDegree);
}
void SetAlpha(lua_State* L, AnimationImage& image) {
    // Scripts give alpha in whole steps of 1/255: 255 is about 1 and 128 about 0.502.
    image.SetAlpha(static_cast<float>(LuaIntArgument(L, 2)) * kAlphaPerStep);
}
void SetPriority(lua_State* L, AnimationImage& image) {
    image.SetPriority(LuaIntArgument(L, 2));
}
void SetTexcoord(lua_State* L, AnimationImage& image) {
    image.SetTexcoord(LuaIntArgument(L, 2), FloatArg(L, 3), FloatArg(L, 4), FloatArg(L, 5), FloatArg(L, 6));
}
void SetLoop(lua_State* L, AnimationImage& image) {
    // In Lua only nil and false are false, so a missing argument switches the flag off, but the
    // number 0 switches it on. SetFlip reads its flags the same way.
    image.SetLoop(lua_toboolean(L, 2) != 0, lua_toboolean(L, 3) != 0);
}
void SetFlip(lua_State* L, AnimationImage& image) {
    image.SetFlip(lua_toboolean(L, 2) != 0, lua_toboolean(L, 3) != 0);
}
// A rate of 0 or less adds nothing.
void AddPose(lua_State* L, AnimationImage& image) {
    image.AddPose(FloatArg(L, 2), ByteArg(L, 3), ByteArg(L, 4), FloatArg(L, 5), FloatArg(L, 6),
                  FloatArg(L, 7), ByteArg(L, 8));
}
// A rate or a cell width of 0 or less adds nothing.
void AddSprite(lua_State* L, AnimationImage& image) {
    image.AddSprite(FloatArg(L, 2), LuaIntArgument(L, 3), LuaIntArgument(L, 4), LuaIntArgument(L, 5),
                    LuaIntArgument(L, 6), LuaIntArgument(L, 7), LuaIntArgument(L, 8));
}

// The names are what the scripts call. OnImage takes its setter as a template argument, because a
// Lua C function is a plain pointer that carries no data of its own.
constexpr luaL_Reg kFunctions[] = {
    {"get_clip", GetClip},
    {"clear_clip", ClearClip},
    {"add_image", AddImage},
    {"get_image", GetImage},
    {"get_num_images", GetNumImages},
    {"play", Play},
    {"image_set_location", OnImage<SetLocation>},
    {"image_set_center", OnImage<SetCenter>},
    {"image_set_scaling", OnImage<SetScaling>},
    {"image_set_rotation", OnImage<SetRotation>},
    {"image_set_alpha", OnImage<SetAlpha>},
    {"image_set_priority", OnImage<SetPriority>},
    {"image_set_texcoord", OnImage<SetTexcoord>},
    {"image_set_loop", OnImage<SetLoop>},
    {"image_set_flip", OnImage<SetFlip>},
    {"image_add_pose", OnImage<AddPose>},
    {"image_add_sprite", OnImage<AddSprite>},
};

}  // namespace

bool AnimationCommand::Register(lua_State* L) {
    lua_createtable(L, 0, static_cast<int>(std::size(kFunctions)));
    for (const luaL_Reg& function : kFunctions) {
        lua_pushcfunction(L, function.func);
        // The function now lies on top of the stack, which puts the table at -2; setfield pops the
        // function again.
        lua_setfield(L, -2, function.name);
    }
    lua_setglobal(L, "AnimSys");
    return true;
}

AnimationSystem* AnimationCommand::SystemOf(lua_State* L) {
    // Without a bound command set the result is null, and the lookups above then treat every
    // reference as unknown.
    AnimationCommand* command = Fetch(L);
    return command != nullptr ? &command->system_ : nullptr;
}
