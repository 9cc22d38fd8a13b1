-- Vessa (actor type 5): 氷の剣士 ヴェッサ

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Weapon, eWeaponType.BusteredVessaSword, 20, { 0, 3 }, { 10, 0 } },
    { eItemCategory.Weapon, eWeaponType.FrozenFrog, 80, { 0, 1 }, { 1, 0 } },
}

Status = {
    fullname = "氷の剣士 ヴェッサ",
    race = eActorRace.Fairy,
    stable = eStableState.Parry,
    spd = eSpeedType.Normal,

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ヴェッサ", texture = 6, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "ヴェッサ", texture = 6, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "ヴェッサ", texture = 6, scaling = eActorScaling.Middle,
          hp = { 38, 342, eGrowthType.Sin }, pow = 8, atk = { 9, 91 },
          def = { 5, 53 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 18, 880, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "ヴェッサ", texture = 6, scaling = eActorScaling.Middle,
          hp = { 47, 423, eGrowthType.Sin }, pow = 8, atk = { 11, 109 },
          def = { 6, 63 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 23, 1100, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
    },

    -- As a floor boss.
    boss = { name = "ヴェッサ", texture = 6, scaling = eActorScaling.Large,
      hp = { 300, 4500, eGrowthType.Sin }, pow = 8, atk = { 19, 210 },
      def = { 12, 110 }, add_atk = { 2, 13 }, add_def = { 1, 9 },
      exp = { 300, 14000, eGrowthType.InvCos },
      stable = { eStableState.Parry, eStableState.BarrageGuard },
      unique_drop_rate = 50, ItemDropTable = DROPS,
    },
}
