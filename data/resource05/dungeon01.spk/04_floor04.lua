-- Floors 4 and 5 (the dungeon's floor-script table): water around the room mazes; a monster house, a
-- shop and a buried treasure on every visit, a neutral character, a restore computer, and the shop's
-- wares from create_merchandise below.
FloorDesc = {
    bgm_id = 34,
    map_type = eMapType.ProceduralMap,
    mapchip_id = 1,
    zone_id = 1,
    zone_name = "迷いの森",
    floor_type = eFloorType.Normal,
    wall_type = eCellType.Wall,
    enable_dimness = true,
    enable_shadow = true,
    map_size = { 60, 40 },
    player_point = { -1, -1 },
    init_enemy_count = 5,
    max_enemy_count = 9,
    enemy_pop_interval = 25,
    monsterhouse_rate = 100,
    shop_rate = 100,
    treasure_rate = 100,
    -- {type, rank, level, x, y (-1: anywhere), facing, extra}.
    npcs = {
        { eActorType.Pipwell, eActorRank.Rank01, 1, -1, -1, eDirectionType.South, 0 },
    },
    generator = { { eGenerateType.Standard, 1 } },
    generator_desc = {
        Standard = { room_count_min = 7, room_count_max = 9, room_maze_ratio = 60, wall_water_ratio = 100,
                     maze_water_ratio = 100, corridor_extra_min = 2, corridor_extra_max = 4 },
    },
    enemies = {
        { eActorType.MobKappa2, eActorRank.Rank01, 4, -1, -1, 0, 6, 0 },
        { eActorType.Tidecrawler, eActorRank.Rank02, 4, -1, -1, 0, 6, 0 },
        { eActorType.PipsyMouse, eActorRank.Rank02, 4, -1, -1, 0, 3, 0 },
        { eActorType.Minte, eActorRank.Rank02, 4, -1, -1, 0, 2, 0 },
        { eActorType.Vessa, eActorRank.Rank01, 4, -1, -1, 0, 2, 0 },
        { eActorType.Gorwen, eActorRank.Rank01, 4, -1, -1, 0, 2, 0 },
        { eActorType.Peleth, eActorRank.Rank02, 4, -1, -1, 0, 2, 0 },
        { eActorType.Nimbra, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Zhorra, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Oxla, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Kessie, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Kestra, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Mirelle, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
        { eActorType.Eswin, eActorRank.Rank02, 4, -1, -1, 0, 1, 0 },
    },
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
}

-- The wares the shop menu sells on these floors: {category, kind, charges or capacity}.
function create_merchandise()
    return {
        { eItemCategory.Drug, eDrugType.GreenTea },
        { eItemCategory.Food, eFoodType.BigWaffle },
        { eItemCategory.Tag, eTagType.FreezeTag, 3 },
        { eItemCategory.Sukima, 0, 4 },
    }
end

InstallFloorPhases()

-- The restore computer stands on the first room cell in reading order (on a resumed floor, the same
-- map gives the same cell); stepping on it opens the computer's menu: the shop, the party's recovery
-- or the return home.
local function PlaceRestoreComputer()
    for y = 0, FloorDesc.map_size[2] - 1 do
        for x = 0, FloorDesc.map_size[1] - 1 do
            local room = Dungeon.get_room_id(x, y)
            if Dungeon.get_cell_type(x, y) == eCellType.Floor and room ~= nil and room >= 0 then
                Dungeon.set_cell_event(x, y, eEventType.OpenMenu, eEventMode.OnCell, eMenuType.RestoreComputer, 0)
                return
            end
        end
    end
end

local standard_setup = setup
function setup()
    standard_setup()
    PlaceRestoreComputer()
end
