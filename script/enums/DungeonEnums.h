#pragma once
// Enumerations of a dungeon run: floor-ending requests, map events, menus, and the progress record's global
// values and flags.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Requests that end the floor (flags); cleared at the start of every floor's play.
#define FESTA_GAME_FLAGS_MEMBERS(X) \
    X(GameOver, 1) \
    X(GameClear, 2) \
    X(NextFloor, 4) \
    X(PrevFloor, 8) \
    X(NextDungeon, 0x10) \
    X(Suspend, 0x20) \
    X(GiveUp, 0x40) \
    X(Return, 0x80)
FESTA_LUA_ENUM(eGameFlags, Flags, Max, 8, FESTA_GAME_FLAGS_MEMBERS);

// Kinds of map event.
#define FESTA_EVENT_TYPE_MEMBERS(X) \
    X(CallScript, 0) \
    X(Stair, 1) \
    X(RouteSelect, 2) \
    X(Cashbox, 3) \
    X(Storage, 4) \
    X(Ombeline, 5) \
    X(Vendra, 6) \
    X(Zhorra, 7) \
    X(Dorveth, 8) \
    X(Minte, 9) \
    X(Vantine, 10) \
    X(Halvard, 11) \
    X(Tovelyn, 12) \
    X(Odalys, 13) \
    X(Zephra, 14) \
    X(Bressel, 15) \
    X(Vessa, 16) \
    X(Hobbe, 17) \
    X(Gelda, 18) \
    X(Thorvild, 19) \
    X(Partner, 20) \
    X(Player, 21) \
    X(ConfirmDialog, 22) \
    X(ExtraRoute, 23) \
    X(OpenMenu, 24)
FESTA_LUA_ENUM(eEventType, Sequence, MaxEvent, 25, FESTA_EVENT_TYPE_MEMBERS);

// Event modes: OnCell and Talk for cell events, Actor to EquipItem for object events.
#define FESTA_EVENT_MODE_MEMBERS(X) \
    X(OnCell, 0) \
    X(Talk, 1) \
    X(Actor, 0) \
    X(TakeItem, 1) \
    X(TakeDamage, 2) \
    X(TakeExp, 3) \
    X(UseItem, 4) \
    X(EquipItem, 5)
FESTA_LUA_ENUM(eEventMode, Flags, MaxMode, 8, FESTA_EVENT_MODE_MEMBERS);

// The menus of the menu manager.
#define FESTA_MENU_TYPE_MEMBERS(X) \
    X(Cross, 0) \
    X(Inventory, 1) \
    X(Configuration, 2) \
    X(Suspend, 3) \
    X(Stair, 4) \
    X(RouteSelect, 5) \
    X(RouteRanking, 6) \
    X(ExtraRoute, 7) \
    X(CashBox, 8) \
    X(PartnerCross, 9) \
    X(PartnerMenu, 10) \
    X(PartnerSelect, 11) \
    X(PartnerOrganization, 12) \
    X(PartnerPlacement, 13) \
    X(PartnerSave, 14) \
    X(MinimapAccent, 15) \
    X(OperationSelect, 16) \
    X(ComputerRoot, 17) \
    X(SceneSelect, 18) \
    X(ResultSummaryMenu, 19) \
    X(ResultPartnerSelect, 20) \
    X(ResultPartnerMenu, 21) \
    X(StrangHoldPartnerMenu, 22) \
    X(ServiceMenu, 23) \
    X(RestoreComputer, 24) \
    X(StorageService, 25) \
    X(MerchandiseMenu, 26) \
    X(WarpServiceMenu, 27) \
    X(Npc, 28) \
    X(Storage, 29)
FESTA_LUA_ENUM(eMenuType, Sequence, MaxMenu, 30, FESTA_MENU_TYPE_MEMBERS);

// Global values of the progress record (128 slots, 13 counted; none is named).
#define FESTA_GV_MEMBERS(X)
FESTA_LUA_ENUM(eGV, Partial, Max, 13, FESTA_GV_MEMBERS);

// Global flags of the progress record (512 bits, 119 counted; these are named).
#define FESTA_GF_MEMBERS(X) \
    X(skip_result, 1) \
    X(route_01_clear, 11) \
    X(route_02_clear, 12) \
    X(route_03_clear, 13) \
    X(route_04_clear, 14) \
    X(route_05_clear, 15) \
    X(route_06_clear, 16) \
    X(route_07_clear, 17) \
    X(route_08_clear, 18) \
    X(route_09_clear, 19) \
    X(chapter_00_A, 20) \
    X(chapter_00_B, 21) \
    X(chapter_01, 22) \
    X(chapter_02, 23) \
    X(chapter_03, 24) \
    X(chapter_04_A, 25) \
    X(chapter_04_B, 26) \
    X(chapter_05, 27) \
    X(chapter_06_s, 28) \
    X(chapter_06_t, 29) \
    X(reminiscence, 30) \
    X(tutorial_clear, 31) \
    X(chapter_10_A, 110) \
    X(chapter_10_B, 111) \
    X(chapter_10_C, 112) \
    X(chapter_11A_A, 113) \
    X(chapter_11B_A, 114) \
    X(chapter_Ex_00, 117) \
    X(chapter_Ex_01, 118)
FESTA_LUA_ENUM(eGF, Partial, Max, 119, FESTA_GF_MEMBERS);

// clang-format on
