-- The home base: one fixed floor; nothing spawns here.
DungeonDesc = {}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}
