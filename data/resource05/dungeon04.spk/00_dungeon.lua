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

-- Each floor's staircase down, outside the shop and the treasure rooms.
function init()
    Dungeon.create_item(eItemCategory.Stair, eStairType.MagicSquare, eRPFlags.WithoutShop + eRPFlags.WithoutTreasure)
end
