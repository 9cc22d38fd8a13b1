#pragma once
// Enumerations of drawing: render-queue priorities and the animation scripts' tables.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Render-queue priorities; a smaller number lies nearer to the viewer.
#define FESTA_DRAW_PRIORITY_MEMBERS(X) \
    X(GameMenu, 0) \
    X(FloorAnnounce, 1) \
    X(LogWindow, 2) \
    X(CutInEffect, 3) \
    X(HeadupDisplay, 4) \
    X(ScreenEffect, 5) \
    X(MiniMap, 6) \
    X(DamagePopup, 7) \
    X(DungeonEffect, 8) \
    X(Gloom, 9) \
    X(MapOverlay, 10) \
    X(GameObj, 11) \
    X(MapGround, 12) \
    X(BackGround, 13)
FESTA_LUA_ENUM(eDrawPriority, Sequence, MaxPriority, 14, FESTA_DRAW_PRIORITY_MEMBERS);

// Image catalogues of the image-resource manager (upper 16 bits of an image id).
#define FESTA_RSRC_FILE_MEMBERS(X) \
    X(Effect, 0) \
    X(Cutin, 1) \
    X(ScreenEffect, 2)
FESTA_LUA_ENUM(eRsrcFile, Sequence, Max, 3, FESTA_RSRC_FILE_MEMBERS);

// What a pose track of an animation image drives (the scripts' table "Target").
#define FESTA_ANIM_TARGET_MEMBERS(X) \
    X(PosX, 0) \
    X(PosY, 1) \
    X(Angle, 2) \
    X(ScaleX, 3) \
    X(ScaleY, 4) \
    X(Alpha, 5) \
    X(ClipU, 6) \
    X(ClipV, 7)
FESTA_LUA_ENUM_NAMED(AnimTarget, "Target", Sequence, Max, 8, FESTA_ANIM_TARGET_MEMBERS);

// Interpolations of a pose track (the scripts' table "Ipolate").
#define FESTA_ANIM_IPOLATE_MEMBERS(X) \
    X(Immediate, 0) \
    X(Linear, 1) \
    X(EaseIn, 2) \
    X(EaseOut, 3) \
    X(Ease, 4) \
    X(EaseReverse, 5)
FESTA_LUA_ENUM_NAMED(AnimIpolate, "Ipolate", Sequence, Max, 6, FESTA_ANIM_IPOLATE_MEMBERS);

// The animation system's clips.
#define FESTA_CLIP_MEMBERS(X) \
    X(BelltonneSong1, 0) \
    X(BelltonneSong2, 1) \
    X(BelltonneSong3, 2) \
    X(BelltonneSong4, 3) \
    X(BelltonneSong5, 4) \
    X(BelltonneSong6, 5)
FESTA_LUA_ENUM(eClip, Sequence, Max, 6, FESTA_CLIP_MEMBERS);

// clang-format on
