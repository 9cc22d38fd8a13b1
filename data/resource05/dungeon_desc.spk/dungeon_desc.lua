-- The route table: one record per dungeon index, in index order (the base, the tutorial, then the
-- dungeons). Fields: see README.md beside this file.

eDungeon = {
    Stronghold = 0,
    Tutorial = 1,
    Dungeon01 = 2,
    -- A one-floor test ground of paper tags and gap containers (dungeon02.spk), reached by no stairs.
    TagTestGround = 3,
    -- A test ground where each trap kind lies at a known cell (dungeon03.spk), reached by no stairs.
    TrapTestGround = 4,
    -- The solo route: three generated floors (dungeon04.spk), listed at the base's stairs.
    SoloCave = 5,
    -- The roster test ground: each character in a pen of its own (dungeon05.spk), reached by no stairs.
    RosterTestGround = 6,
    -- The second roster test ground: fixed floors of characters in pens (dungeon06.spk), reached by no
    -- stairs.
    RosterTestGround2 = 7,
    -- The third roster test ground: fixed floors of one plan, characters in pens above a hall of water
    -- and features (dungeon07.spk), reached by no stairs.
    RosterTestGround3 = 8,
    -- The fourth roster test ground: fixed floors of characters in pens (dungeon08.spk), reached by no
    -- stairs.
    RosterTestGround4 = 9,
    -- The first dungeon index with route records (route record number = dungeon index - BeginId).
    BeginId = 2,
}

RouteDescTable = {
    -- 0: the home base.
    {
        name = "拠点",
        description = "冒険の拠点。倉庫やお店がある。",
        rule = "",
        death_penalty = false,
        floor_count = { 1, 1 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
    },
    -- 1: the tutorial.
    {
        name = "練習の洞窟",
        description = "冒険の基本を学ぶ洞窟。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 3, 3 },
        route_flags = { 0, eGF.tutorial_clear },
        -- The one timed route of the data set: the status panel counts the hour down.
        time_limit = 60,
        next_dungeon_id = 0,
        party_member = { 1, 2 },
    },
    -- 2: dungeon 1.
    {
        name = "はじまりの迷宮",
        description = "地下六階まで続く迷宮。水路と迷路の部屋がある。",
        rule = "持ち込み可。仲間と一緒に潜れる。",
        difficulty = 1,
        curse_rate = 5,
        mimic_rate = 3,
        skin_dive = false,
        solo = false,
        non_corridor = false,
        floor_count = { 6, 6 },
        -- Listed from the start (no unlock flag) at the base's stairs (entry point bit 0).
        route_flags = { -1, eGF.route_01_clear },
        entry_point = 1,
        caution_turn_count = { 1000, 1500 },
        healing_ratio = 0.01,
        next_dungeon_id = 0,
        -- Partners counted, three at the most, on every run ("3人以下").
        party_member = { 0, 0 },
        party_limit = { { 0, 3 }, { 0, 3 } },
        -- Amulets, drugs, cards, tags, gap containers and seals start unknown (bits 2, 4, 5, 6, 7, 8).
        unidentified_items = 500,
        collect_items = {},
        prize = {
            first_time = {
                { how_to_get = 1, get_count = 0, prize_list = { { 0, 1, 0, 0, 0 } } },
            },
            after_the_first = {},
            extra_prize = {},
        },
        player_actor = {},
    },
    -- 3: the test ground of paper tags and gap containers: one fixed floor, nothing spawns at random.
    {
        name = "札とスキマの試験場",
        description = "札とスキマをためす一階だけの試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 1, 1 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 3 },
    },
    -- 4: the trap test ground: two floors of the same fixed floor, so that a pitfall has somewhere to
    -- drop to; the route collects partners, for the taboo trap's candidate.
    {
        name = "罠の試験場",
        description = "罠をひとつずつためす試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        collect_partner = true,
        floor_count = { 2, 2 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 3 },
    },
    -- 5: the solo route: no partners ("不可"), only the first player character until route 5 is cleared.
    {
        name = "ひとり旅の洞窟",
        description = "ひとりで挑む三階の洞窟。",
        rule = "持ち込み可。パートナーは連れて行けない。",
        difficulty = 1,
        solo = true,
        floor_count = { 3, 3 },
        route_flags = { -1, eGF.route_02_clear },
        next_dungeon_id = 0,
        party_member = { 1, 1 },
        entry_point = 1,
        -- Actor type 40, the player character of a new game.
        player_actor = { 40 },
    },
    -- 6: the roster test ground: three fixed floors, no partners; its characters wait in closed pens,
    -- the ice boss on the second floor, the commanding boss with her troops on the third.
    {
        name = "仲間の試験場",
        description = "仲間たちの技をためす試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 3, 3 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 1 },
    },
    -- 7: the second roster test ground: fixed floors one after another, no partners of the player's
    -- choosing; its characters wait in closed pens.
    {
        name = "仲間の試験場・二",
        description = "仲間たちの技をためす二つ目の試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 3, 3 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 1 },
    },
    -- 8: the third roster test ground: fixed floors of one plan, no partners of the player's choosing;
    -- its characters wait in closed pens.
    {
        name = "仲間の試験場・三",
        description = "仲間たちの技をためす三つ目の試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 2, 2 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 1 },
    },
    -- 9: the fourth roster test ground: fixed floors, a partner Floriel joining a party that has none;
    -- its characters wait in closed pens.
    {
        name = "仲間の試験場・四",
        description = "仲間たちの技をためす四つ目の試験場。",
        rule = "持ち込み可。",
        difficulty = 0,
        death_penalty = false,
        floor_count = { 1, 1 },
        route_flags = { 0, 0 },
        next_dungeon_id = 0,
        party_member = { 1, 1 },
    },
}

-- The result screen's message of a clear: entry (global value 0) of the list.
RouteClearResultMessage = {
    "迷宮を踏破した！",
    "迷宮の最奥にたどり着き、\n無事に帰還した！",
    "仲間とともに迷宮を踏破した！",
    "すべての試練を乗り越えた！",
}
