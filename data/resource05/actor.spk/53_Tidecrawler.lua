-- Tidecrawler (actor type 53): 潮這い タイドクローラー
Status = {
    fullname = "潮這い タイドクローラー",
    race = eActorRace.Aquatic,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "タイドクローラー", texture = 54, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank02.
    enemy = {
        { name = "タイドクローラー", texture = 54, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
        },
        { name = "タイドクローラー", texture = 54, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
        },
    },

    -- As a floor boss.
    boss = { name = "タイドクローラー", texture = 54, scaling = eActorScaling.Large,
      hp = { 300, 4500, eGrowthType.Sin }, pow = 8, atk = { 19, 210 },
      def = { 12, 110 }, add_atk = { 2, 13 }, add_def = { 1, 9 },
      exp = { 300, 14000, eGrowthType.InvCos },
      stable = eStableState.BarrageGuard,
    },
}
