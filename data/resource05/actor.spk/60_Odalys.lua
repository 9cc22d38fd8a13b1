-- Odalys (actor type 60): 空の砲手 オダリス
Status = {
    fullname = "空の砲手 オダリス",
    race = eActorRace.HeavenRace,
    spd = eSpeedType.Normal,

    -- As the leader of a route.
    player = { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
      hp = { 15, 450, eGrowthType.Sin }, pow = 8, atk = { 4, 90 },
      def = { 2, 55 },
      hovering = true, conditions = { eConditionType.Float },
    },

    -- As a partner.
    friend = { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
      hovering = true, conditions = { eConditionType.Float },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
        { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
        { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
          hp = { 38, 342, eGrowthType.Sin }, pow = 8, atk = { 9, 91 },
          def = { 5, 53 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 18, 880, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
        { name = "オダリス", texture = 61, scaling = eActorScaling.Middle,
          hp = { 47, 423, eGrowthType.Sin }, pow = 8, atk = { 11, 109 },
          def = { 6, 63 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 23, 1100, eGrowthType.InvCos },
          hovering = true, conditions = { eConditionType.Float },
        },
    },
    -- As a floor boss.
    boss = { name = "オダリス", texture = 61, scaling = eActorScaling.Large,
      hp = { 300, 4500, eGrowthType.Sin }, pow = 8, atk = { 19, 210 },
      def = { 12, 110 }, add_atk = { 2, 13 }, add_def = { 1, 9 },
      exp = { 300, 14000, eGrowthType.InvCos },
      stable = eStableState.BarrageGuard,
      hovering = true, conditions = { eConditionType.Float },
    },
}
