-- Velkhorn (actor type 11): 角突き ヴェルホーン
Status = {
    fullname = "角突き ヴェルホーン",
    race = eActorRace.Ogre,
    spd = eSpeedType.Normal,

    -- As a partner: what a partner Ostrel changes into (her own partner values).
    friend = { name = "ヴェルホーン", texture = 12, scaling = eActorScaling.Middle,
      hp = { 18, 420, eGrowthType.Sin }, pow = 8, atk = { 5, 105 },
      def = { 4, 68 }, add_atk = { 0, 8 }, add_def = { 0, 6 },
    },

    -- As an enemy, Rank01 .. Rank04.
    enemy = {
        { name = "ヴェルホーン", texture = 12, scaling = eActorScaling.Middle,
          hp = { 15, 135, eGrowthType.Sin }, pow = 8, atk = { 4, 45 },
          def = { 2, 27 }, add_atk = { 0, 2 }, add_def = { 0, 1 },
          exp = { 6, 360, eGrowthType.InvCos },
        },
        { name = "ヴェルホーン", texture = 12, scaling = eActorScaling.Middle,
          hp = { 24, 216, eGrowthType.Sin }, pow = 8, atk = { 6, 63 },
          def = { 3, 37 }, add_atk = { 0, 3 }, add_def = { 0, 2 },
          exp = { 11, 580, eGrowthType.InvCos },
        },
        { name = "ヴェルホーン", texture = 12, scaling = eActorScaling.Middle,
          hp = { 33, 297, eGrowthType.Sin }, pow = 8, atk = { 8, 81 },
          def = { 4, 47 }, add_atk = { 0, 4 }, add_def = { 0, 3 },
          exp = { 16, 800, eGrowthType.InvCos },
        },
        { name = "ヴェルホーン", texture = 12, scaling = eActorScaling.Middle,
          hp = { 42, 378, eGrowthType.Sin }, pow = 8, atk = { 10, 99 },
          def = { 5, 57 }, add_atk = { 0, 5 }, add_def = { 0, 4 },
          exp = { 21, 1020, eGrowthType.InvCos },
        },
    },
}
