-- Every floor of the solo route: a few rooms of the standard generator, no water.
FloorDesc = {
    bgm_id = 34,
    map_type = eMapType.ProceduralMap,
    mapchip_id = 0,
    zone_id = 5,
    zone_name = "ひとり旅の洞窟",
    floor_type = eFloorType.Normal,
    wall_type = eCellType.Wall,
    enable_dimness = true,
    enable_shadow = true,
    enable_waterway = false,
    map_size = { 60, 40 },
    player_point = { -1, -1 },
    init_enemy_count = 3,
    max_enemy_count = 5,
    enemy_pop_interval = 30,
    generator = { { eGenerateType.Standard, 1 } },
    generator_desc = {
        Standard = { room_count_min = 4, room_count_max = 6, waterway_ratio = 0, pond_ratio = 0, room_maze_ratio = 0 },
    },
    -- {type, rank, level, x, y, sixth, weight, eighth}; (-1, -1) anywhere.
    enemies = {
        { eActorType.MobKappa1, eActorRank.Rank01, 1, -1, -1, 0, 10, 0 },
        { eActorType.Moonhop1, eActorRank.Rank01, 1, -1, -1, 0, 6, 0 },
    },
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
    -- The goal: the dungeon's isAchievedGoal is asked after each turn's deaths.
    goal_events = { 1 },
}
