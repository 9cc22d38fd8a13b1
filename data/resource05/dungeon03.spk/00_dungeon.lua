-- The trap test ground: every floor is the one fixed floor of entry 1, where each trap kind lies at a
-- known cell and every trap fires. Nothing spawns at random; the floor's init lays its traps and
-- items, and its enemy rows are only for the traps that call enemies.
DungeonDesc = {
    floor_script_table = { { { 1, 0 }, 1 } },
}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}
