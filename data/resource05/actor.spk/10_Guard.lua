-- Guard (actor type 10): 店の番兵
Status = {
    fullname = "店の番兵",
    race = eActorRace.Human,
    spd = eSpeedType.Quick,

    -- As a character to talk to.
    npc = { name = "番兵", texture = 11, scaling = eActorScaling.Middle,
      hp = { 60, 1200, eGrowthType.Sin }, pow = 8, atk = { 15, 180 },
      def = { 15, 140 },
      talk_script = "talk_shop_guard",
    },

    -- As an enemy: one record for every rank.
    enemy = { name = "番兵", texture = 11, scaling = eActorScaling.Middle,
      hp = { 300, 5000, eGrowthType.Sin }, pow = 8, atk = { 40, 250 },
      def = { 30, 150 }, add_atk = { 5, 20 }, add_def = { 5, 15 },
      exp = { 500, 20000, eGrowthType.InvCos },
    },
}
