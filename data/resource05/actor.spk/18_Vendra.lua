-- Vendra (actor type 18): 豊穣の巫女 ヴェンドラ
Status = {
    fullname = "豊穣の巫女 ヴェンドラ",
    race = eActorRace.God,
    spd = eSpeedType.Normal,

    -- As the leader of a route.
    player = { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
      hp = { 15, 450, eGrowthType.Sin }, pow = 8, atk = { 4, 90 },
      def = { 2, 55 },
    },

    -- As a partner.
    friend = { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As an enemy, Rank01 .. Rank05.
    enemy = {
        { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
          hp = { 20, 180, eGrowthType.Sin }, pow = 8, atk = { 5, 55 },
          def = { 3, 33 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 8, 440, eGrowthType.InvCos },
        },
        { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
          hp = { 29, 261, eGrowthType.Sin }, pow = 8, atk = { 7, 73 },
          def = { 4, 43 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 13, 660, eGrowthType.InvCos },
        },
        { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
          hp = { 42, 378, eGrowthType.Sin }, pow = 8, atk = { 10, 97 },
          def = { 5, 56 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 19, 990, eGrowthType.InvCos },
        },
        { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
          hp = { 61, 548, eGrowthType.Sin }, pow = 8, atk = { 14, 129 },
          def = { 7, 73 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 28, 1485, eGrowthType.InvCos },
        },
        { name = "ヴェンドラ", texture = 19, scaling = eActorScaling.Middle,
          hp = { 88, 795, eGrowthType.Sin }, pow = 8, atk = { 20, 171 },
          def = { 9, 95 }, add_atk = { 0, 6 }, add_def = { 0, 5 },
          exp = { 40, 2227, eGrowthType.InvCos },
        },
    },
}
