-- Quisse (actor type 9): 火の鳥 キッセ
Status = {
    fullname = "火の鳥 キッセ",
    race = eActorRace.Spirit,
    spd = eSpeedType.Quick,

    -- As a partner.
    friend = { name = "キッセ", texture = 10, scaling = eActorScaling.Middle,
      hp = { 18, 420, eGrowthType.Sin }, pow = 8, atk = { 5, 105 },
      def = { 4, 68 }, add_atk = { 0, 8 }, add_def = { 0, 6 },
      hovering = true, conditions = { eConditionType.Float },
    },

    -- As an enemy, Rank01 .. Rank02.
    enemy = {
        { name = "キッセ", texture = 10, scaling = eActorScaling.Middle,
          hp = { 15, 135, eGrowthType.Sin }, pow = 8, atk = { 4, 45 },
          def = { 2, 27 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 6, 360, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
        { name = "キッセ", texture = 10, scaling = eActorScaling.Middle,
          hp = { 24, 216, eGrowthType.Sin }, pow = 8, atk = { 6, 63 },
          def = { 3, 37 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 11, 580, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
    },
}
