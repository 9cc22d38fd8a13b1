-- Floor 3: the forest set; maze rooms and a monster house of its own choosing.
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
    map_size = { 64, 44 },
    player_point = { -1, -1 },
    init_enemy_count = 5,
    max_enemy_count = 8,
    enemy_pop_interval = 25,
    monsterhouse_rate = 30,
    -- {MonsterHouseTable row, weight}.
    monsterhouse_rate_table = { { 1, 1 } },
    generator = { { eGenerateType.Standard, 1 } },
    generator_desc = {
        Standard = { room_count_min = 6, room_count_max = 8, room_maze_ratio = 100, room_maze_count = 2,
                     waterway_ratio = 30, pond_ratio = 20 },
    },
    enemies = {
        { eActorType.MobKappa2, eActorRank.Rank01, 3, -1, -1, 0, 8, 0 },
        { eActorType.Moonhop2, eActorRank.Rank01, 3, -1, -1, 0, 6, 0 },
        { eActorType.PipsyMouse, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Quisse, eActorRank.Rank01, 3, -1, -1, 0, 1, 0 },
        { eActorType.Mewla, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Brastel, eActorRank.Rank01, 3, -1, -1, 0, 1, 0 },
        { eActorType.Pelwise, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Dorsel, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Velkhorn, eActorRank.Rank02, 3, -1, -1, 0, 1, 0 },
        { eActorType.Ostrel, eActorRank.Rank02, 3, -1, -1, 0, 1, 0 },
        { eActorType.Pollika, eActorRank.Rank01, 3, -1, -1, 0, 1, 0 },
        { eActorType.Aubrel, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Pimmet, eActorRank.Rank01, 3, -1, -1, 0, 1, 0 },
        { eActorType.Lothra, eActorRank.Rank02, 3, -1, -1, 0, 1, 0 },
        { eActorType.Corlis, eActorRank.Rank02, 3, -1, -1, 0, 1, 0 },
        { eActorType.Ossiane, eActorRank.Rank01, 3, -1, -1, 0, 1, 0 },
        { eActorType.Hoskel, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
        { eActorType.Hobbe, eActorRank.Rank02, 3, -1, -1, 0, 2, 0 },
    },
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
}

-- Gwenna waits on this floor to join the party.
InstallFloorPhases(CandidatePhases(eActorType.Gwenna))
