#pragma once
// Enumerations of the actors: categories, ranks, types, races, conditions, speeds, growth curves and
// drawing scales.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Sides of the actors: Player and Friend are the player's side, Enemy and Boss the hostile one.
#define FESTA_ACTOR_CATEGORY_MEMBERS(X) \
    X(Player, 0) \
    X(Friend, 1) \
    X(NonPlayer, 2) \
    X(Enemy, 3) \
    X(Boss, 4)
FESTA_LUA_ENUM(eActorCategory, Sequence, MaxCategory, 5, FESTA_ACTOR_CATEGORY_MEMBERS);

// Ranks of ranked actors.
#define FESTA_ACTOR_RANK_MEMBERS(X) \
    X(Rank01, 0) \
    X(Rank02, 1) \
    X(Rank03, 2) \
    X(Rank04, 3) \
    X(Rank05, 4) \
    X(Rank06, 5)
FESTA_LUA_ENUM(eActorRank, Sequence, MaxRank, 6, FESTA_ACTOR_RANK_MEMBERS);

// Every character of the game, by actor type id.
#define FESTA_ACTOR_TYPE_MEMBERS(X) \
    X(Bressel, 0) \
    X(Tirsane, 1) \
    X(Minte, 2) \
    X(Solvina, 3) \
    X(Mewla, 4) \
    X(Vessa, 5) \
    X(Doll, 6) \
    X(Gorwen, 7) \
    X(Usmelda, 8) \
    X(Quisse, 9) \
    X(Guard, 10) \
    X(Velkhorn, 11) \
    X(Half, 12) \
    X(Pelwise, 13) \
    X(Dorsel, 14) \
    X(Mabelle, 15) \
    X(Drosa, 16) \
    X(Sorbeth, 17) \
    X(Vendra, 18) \
    X(Ostrel, 19) \
    X(Ulvana, 20) \
    X(Tuvelle, 21) \
    X(Nimbra, 22) \
    X(Fenwyck, 23) \
    X(Mirelle, 24) \
    X(Gwenna, 25) \
    X(AmselWhite, 26) \
    X(Duskmote, 27) \
    X(Corvetta, 28) \
    X(Tessamo, 29) \
    X(Tovelyn, 30) \
    X(Pollika, 31) \
    X(Zhorra, 32) \
    X(Hadria, 33) \
    X(Belvane, 34) \
    X(Ardith, 35) \
    X(Sorrick, 36) \
    X(Peleth, 37) \
    X(Lirabel, 38) \
    X(Pipwell, 39) \
    X(Gelda, 40) \
    X(Oxla, 41) \
    X(Velgra, 42) \
    X(Ismorra, 43) \
    X(Eswin, 44) \
    X(Zephra, 45) \
    X(Orsavel, 46) \
    X(Kessie, 47) \
    X(Halvard, 48) \
    X(Noxel, 49) \
    X(Dorveth, 50) \
    X(Floriel, 51) \
    X(Idrene, 52) \
    X(Tidecrawler, 53) \
    X(Aubrel, 54) \
    X(Glimmerwyn, 55) \
    X(Hoskel, 56) \
    X(Dawnbell, 57) \
    X(Ombeline, 58) \
    X(Hobbe, 59) \
    X(Odalys, 60) \
    X(Bengrove, 61) \
    X(Calvassa, 62) \
    X(Gorvald, 63) \
    X(Drayce, 64) \
    X(Pimmet, 65) \
    X(Lothra, 66) \
    X(Corlis, 67) \
    X(Kestra, 68) \
    X(Vantine, 69) \
    X(Mochel, 70) \
    X(Oskara, 71) \
    X(Calendry, 72) \
    X(Ossiane, 73) \
    X(Brastel, 74) \
    X(Solenne, 75) \
    X(Morvanne, 76) \
    X(Wrenna, 77) \
    X(Pollard, 78) \
    X(MameHoskel, 79) \
    X(BossVessa, 80) \
    X(PipsyMouse, 81) \
    X(Thorvild, 82) \
    X(BossBressel, 83) \
    X(Moonhop1, 84) \
    X(Moonhop2, 85) \
    X(Moonhop3, 86) \
    X(Imbrel, 87) \
    X(MobKappa1, 88) \
    X(MobKappa2, 89) \
    X(MobKappa3, 90) \
    X(NPCVendra, 91) \
    X(NPCOmbeline, 92)
FESTA_LUA_ENUM(eActorType, Sequence, MaxActor, 93, FESTA_ACTOR_TYPE_MEMBERS);

