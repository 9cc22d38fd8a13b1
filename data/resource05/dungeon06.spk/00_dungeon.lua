-- The second roster test ground: fixed floors, one after another, each with characters of the roster
-- in pens of their own, at the ranks their skills need. Nothing spawns at random; each floor's init
-- sets its characters (fields: see ../dungeon01.spk/README.md). Floor n is entry n.
DungeonDesc = {}

-- The partners who join a party that has none as a floor is set up (fresh or resumed), {type, level}:
-- a partner Half leaves the floor at its first upkeep while a Kestra lives, so the Kestra comes first.
-- A partner's rank follows its level (Rank03 up to 24, Rank04 from 25, Rank05 from 50): Dorsel and
-- Mabelle at Rank04, Thorvild at Rank05 for her animals, Ismorra at Rank04 for her longer chant.
SETUP_PARTNERS = {
    { eActorType.Kestra, 1 },
    { eActorType.Half, 1 },
    { eActorType.Ostrel, 10 },
    { eActorType.Dorsel, 25 },
    { eActorType.Mabelle, 25 },
    { eActorType.Thorvild, 50 },
    { eActorType.Ismorra, 25 },
    { eActorType.Imbrel, 1 },
}

function setup()
    if Dungeon.get_friends_count() > 0 then
        return
    end
    for _, partner in ipairs(SETUP_PARTNERS) do
        local handle = Dungeon.create_friend(partner[1])
        if handle ~= nil and partner[2] > 1 then
            Actor.set_actor_level(handle, partner[2])
        end
    end
end

-- The pens of every floor: a row of nine closed pens above the hall, pen k (from 0) holding its
-- character at (5 + 7 k, 3) and its companion, when it has one, two cells east of it.
PEN_ROW = 3
PEN_FIRST_X = 5
PEN_SPACING = 7
COMPANION_OFFSET = 2
CHARACTER_LEVEL = 5

-- Sets the characters of a floor's pens, one row {type, rank, companion, category, offset} a pen: the
-- character is an enemy (or of the category given) of level 5, and its companion an enemy of the
-- companion's type, Rank01, level 5, two cells east of it (or the offset's cells).
function PlacePens(rows)
    for pen, row in ipairs(rows) do
        local x = PEN_FIRST_X + PEN_SPACING * (pen - 1)
        Dungeon.create_actor(row[4] or eActorCategory.Enemy, row[1], row[2], CHARACTER_LEVEL, 0, x, PEN_ROW)
        if row[3] ~= nil then
            Dungeon.create_actor(eActorCategory.Enemy, row[3], eActorRank.Rank01, CHARACTER_LEVEL, 0,
                x + (row[5] or COMPANION_OFFSET), PEN_ROW)
        end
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

-- No floor lays traps by itself; these are the ones a riddle of Sorbeth's scatters: harmless to a
-- tour that walks on.
TrapTable = {
    { eItemCategory.Trap, eTrapType.Hunger, 1 },
    { eItemCategory.Trap, eTrapType.Slow, 1 },
    { eItemCategory.Trap, eTrapType.LegHold, 1 },
}
