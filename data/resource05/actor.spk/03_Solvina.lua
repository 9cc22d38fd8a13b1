-- Solvina (actor type 3): 剛力娘 ソルヴィナ
Status = {
    fullname = "剛力娘 ソルヴィナ",
    race = eActorRace.Ogre,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "ソルヴィナ", texture = 4, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ソルヴィナ", texture = 4, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
        },
        { name = "ソルヴィナ", texture = 4, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
        },
        { name = "ソルヴィナ", texture = 4, scaling = eActorScaling.Middle,
          hp = { 38, 342, eGrowthType.Sin }, pow = 8, atk = { 9, 91 },
          def = { 5, 53 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 18, 880, eGrowthType.InvCos },
        },
        { name = "ソルヴィナ", texture = 4, scaling = eActorScaling.Middle,
          hp = { 47, 423, eGrowthType.Sin }, pow = 8, atk = { 11, 109 },
          def = { 6, 63 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 23, 1100, eGrowthType.InvCos },
        },
    },
}
