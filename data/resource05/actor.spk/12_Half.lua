-- Half (actor type 12): 憑きものの ハーフ
Status = {
    fullname = "憑きものの ハーフ",
    race = eActorRace.Specter,
    stable = eStableState.Ghost,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "ハーフ", texture = 13, scaling = eActorScaling.Middle,
      hp = { 12, 300, eGrowthType.Sin }, pow = 8, atk = { 3, 80 },
      def = { 2, 50 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ハーフ", texture = 13, scaling = eActorScaling.Middle,
          hp = { 10, 90, eGrowthType.Sin }, pow = 8, atk = { 3, 35 },
          def = { 1, 21 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 4, 280, eGrowthType.InvCos },
        },
        { name = "ハーフ", texture = 13, scaling = eActorScaling.Middle,
          hp = { 19, 171, eGrowthType.Sin }, pow = 8, atk = { 5, 53 },
          def = { 2, 31 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 9, 500, eGrowthType.InvCos },
        },
        { name = "ハーフ", texture = 13, scaling = eActorScaling.Middle,
          hp = { 28, 252, eGrowthType.Sin }, pow = 8, atk = { 7, 71 },
          def = { 3, 41 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 14, 720, eGrowthType.InvCos },
        },
        { name = "ハーフ", texture = 13, scaling = eActorScaling.Middle,
          hp = { 37, 333, eGrowthType.Sin }, pow = 8, atk = { 9, 89 },
          def = { 4, 51 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 19, 940, eGrowthType.InvCos },
        },
    },
}
