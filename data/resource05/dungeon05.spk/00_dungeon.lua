-- The roster test ground: fixed floors, one after another. On the first each character of the roster
-- waits in a pen of its own; the second is the ice boss's Boss floor, the third the commanding boss's
-- with her troops. Nothing spawns at random; each floor's init sets its characters. Floor n is entry n.
DungeonDesc = {}

-- The partners who join a party that has none as a floor is set up (fresh or resumed): the judge, the
-- archer and the two bosses fight at the player's side.
SETUP_PARTNERS = { eActorType.Gorwen, eActorType.Usmelda, eActorType.BossVessa, eActorType.BossBressel }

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
