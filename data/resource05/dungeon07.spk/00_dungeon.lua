-- The third roster test ground: fixed floors of one plan, each with characters of the roster in pens
-- of their own above a hall of water, puddles, a fire and floor items. Nothing spawns at random; each
-- floor's init sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

-- The partners who join a party that has none as a floor is set up (fresh or resumed), {type, level},
-- each at the level of the rank her skills need (up to level 24 Rank03, up to 49 Rank04, then Rank05):
-- Pollika spreads her poisons over every foe in sight, a Rank05 Tuvelle's surprise makes an enemy
-- drop, a Rank04 Gwenna's cold wave freezes the foes in sight, a Rank04 Fenwyck is quick beside a
-- strong Gorwen, Belvane harvests the items under her feet and turns enemies into food, and Ardith's
-- kick melts the ice women.
SETUP_PARTNERS = {
    { eActorType.Pollika, 5 },
    { eActorType.Gwenna, 25 },
    { eActorType.Tuvelle, 50 },
    { eActorType.Fenwyck, 25 },
    { eActorType.Belvane, 5 },
    { eActorType.Ardith, 5 },
}

function setup()
    if Dungeon.get_friends_count() > 0 then
        return
    end
    for _, row in ipairs(SETUP_PARTNERS) do
        Dungeon.create_friend(row[1], row[2])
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
