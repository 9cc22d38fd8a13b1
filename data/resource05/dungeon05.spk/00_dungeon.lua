-- The roster test ground: one fixed floor where each character of the roster waits in a pen of its
-- own. Nothing spawns at random; the floor's init sets the characters in their pens.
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
