-- The third roster test ground: fixed floors of one plan, each with characters of the roster in pens
-- of their own above a hall of water, puddles, a fire and floor items. Nothing spawns at random; each
-- floor's init sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}
