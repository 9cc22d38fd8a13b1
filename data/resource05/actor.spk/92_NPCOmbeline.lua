-- NPCOmbeline (actor type 92): 腐れ姫 オンブリーヌ
Status = {
    fullname = "腐れ姫 オンブリーヌ",
    race = eActorRace.God,
    spd = eSpeedType.Normal,

    -- As a partner.
    friend = { name = "オンブリーヌ", texture = 93, scaling = eActorScaling.Middle,
      hp = { 20, 440, eGrowthType.Sin }, pow = 8, atk = { 6, 110 },
      def = { 5, 72 }, add_atk = { 0, 9 }, add_def = { 0, 7 },
    },

    -- As a character to talk to.
    npc = { name = "オンブリーヌ", texture = 93, scaling = eActorScaling.Middle,
      hp = { 60, 1200, eGrowthType.Sin }, pow = 8, atk = { 15, 180 },
      def = { 15, 140 },
      talk_script = "talk_npc_ombeline",
    },
}
