-- Floor 6 and beyond (the dungeon's floor-script table): the boss floor, two wide rooms, no traps.
FloorDesc = {
    bgm_id = 49,
    map_type = eMapType.ProceduralMap,
    mapchip_id = 0,
    zone_id = 2,
    zone_name = "迷宮の最奥",
    floor_type = eFloorType.Boss,
    wall_type = eCellType.HardWall,
    enable_dimness = false,
    enable_shadow = true,
    enable_waterway = false,
    enable_dropitem = false,
    map_size = { 48, 32 },
    player_point = { -1, -1 },
    init_enemy_count = 0,
    max_enemy_count = 0,
    monsterhouse_rate = 0,
    shop_rate = 0,
    treasure_rate = 0,
    generator = { { eGenerateType.Standard, 1 } },
    generator_desc = {
        Standard = { room_count_min = 2, room_count_max = 3, room_width_max = 16, room_height_max = 12,
                     room_expand_ratio = 100, room_maze_ratio = 0, waterway_ratio = 0, pond_ratio = 0 },
    },
    npcs = {},
    enemies = {},
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
}

-- The boss floor has no staircase of its own: the general is placed as the floor's boss carrying
-- it, and it falls where he falls. Taking it on the route's last floor clears the dungeon.
local BOSS_LEVEL = 8

local function PlaceBoss()
    local boss = Dungeon.create_actor(eActorCategory.Boss, eActorType.BossBressel, eActorRank.Rank01, BOSS_LEVEL, 0)
    if boss == nil then
        return
    end
    Dungeon.add_boss_handle(boss)
    Actor.add_item(boss, eItemCategory.Stair, eStairType.MagicSquare)
end

-- The epilogue of the route's last floor runs when the dungeon is cleared: it marks the route as
-- cleared in the progress record (its later visits then get the later prizes).
InstallFloorPhases({
    init = function()
        FloorPhaseLog[#FloorPhaseLog + 1] = "init"
        PlaceBoss()
    end,
    epilogue = function()
        FloorPhaseLog[#FloorPhaseLog + 1] = "epilogue"
        Dungeon.set_global_flags(eGF.route_01_clear, true)
    end,
})
