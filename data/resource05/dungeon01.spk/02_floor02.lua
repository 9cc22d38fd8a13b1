-- Floor 2: more rooms, with a waterway and a pond.
FloorDesc = {
    bgm_id = 34,
    map_type = eMapType.ProceduralMap,
    mapchip_id = 0,
    zone_id = 0,
    zone_name = "はじまりの迷宮",
    floor_type = eFloorType.Normal,
    wall_type = eCellType.Wall,
    enable_dimness = true,
    enable_shadow = true,
    enable_waterway = true,
    map_size = { 64, 40 },
    player_point = { -1, -1 },
    init_enemy_count = 4,
    max_enemy_count = 7,
    enemy_pop_interval = 30,
    generator = { { eGenerateType.Standard, 1 } },
    generator_desc = {
        Standard = { room_count_min = 6, room_count_max = 9, waterway_ratio = 100, pond_ratio = 60, room_maze_ratio = 0 },
    },
    enemies = {
        { eActorType.MobKappa1, eActorRank.Rank01, 2, -1, -1, 0, 8, 0 },
        { eActorType.Tidecrawler, eActorRank.Rank01, 2, -1, -1, 0, 6, 0 },
        { eActorType.Tirsane, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Usmelda, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Pelwise, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Aubrel, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Lothra, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Corlis, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Dorsel, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Velkhorn, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Ostrel, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Peleth, eActorRank.Rank01, 2, -1, -1, 0, 2, 0 },
        { eActorType.Nimbra, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Zhorra, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Oxla, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Kessie, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
        { eActorType.Ismorra, eActorRank.Rank01, 2, -1, -1, 0, 1, 0 },
    },
    layers = {
        { priority = eDrawPriority.MapGround, visibility = true, texture_id = 1, blend_mode = eBlendMode.None },
    },
}

-- Gwenna waits on this floor to join the party.
InstallFloorPhases(CandidatePhases(eActorType.Gwenna))
