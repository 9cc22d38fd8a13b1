-- The terrain feature test floor: nothing spawns; the baskets and the deposit draw from the tables
-- below (fields: see ../dungeon01.spk/README.md).
DungeonDesc = {}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}

ClearSkyBasketTable = { { eItemCategory.Food, eFoodType.FruitWaffle, 5 } }
CloudyBasketTable = { { eItemCategory.Food, eFoodType.Waffle, 5 } }
StormTable = { { eItemCategory.Drug, eDrugType.ConfusionDrink, 5 } }
RainyTable = { { eItemCategory.Drug, eDrugType.NaturalWater, 5 } }
BrightSkyTable = { { eItemCategory.Food, eFoodType.StarWaffle, 5 } }
MistyRainTable = { { eItemCategory.Drug, eDrugType.Tea, 5 } }
DepositTable = { { eItemCategory.Food, eFoodType.BigWaffle, 5 } }
