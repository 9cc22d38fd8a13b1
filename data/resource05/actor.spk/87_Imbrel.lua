-- Imbrel (actor type 87): 影の双子 インブレル
Status = {
    fullname = "影の双子 インブレル",
    race = eActorRace.Specter,
    stable = eStableState.Ghost,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "インブレル", texture = 88, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "インブレル", texture = 88, scaling = eActorScaling.Middle,
          hp = { 25, 225, eGrowthType.Sin }, pow = 8, atk = { 6, 65 },
          def = { 4, 39 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 10, 520, eGrowthType.InvCos },
        },
        { name = "インブレル", texture = 88, scaling = eActorScaling.Middle,
          hp = { 34, 306, eGrowthType.Sin }, pow = 8, atk = { 8, 83 },
          def = { 5, 49 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 15, 740, eGrowthType.InvCos },
        },
        { name = "インブレル", texture = 88, scaling = eActorScaling.Middle,
          hp = { 43, 387, eGrowthType.Sin }, pow = 8, atk = { 10, 101 },
          def = { 6, 59 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 20, 960, eGrowthType.InvCos },
        },
        { name = "インブレル", texture = 88, scaling = eActorScaling.Middle,
          hp = { 52, 468, eGrowthType.Sin }, pow = 8, atk = { 12, 119 },
          def = { 7, 69 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 25, 1180, eGrowthType.InvCos },
        },
    },

    -- As a floor boss.
    boss = { name = "インブレル", texture = 88, scaling = eActorScaling.Large,
      hp = { 360, 5000, eGrowthType.Sin }, pow = 8, atk = { 22, 230 },
      def = { 14, 120 }, add_atk = { 2, 14 }, add_def = { 1, 10 },
      exp = { 350, 16000, eGrowthType.InvCos },
      stable = { eStableState.Ghost, eStableState.BarrageGuard },
    },
}
