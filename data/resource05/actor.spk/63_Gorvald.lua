-- Gorvald (actor type 63): 鉄腕 ゴーヴァルド

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Weapon, eWeaponType.GorvaldKnuckle, 35, { 0, 2 }, { 8, 0 } },
    { eItemCategory.Shield, eShieldType.GorvaldHead, 35, { 0, 2 }, { 8, 0 } },
    { eItemCategory.Other, eOtherType.Junk, 30, { 0, 0 }, { 1, 0 } },
}

Status = {
    fullname = "鉄腕 ゴーヴァルド",
    race = eActorRace.Puppet,
    spd = eSpeedType.Slow,

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ゴーヴァルド", texture = 64, scaling = eActorScaling.Large,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "ゴーヴァルド", texture = 64, scaling = eActorScaling.Large,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
        { name = "ゴーヴァルド", texture = 64, scaling = eActorScaling.Large,
          hp = { 38, 342, eGrowthType.Sin }, pow = 8, atk = { 9, 91 },
          def = { 5, 53 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 18, 880, eGrowthType.InvCos },
          unique_drop_rate = 11, ItemDropTable = DROPS,
        },
        { name = "ゴーヴァルド", texture = 64, scaling = eActorScaling.Large,
          hp = { 47, 423, eGrowthType.Sin }, pow = 8, atk = { 11, 109 },
          def = { 6, 63 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 23, 1100, eGrowthType.InvCos },
          unique_drop_rate = 14, ItemDropTable = DROPS,
        },
    },
}
