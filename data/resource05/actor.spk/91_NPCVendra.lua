-- NPCVendra (actor type 91): 豊穣の巫女 ヴェンドラ
Status = {
    fullname = "豊穣の巫女 ヴェンドラ",
    race = eActorRace.God,
    spd = eSpeedType.Normal,

    -- As a character to talk to.
    npc = { name = "ヴェンドラ", texture = 92, scaling = eActorScaling.Middle,
      hp = { 60, 1200, eGrowthType.Sin }, pow = 8, atk = { 15, 180 },
      def = { 15, 140 },
      talk_script = "talk_npc_vendra",
    },
}
