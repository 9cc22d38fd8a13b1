-- Velgra (actor type 42): 炎の魔女 ヴェルグラ
Status = {
    fullname = "炎の魔女 ヴェルグラ",
    race = eActorRace.Magician,
    spd = eSpeedType.Normal,

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ヴェルグラ", texture = 43, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
        },
        { name = "ヴェルグラ", texture = 43, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
        },
        { name = "ヴェルグラ", texture = 43, scaling = eActorScaling.Middle,
          hp = { 38, 342, eGrowthType.Sin }, pow = 8, atk = { 9, 91 },
          def = { 5, 53 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 18, 880, eGrowthType.InvCos },
        },
        { name = "ヴェルグラ", texture = 43, scaling = eActorScaling.Middle,
          hp = { 47, 423, eGrowthType.Sin }, pow = 8, atk = { 11, 109 },
          def = { 6, 63 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 23, 1100, eGrowthType.InvCos },
        },
    },

    -- As a floor boss.
    boss = { name = "ヴェルグラ", texture = 43, scaling = eActorScaling.Large,
      hp = { 300, 4500, eGrowthType.Sin }, pow = 8, atk = { 19, 210 },
      def = { 12, 110 }, add_atk = { 2, 13 }, add_def = { 1, 9 },
      exp = { 300, 14000, eGrowthType.InvCos },
      stable = eStableState.BarrageGuard,
    },
}
