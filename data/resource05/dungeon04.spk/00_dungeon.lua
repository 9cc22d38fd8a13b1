-- The solo route: three generated floors that one player character walks alone, with the food,
-- drugs, money and traps of dungeon 1's first floors (fields: see ../dungeon01.spk/README.md).

DungeonDesc = {
    -- Every floor is entry 1.
    floor_script_table = { { { 1, 0 }, 1 } },
}

DropRangeTable = {
    items = { { { 1, 0 }, { 3, 5 } } },
    money = { { { 1, 0 }, { 1, 2 } } },
    power = { { { 1, 0 }, { 0, 2 } } },
    partner = {},
    traps = { { { 1, 0 }, { 1, 2 } } },
    landform = {},
}

ItemDropTable = {
    { eItemCategory.Food, eFoodType.Waffle, 30 },
    { eItemCategory.Drug, eDrugType.GreenTea, 20 },
    { eItemCategory.Drug, eDrugType.Antidote, 8 },
}

MoneyTable = {
    { eItemCategory.Other, eOtherType.Money, 10, { 20, 120 } },
}

PowerTable = {
    { eItemCategory.Power, ePowerType.SmallPower, 8, { 10, 10 } },
}

TrapTable = {
    { eItemCategory.Trap, eTrapType.Hunger, 10 },
    { eItemCategory.Trap, eTrapType.Slow, 6 },
}

-- The level of the last floor's guardian: a seasoned kappa.
local GUARDIAN_LEVEL = 4

local function is_last_floor()
    return Dungeon.get_floor_count() >= Dungeon.get_max_floor_count()
end

-- Each floor but the last has its staircase down, outside the shop and the treasure rooms. The last
-- has none: its guardian stands somewhere on it, and beating it clears the route (the floor's goal).
function init()
    if not is_last_floor() then
        Dungeon.create_item(eItemCategory.Stair, eStairType.MagicSquare, eRPFlags.WithoutShop + eRPFlags.WithoutTreasure)
        return
    end
    local guardian = Dungeon.create_actor(eActorCategory.Enemy, eActorType.MobKappa1, eActorRank.Rank01, GUARDIAN_LEVEL, 0)
    if guardian ~= nil then
        Dungeon.add_boss_handle(guardian)
    end
end

-- Asked after each turn's deaths, since every floor lists a goal event: the guardian of the last
-- floor beaten clears the route.
function isAchievedGoal()
    if is_last_floor() and Dungeon.get_boss_count() > 0 and not Actor.is_alive(Dungeon.get_boss_handle(0)) then
        Dungeon.set_game_flags(eGameFlags.GameClear)
    end
end
