-- The second roster test ground: fixed floors, one after another, each with characters of the roster
-- in pens of their own, at the ranks their skills need. Nothing spawns at random; each floor's init
-- sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}