// Race bit numbers of an actor's race word.
#define FESTA_ACTOR_RACE_MEMBERS(X) \
    X(Ear, 0) \
    X(God, 1) \
    X(Spirit, 2) \
    X(Skimmer, 3) \
    X(Steal, 4) \
    X(Specter, 5) \
    X(Guard, 6) \
    X(Idrene, 7) \
    X(Aquatic, 8) \
    X(Fairy, 9) \
    X(Ogre, 10) \
    X(Magician, 11) \
    X(MoonRace, 12) \
    X(Tengu, 13) \
    X(Nyudo, 14) \
    X(HeavenRace, 15) \
    X(Human, 16) \
    X(Hermit, 17) \
    X(Puppet, 18) \
    X(Vampire, 19) \
    X(Boss, 20) \
    X(ExtraBoss, 21)
FESTA_LUA_ENUM(eActorRace, Sequence, MaxRace, 22, FESTA_ACTOR_RACE_MEMBERS);

// The status conditions.
#define FESTA_CONDITION_TYPE_MEMBERS(X) \
    X(Confusion, 0) \
    X(Drunk, 1) \
    X(Quick, 2) \
    X(Quick2, 3) \
    X(Slow, 4) \
    X(Blind, 5) \
    X(Trip, 6) \
    X(Sleep, 7) \
    X(Freeze, 8) \
    X(Flaccid, 9) \
    X(Debility, 10) \
    X(Mochel, 11) \
    X(Strong, 12) \
    X(Invincible, 13) \
    X(Scapegoat, 14) \
    X(Berserk, 15) \
    X(Good, 16) \
    X(Bad, 17) \
    X(Armor, 18) \
    X(Stealth, 19) \
    X(Sheltered, 20) \
    X(Dozing, 21) \
    X(Slumber, 22) \
    X(Hibernation, 23) \
    X(Unhinged, 24) \
    X(Melancholic, 25) \
    X(StealthEx, 26) \
    X(Neurotoxin, 27) \
    X(Bind, 28) \
    X(Silence, 29) \
    X(CounterGrudge, 30) \
    X(CounterCurse, 31) \
    X(MightyGuard, 32) \
    X(StandLongUse, 33) \
    X(Speedrun, 34) \
    X(Strengthening, 35) \
    X(Hardening, 36) \
    X(Amnesia, 37) \
    X(Float, 38) \
    X(Revival, 39) \
    X(Caution, 40) \
    X(Curse, 41) \
    X(Soften, 42) \
    X(Weaken, 43)
FESTA_LUA_ENUM(eConditionType, Sequence, MaxCondition, 44, FESTA_CONDITION_TYPE_MEMBERS);

// Bit numbers of an actor's stable-state word.
#define FESTA_STABLE_STATE_MEMBERS(X) \
    X(BarrageGuard, 0) \
    X(Parry, 1) \
    X(OverHard, 2) \
    X(FloorView, 3) \
    X(Ghost, 4)
FESTA_LUA_ENUM(eStableState, Sequence, MaxStableState, 5, FESTA_STABLE_STATE_MEMBERS);

// Speed types: action points per round 100, 200, 300, 50 and 33.
#define FESTA_SPEED_TYPE_MEMBERS(X) \
    X(Normal, 0) \
    X(Quick, 1) \
    X(Quick2, 2) \
    X(Slow, 3) \
    X(Slow2, 4)
FESTA_LUA_ENUM(eSpeedType, Sequence, MaxSpeedType, 5, FESTA_SPEED_TYPE_MEMBERS);

// Interpolation curves of the actor database's level growth.
#define FESTA_GROWTH_TYPE_MEMBERS(X) \
    X(Linear, 0) \
    X(InvCos, 1) \
    X(Sin, 2) \
    X(Hermite, 3)
FESTA_LUA_ENUM(eGrowthType, Sequence, MaxGrowth, 4, FESTA_GROWTH_TYPE_MEMBERS);

// Images of the actor image catalogue (232 entries; only the shadow sheet is named).
#define FESTA_ACTOR_TEX_TYPE_MEMBERS(X) \
    X(ActorShadow, 0)
FESTA_LUA_ENUM(eActorTexType, Partial, MaxActorTex, 232, FESTA_ACTOR_TEX_TYPE_MEMBERS);

// clang-format on

// The drawing scales the scripts name for actors. Unlike the other enumerations its values are
// the scales themselves, not indices.
struct eActorScaling {
    static constexpr double Small = 0.6;
    static constexpr double Middle = 1.0;
    static constexpr double Large = 1.4;
    static constexpr int MaxScaling = 3;
};
