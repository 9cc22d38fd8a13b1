-- The fourth roster test ground: fixed floors, one after another, each with characters of the roster
-- in pens of their own, at the ranks their skills need. Nothing spawns at random; each floor's init
-- sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

-- The partners who join a party that has none as a floor is set up (fresh or resumed).
SETUP_PARTNERS = { eActorType.Floriel }

function setup()
    if Dungeon.get_friends_count() > 0 then
        return
    end
    for _, type in ipairs(SETUP_PARTNERS) do
        Dungeon.create_friend(type)
    end
end

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}

-- The traps the ground's characters set (Hobbe's trick); none spawn at random (its traps range is
-- empty).
TrapTable = {
    { eItemCategory.Trap, eTrapType.Hunger, 10 },
}
