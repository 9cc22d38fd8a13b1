-- The roster test ground: fixed floors, one after another. On the first each character of the roster
-- waits in a pen of its own; the second is the ice boss's Boss floor. Nothing spawns at random; each
-- floor's init sets its characters. Floor n is entry n.
DungeonDesc = {}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}
