-- Ostrel (actor type 19): 忘れ草 オストレル
Status = {
    fullname = "忘れ草 オストレル",
    race = eActorRace.Hermit,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "オストレル", texture = 20, scaling = eActorScaling.Middle,
      hp = { 18, 420, eGrowthType.Sin }, pow = 8, atk = { 5, 105 },
      def = { 4, 68 }, add_atk = { 0, 8 }, add_def = { 0, 6 },
    },

    -- As an enemy, Rank01 .. Rank02.
    enemy = {
        { name = "オストレル", texture = 20, scaling = eActorScaling.Middle,
          hp = { 15, 135, eGrowthType.Sin }, pow = 8, atk = { 4, 45 },
          def = { 2, 27 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 6, 360, eGrowthType.InvCos },
        },
        { name = "オストレル", texture = 20, scaling = eActorScaling.Middle,
          hp = { 24, 216, eGrowthType.Sin }, pow = 8, atk = { 6, 63 },
          def = { 3, 37 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 11, 580, eGrowthType.InvCos },
        },
    },
}
