-- BossVessa (actor type 80): 氷の女王 ヴェッサ
Status = {
    fullname = "氷の女王 ヴェッサ",
    race = eActorRace.Fairy,
    stable = eStableState.Parry,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "ヴェッサ", texture = 81, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank02.
    enemy = {
        { name = "ヴェッサ", texture = 81, scaling = eActorScaling.Middle,
          hp = { 25, 225, eGrowthType.Sin }, pow = 8, atk = { 6, 65 },
          def = { 4, 39 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 10, 520, eGrowthType.InvCos },
        },
        { name = "ヴェッサ", texture = 81, scaling = eActorScaling.Middle,
          hp = { 34, 306, eGrowthType.Sin }, pow = 8, atk = { 8, 83 },
          def = { 5, 49 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 15, 740, eGrowthType.InvCos },
        },
    },

    -- As a floor boss.
    boss = { name = "ヴェッサ", texture = 81, scaling = eActorScaling.Large,
      hp = { 360, 5000, eGrowthType.Sin }, pow = 8, atk = { 22, 230 },
      def = { 14, 120 }, add_atk = { 2, 14 }, add_def = { 1, 10 },
      exp = { 350, 16000, eGrowthType.InvCos },
      stable = { eStableState.Parry, eStableState.BarrageGuard },
    },
}
