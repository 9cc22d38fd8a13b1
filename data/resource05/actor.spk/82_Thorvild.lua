-- Thorvild (actor type 82): 機械仕掛け ソーヴィルド

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Weapon, eWeaponType.ThorvildsHand, 60, { 0, 3 }, { 1, 0 } },
    { eItemCategory.Other, eOtherType.Junk, 40, { 0, 0 }, { 1, 0 } },
}

Status = {
    fullname = "機械仕掛け ソーヴィルド",
    race = eActorRace.Puppet,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Middle,
          hp = { 25, 225, eGrowthType.Sin }, pow = 8, atk = { 6, 65 },
          def = { 4, 39 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 10, 520, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Middle,
          hp = { 34, 306, eGrowthType.Sin }, pow = 8, atk = { 8, 83 },
          def = { 5, 49 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 15, 740, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Middle,
          hp = { 43, 387, eGrowthType.Sin }, pow = 8, atk = { 10, 101 },
          def = { 6, 59 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 20, 960, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Middle,
          hp = { 52, 468, eGrowthType.Sin }, pow = 8, atk = { 12, 119 },
          def = { 7, 69 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 25, 1180, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
    },

    -- As a floor boss.
    boss = { name = "ソーヴィルド", texture = 83, scaling = eActorScaling.Large,
      hp = { 360, 5000, eGrowthType.Sin }, pow = 8, atk = { 22, 230 },
      def = { 14, 120 }, add_atk = { 2, 14 }, add_def = { 1, 10 },
      exp = { 350, 16000, eGrowthType.InvCos },
      stable = { eStableState.BarrageGuard, eStableState.OverHard },
      unique_drop_rate = 50, ItemDropTable = DROPS,
    },
}
