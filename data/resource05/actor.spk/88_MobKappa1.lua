-- MobKappa1 (actor type 88): 川辺の河童

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Food, eFoodType.RockCherry, 100, { 0, 0 }, { 1, 0 } },
}

Status = {
    fullname = "川辺の河童",
    race = eActorRace.Aquatic,
    spd = eSpeedType.Normal,

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "河童の子分", texture = 89, scaling = eActorScaling.Small,
          hp = { 10, 90, eGrowthType.Sin }, pow = 8, atk = { 3, 35 },
          def = { 1, 21 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 4, 280, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "河童の子分", texture = 89, scaling = eActorScaling.Small,
          hp = { 19, 171, eGrowthType.Sin }, pow = 8, atk = { 5, 53 },
          def = { 2, 31 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 9, 500, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "河童の子分", texture = 89, scaling = eActorScaling.Small,
          hp = { 28, 252, eGrowthType.Sin }, pow = 8, atk = { 7, 71 },
          def = { 3, 41 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 14, 720, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "河童の子分", texture = 89, scaling = eActorScaling.Small,
          hp = { 37, 333, eGrowthType.Sin }, pow = 8, atk = { 9, 89 },
          def = { 4, 51 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 19, 940, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
    },
}
