-- Tovelyn (actor type 30): 眠り姫 トーヴェリン

-- The own drops: { category, kind, weight, { low, high value }, { first, last floor (0: none) } }
local DROPS = {
    { eItemCategory.Weapon, eWeaponType.TovelynTheSlowmo, 40, { 0, 2 }, { 1, 0 } },
    { eItemCategory.Drug, eDrugType.SleepingDrink, 60, { 0, 0 }, { 1, 0 } },
}

Status = {
    fullname = "眠り姫 トーヴェリン",
    race = eActorRace.Human,
    spd = eSpeedType.Slow,

    -- As the leader of a route.
    player = { name = "トーヴェリン", texture = 31, scaling = eActorScaling.Middle,
      hp = { 15, 450, eGrowthType.Sin }, pow = 8, atk = { 4, 90 },
      def = { 2, 55 },
      dozing_rate = 40,
    },

    -- As a partner.
    friend = { name = "トーヴェリン", texture = 31, scaling = eActorScaling.Middle,
      hp = { 18, 420, eGrowthType.Sin }, pow = 8, atk = { 5, 105 },
      def = { 4, 68 }, add_atk = { 0, 8 }, add_def = { 0, 6 },
      dozing_rate = 40,
    },

    -- As an enemy, Rank01 .. Rank02.
    enemy = {
        { name = "トーヴェリン", texture = 31, scaling = eActorScaling.Middle,
          hp = { 15, 135, eGrowthType.Sin }, pow = 8, atk = { 4, 45 },
          def = { 2, 27 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 6, 360, eGrowthType.InvCos },
          dozing_rate = 40,
          unique_drop_rate = 5, ItemDropTable = DROPS,
        },
        { name = "トーヴェリン", texture = 31, scaling = eActorScaling.Middle,
          hp = { 24, 216, eGrowthType.Sin }, pow = 8, atk = { 6, 63 },
          def = { 3, 37 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 11, 580, eGrowthType.InvCos },
          dozing_rate = 40,
          unique_drop_rate = 8, ItemDropTable = DROPS,
        },
    },

    -- As a floor boss.
    boss = { name = "トーヴェリン", texture = 31, scaling = eActorScaling.Large,
      hp = { 300, 4500, eGrowthType.Sin }, pow = 8, atk = { 18, 210 },
      def = { 12, 110 }, add_atk = { 2, 12 }, add_def = { 1, 9 },
      exp = { 320, 15000, eGrowthType.InvCos },
      stable = { eStableState.BarrageGuard },
      unique_drop_rate = 50, ItemDropTable = DROPS,
    },
}
