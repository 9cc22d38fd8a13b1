#pragma once
// Enumerations of the sound banks and the movie bank.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Music of the music bank (74 entries; these are named).
#define FESTA_BGM_TYPE_MEMBERS(X) \
    X(BGM34, 33) \
    X(BGM49, 48) \
    X(BGM50, 49) \
    X(BGM51, 50) \
    X(BGM52, 51) \
    X(BGM53, 52) \
    X(BGM54, 53)
FESTA_LUA_ENUM(eBGMType, Partial, MaxBGMType, 74, FESTA_BGM_TYPE_MEMBERS);

// Sound effects of the effect bank (245 entries; these are named).
#define FESTA_SE_TYPE_MEMBERS(X) \
    X(SE0000, 0) \
    X(SE0001, 1) \
    X(SE0002, 2) \
    X(SE0003, 3) \
    X(SE0100, 5) \
    X(SE0101, 6) \
    X(SE0103, 8) \
    X(SE0104, 9) \
    X(SE0108, 13) \
    X(SE0110, 15) \
    X(SE0113, 18) \
    X(SE0114, 19) \
    X(SE0116, 21) \
    X(SE0117, 22) \
    X(SE0118, 23) \
    X(SE0123, 28) \
    X(SE0124, 29) \
    X(SE0126, 31) \
    X(SE0127, 32) \
    X(SE0131, 36) \
    X(SE0134, 39) \
    X(SE0135, 40) \
    X(SE0138, 43) \
    X(SE0141, 46) \
    X(SE0142, 47) \
    X(SE0146, 51) \
    X(SE0147, 52) \
    X(SE0148, 53) \
    X(SE0149, 54) \
    X(SE0156, 61) \
    X(SE0163, 68) \
    X(SE0181, 86) \
    X(SE0182, 87) \
    X(SE0185, 90) \
    X(SE0188, 93) \
    X(SE0301, 104) \
    X(SE0302, 105) \
    X(SE0303, 106) \
    X(SE0305, 108) \
    X(SE0307, 110) \
    X(SE0309, 112) \
    X(SE0314, 117) \
    X(SE0317, 120) \
    X(SE0318, 121) \
    X(SE0319, 122) \
    X(SE0320, 123) \
    X(SE0321, 124) \
    X(SE0328, 131) \
    X(SE0333, 136) \
    X(SE0339, 142) \
    X(SE0343, 146) \
    X(SE0348, 151) \
    X(SE0350, 152) \
    X(SE0351, 153) \
    X(SE0602, 168) \
    X(SE0607, 173) \
    X(SE0608, 174) \
    X(SE0610, 176) \
    X(SE0611, 177) \
    X(SE0612, 178) \
    X(SE0614, 180) \
    X(SE0615, 181) \
    X(SE0619, 185) \
    X(SE0654, 190) \
    X(SE0655, 191) \
    X(SE0658, 194) \
    X(SE0661, 197) \
    X(SE0662, 198) \
    X(SE0663, 199) \
    X(SE0664, 200) \
    X(SE0665, 201) \
    X(SE0666, 202) \
    X(SE0667, 203) \
    X(SE1011, 216)
FESTA_LUA_ENUM(eSEType, Partial, MaxSEType, 245, FESTA_SE_TYPE_MEMBERS);

// Jingles of the jingle bank (9 entries; none is named).
#define FESTA_JINGLE_MEMBERS(X)
FESTA_LUA_ENUM(eJingle, Partial, Max, 9, FESTA_JINGLE_MEMBERS);

// Movies of the movie bank.
#define FESTA_MOVIE_TYPE_MEMBERS(X) \
    X(Logo, 0) \
    X(Title1, 1) \
    X(TitleClear1, 2) \
    X(Title2, 3) \
    X(TitleClear2, 4) \
    X(Ending, 5) \
    X(reStart, 6) \
    X(Rollout, 7)
FESTA_LUA_ENUM(eMovieType, Sequence, MaxMovie, 8, FESTA_MOVIE_TYPE_MEMBERS);

// clang-format on
