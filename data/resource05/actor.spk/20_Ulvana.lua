-- Ulvana (actor type 20): 桶の娘 ウルヴァナ

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Shield, eShieldType.UlvanasBucket, 50, { 0, 2 }, { 1, 0 } },
    { eItemCategory.Drug, eDrugType.NaturalWater, 50, { 0, 0 }, { 1, 0 } },
}

Status = {
    fullname = "桶の娘 ウルヴァナ",
    race = eActorRace.Specter,
    spd = eSpeedType.Normal,

    -- As an enemy, Rank01 .. Rank06.
    enemy = {
        { name = "ウルヴァナ", texture = 21, scaling = eActorScaling.Middle,
          hp = { 10, 90, eGrowthType.Sin }, pow = 8, atk = { 3, 35 },
          def = { 1, 21 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 4, 280, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "ウルヴァナ", texture = 21, scaling = eActorScaling.Middle,
          hp = { 19, 171, eGrowthType.Sin }, pow = 8, atk = { 5, 53 },
          def = { 2, 31 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 9, 500, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "ウルヴァナ", texture = 21, scaling = eActorScaling.Middle,
          hp = { 28, 252, eGrowthType.Sin }, pow = 8, atk = { 7, 71 },
          def = { 3, 41 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 14, 720, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "ウルヴァナ", texture = 21, scaling = eActorScaling.Middle,
          hp = { 37, 333, eGrowthType.Sin }, pow = 8, atk = { 9, 89 },
          def = { 4, 51 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 19, 940, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
        { name = "ウルヴァナ", texture = 21, scaling = eActorScaling.Middle,
          hp = { 46, 414, eGrowthType.Sin }, pow = 8, atk = { 11, 107 },
          def = { 5, 61 }, add_atk = { 0, 6 }, add_def = { 0, 5 },
          exp = { 24, 1160, eGrowthType.InvCos },
          unique_drop_rate = 17, ItemDropTable = DROPS,
        },
        { name = "ウルヴァナ", texture = 200, scaling = eActorScaling.Middle,
          hp = { 55, 495, eGrowthType.Sin }, pow = 8, atk = { 13, 125 },
          def = { 6, 71 }, add_atk = { 0, 7 }, add_def = { 0, 6 },
          exp = { 29, 1380, eGrowthType.InvCos },
          unique_drop_rate = 20, ItemDropTable = DROPS,
        },
    },
}
