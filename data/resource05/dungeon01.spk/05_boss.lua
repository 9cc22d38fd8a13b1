-- Floor 6 and beyond (the dungeon's floor-script table): the boss floor, two wide rooms, no traps.
FloorDesc = {
    bgm_id = 49,
    map_type = eMapType.ProceduralMap,
    mapchip_id = 0,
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
    enemies = {
        { eActorType.BossBressel, eActorRank.Rank01, 8, -1, -1, 0, 1, 0 },
    },
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
}

-- The goal of the boss floor: no boss is left on it. The route's last floor then ends the dungeon.
InstallFloorPhases({
    isAchievedGoal = function()
        return Dungeon ~= nil and Dungeon.get_boss_count ~= nil and Dungeon.get_boss_count() == 0
    end,
})
