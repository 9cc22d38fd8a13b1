-- The third roster test ground: fixed floors of one plan, each with characters of the roster in pens
-- of their own above a hall of water, puddles, a fire and floor items. Nothing spawns at random; each
-- floor's init sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

-- The partners who join a party that has none as a floor is set up (fresh or resumed): a partner
-- Pollika spreads her poisons over every foe in sight.
SETUP_PARTNERS = { eActorType.Pollika }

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
