-- Usmelda (actor type 8): 薬師 ウスメルダ

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Drug, eDrugType.GreenTea, 60, { 0, 0 }, { 1, 0 } },
    { eItemCategory.Drug, eDrugType.Gyokuro, 40, { 0, 0 }, { 6, 0 } },
}

Status = {
    fullname = "薬師 ウスメルダ",
    race = eActorRace.Hermit,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
      hp = { 18, 420, eGrowthType.Sin }, pow = 8, atk = { 5, 105 },
      def = { 4, 68 }, add_atk = { 0, 8 }, add_def = { 0, 6 },
    },

    -- As an enemy, Rank01 .. Rank05.
    enemy = {
        { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
          hp = { 15, 135, eGrowthType.Sin }, pow = 8, atk = { 4, 45 },
          def = { 2, 27 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 6, 360, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
          hp = { 24, 216, eGrowthType.Sin }, pow = 8, atk = { 6, 63 },
          def = { 3, 37 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 11, 580, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
          hp = { 33, 297, eGrowthType.Sin }, pow = 8, atk = { 8, 81 },
          def = { 4, 47 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 16, 800, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
          hp = { 42, 378, eGrowthType.Sin }, pow = 8, atk = { 10, 99 },
          def = { 5, 57 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 21, 1020, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
        { name = "ウスメルダ", texture = 9, scaling = eActorScaling.Middle,
          hp = { 51, 459, eGrowthType.Sin }, pow = 8, atk = { 12, 117 },
          def = { 6, 67 }, add_atk = { 0, 6 }, add_def = { 0, 5 },
          exp = { 26, 1240, eGrowthType.InvCos },
          unique_drop_rate = 17, ItemDropTable = DROPS,
        },
    },
}
