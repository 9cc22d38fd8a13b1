-- Item catalogue, chunk 1: the shields. Desc[k] and Desc.Ranks[k] are the kind k - 1 of eShieldType;
-- a kind has one stage per sprite of eShieldTexType. -1 marks an empty seal position.
local O, T = eOrbType, eShieldTexType
local NO_SEALS = { -1, -1, -1 }
local WHITE = { 255, 255, 255, 255 }
-- Looks: {{effect or clip, {A, R, G, B}}, {motion or sound}}; -1 keeps the default.
local PLAIN = { { -1, WHITE }, { -1 } }

Desc = {
    -- { price per level, price per correction point }
    { 20, 80 },  -- MewlaShield
    { 20, 80 },  -- SukimaShield
    { 10, 60 },  -- Umbrella
    { 20, 80 },  -- Ossianehat
    { 20, 80 },  -- RibbonOfJinx
    { 20, 80 },  -- HatOfHarvest
    { 20, 80 },  -- HatOfWitch
    { 30, 100 },  -- HatOfSage
    { 30, 100 },  -- KeyStone
    { 30, 100 },  -- TomeOfShades
    { 30, 100 },  -- HatOfLegendaryFish
    { 40, 120 },  -- DragonPlate
    { 10, 60 },  -- StrawHat
    { 20, 80 },  -- ZephraTheSlowmo
    { 30, 100 },  -- Photograph
    { 20, 80 },  -- BarrierDoll
    { 10, 60 },  -- Hottie
    { 20, 80 },  -- Anchor
    { 10, 60 },  -- Backpack
    { 30, 100 },  -- OrbOfRaven
    { 30, 100 },  -- ThirdEye
    { 20, 80 },  -- CoinBank
    { 40, 120 },  -- HatOfCrimholdDevil
    { 20, 80 },  -- HatOfSpring
    { 20, 80 },  -- CamelliaJaponica
    { 10, 60 },  -- FacePanel
    { 20, 80 },  -- CorlissCap
    { 30, 100 },  -- UlvanasBucket
    { 20, 80 },  -- LothraCandy
    { 20, 80 },  -- SeaCucumber
    { 40, 120 },  -- GalewickShield
    { 40, 120 },  -- GorvaldHead
    { 20, 80 },  -- CalendrysParasol
    { 20, 80 },  -- PennetsBell
    { 20, 80 },  -- HermitPeach
    { 10, 60 },  -- Cushion
    { 30, 100 },  -- StillCoil
    { 30, 100 },  -- ShimmerWard
}

-- Stage: { base defence, correction limit, seal capacity, buy, sell, { {level seal, level}, ... },
--          { innate seals }, motion flags, sprite, swing look, strike look }
Desc.Ranks = {
    {  -- MewlaShield
        { 5, 11, 3, 800, 200, { { O.AntiEar, 0 } }, NO_SEALS, 0, T.MewlaShield_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiEar, 0 }, { O.DefenseBooster, 30 } }, NO_SEALS, 0, T.MewlaShield_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiEar, 0 }, { O.DefenseBooster, 30 }, { O.Relief, 60 } }, NO_SEALS, 0, T.MewlaShield_3, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.AntiEar, 0 }, { O.DefenseBooster, 30 }, { O.Relief, 60 } }, NO_SEALS, 0, T.MewlaShield_4, PLAIN, PLAIN },
        { 17, 31, 7, 8400, 2100, { { O.AntiEar, 0 }, { O.DefenseBooster, 30 }, { O.Relief, 60 } }, NO_SEALS, 0, T.MewlaShield_5, PLAIN, PLAIN },
        { 20, 36, 8, 15120, 3780, { { O.AntiEar, 0 }, { O.DefenseBooster, 30 }, { O.Relief, 60 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.MewlaShield_6, PLAIN, PLAIN },
    },
    {  -- SukimaShield
        { 5, 11, 3, 800, 200, { { O.Bagua, 0 } }, { O.Bagua, -1, -1 }, 0, T.SukimaShield_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Bagua, 0 }, { O.AntiSkimmer, 30 } }, { O.Bagua, -1, -1 }, 0, T.SukimaShield_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Bagua, 0 }, { O.AntiSkimmer, 30 } }, { O.Bagua, -1, -1 }, 0, T.SukimaShield_3, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.Bagua, 0 }, { O.AntiSkimmer, 30 }, { O.DefenseBooster, 90 } }, { O.Bagua, -1, -1 }, 0, T.SukimaShield_4a, PLAIN, PLAIN },
    },
    {  -- Umbrella
        { 3, 8, 3, 400, 100, { { O.Weather, 0 } }, NO_SEALS, 0, T.Umbrella_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Weather, 0 }, { O.AntiAquatic, 30 } }, NO_SEALS, 0, T.Umbrella_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Weather, 0 }, { O.AntiAquatic, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Umbrella_3, PLAIN, PLAIN },
    },
    {  -- Ossianehat
        { 5, 11, 3, 800, 200, { { O.AntiSpecter, 0 } }, NO_SEALS, 0, T.Ossianehat_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiSpecter, 0 }, { O.Convert, 30 } }, NO_SEALS, 0, T.Ossianehat_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiSpecter, 0 }, { O.Convert, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Ossianehat_3, PLAIN, PLAIN },
    },
    {  -- RibbonOfJinx
        { 5, 11, 3, 800, 200, { { O.Apotropaic, 0 } }, NO_SEALS, 0, T.RibbonOfJinx_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Apotropaic, 0 }, { O.Bagua, 30 } }, NO_SEALS, 0, T.RibbonOfJinx_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Apotropaic, 0 }, { O.Bagua, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.RibbonOfJinx_3, PLAIN, PLAIN },
    },
    {  -- HatOfHarvest
        { 5, 11, 3, 800, 200, { { O.Healing, 0 } }, NO_SEALS, 0, T.HatOfHarvest_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Healing, 0 }, { O.AntiGod, 30 } }, NO_SEALS, 0, T.HatOfHarvest_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Healing, 0 }, { O.AntiGod, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfHarvest_3, PLAIN, PLAIN },
    },
    {  -- HatOfWitch
        { 5, 11, 3, 800, 200, { { O.AntiMagician, 0 } }, NO_SEALS, 0, T.HatOfWitch_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiMagician, 0 }, { O.Relief, 30 } }, NO_SEALS, 0, T.HatOfWitch_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiMagician, 0 }, { O.Relief, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfWitch_3, PLAIN, PLAIN },
    },
    {  -- HatOfSage
        { 7, 14, 4, 1200, 300, { { O.AntiHermit, 0 } }, NO_SEALS, 0, T.HatOfSage_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiHermit, 0 }, { O.Healing, 30 } }, NO_SEALS, 0, T.HatOfSage_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiHermit, 0 }, { O.Healing, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfSage_3, PLAIN, PLAIN },
    },
    {  -- KeyStone
        { 7, 14, 4, 1200, 300, { { O.Heavy, 0 } }, NO_SEALS, 0, T.KeyStone_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Heavy, 0 }, { O.AntiNyudo, 30 } }, NO_SEALS, 0, T.KeyStone_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Heavy, 0 }, { O.AntiNyudo, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.KeyStone_3, PLAIN, PLAIN },
    },
    {  -- TomeOfShades
        { 7, 14, 4, 1200, 300, { { O.AntiSpecter, 0 } }, NO_SEALS, 0, T.TomeOfShades_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiSpecter, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.TomeOfShades_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiSpecter, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.TomeOfShades_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.AntiSpecter, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.TomeOfShades_4, PLAIN, PLAIN },
        { 19, 34, 8, 12600, 3150, { { O.AntiSpecter, 0 }, { O.Counter, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.TomeOfShades_5, PLAIN, PLAIN },
    },
    {  -- HatOfLegendaryFish
        { 7, 14, 4, 1200, 300, { { O.AntiAquatic, 0 } }, NO_SEALS, 0, T.HatOfLegendaryFish_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiAquatic, 0 }, { O.Heavy, 30 } }, NO_SEALS, 0, T.HatOfLegendaryFish_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiAquatic, 0 }, { O.Heavy, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfLegendaryFish_3, PLAIN, PLAIN },
    },
    {  -- DragonPlate
        { 9, 17, 4, 1600, 400, { { O.DefenseBooster, 0 } }, NO_SEALS, 0, T.DragonPlate_1, PLAIN, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.DefenseBooster, 0 }, { O.Relief, 30 } }, NO_SEALS, 0, T.DragonPlate_2, PLAIN, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.DefenseBooster, 0 }, { O.Relief, 30 }, { O.AntiBoss, 60 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.DragonPlate_3, PLAIN, PLAIN },
    },
    {  -- StrawHat
        { 3, 8, 3, 400, 100, { { O.Weather, 0 } }, NO_SEALS, 0, T.StrawHat_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Weather, 0 }, { O.Avoid, 30 } }, NO_SEALS, 0, T.StrawHat_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Weather, 0 }, { O.Avoid, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.StrawHat_3, PLAIN, PLAIN },
    },
    {  -- ZephraTheSlowmo
        { 5, 11, 3, 800, 200, { { O.AntiMoonRace, 0 } }, NO_SEALS, 0, T.ZephraTheSlowmo_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiMoonRace, 0 }, { O.Avoid, 30 } }, NO_SEALS, 0, T.ZephraTheSlowmo_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiMoonRace, 0 }, { O.Avoid, 30 } }, NO_SEALS, 0, T.ZephraTheSlowmo_3, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.AntiMoonRace, 0 }, { O.Avoid, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.ZephraTheSlowmo_4, PLAIN, PLAIN },
    },
    {  -- Photograph
        { 7, 14, 4, 1200, 300, { { O.AntiHuman, 0 } }, NO_SEALS, 0, T.Photograph_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiHuman, 0 }, { O.Stability, 30 } }, NO_SEALS, 0, T.Photograph_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 } }, NO_SEALS, 0, T.Photograph_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.Photograph_4, PLAIN, PLAIN },
        { 19, 34, 8, 12600, 3150, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.Photograph_5, PLAIN, PLAIN },
        { 22, 39, 9, 22670, 5667, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.Photograph_6, PLAIN, PLAIN },
        { 25, 44, 9, 40810, 10202, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.Photograph_7, PLAIN, PLAIN },
        { 28, 49, 9, 73470, 18367, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.Photograph_8, PLAIN, PLAIN },
        { 30, 54, 9, 132240, 33060, { { O.AntiHuman, 0 }, { O.Stability, 30 }, { O.Relief, 60 }, { O.DefenseBoosterMid, 80 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Photograph_9, PLAIN, PLAIN },
    },
    {  -- BarrierDoll
        { 5, 11, 3, 800, 200, { { O.AntiPuppet, 0 } }, NO_SEALS, 0, T.BarrierDoll_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiPuppet, 0 }, { O.Dummy, 30 } }, NO_SEALS, 0, T.BarrierDoll_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiPuppet, 0 }, { O.Dummy, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.BarrierDoll_3, PLAIN, PLAIN },
    },
    {  -- Hottie
        { 3, 8, 3, 400, 100, { { O.Healing, 0 } }, NO_SEALS, 0, T.Hottie_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Healing, 0 }, { O.AntiSpirit, 30 } }, NO_SEALS, 0, T.Hottie_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Healing, 0 }, { O.AntiSpirit, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Hottie_3, PLAIN, PLAIN },
    },
    {  -- Anchor
        { 5, 11, 3, 800, 200, { { O.Heavy, 0 } }, NO_SEALS, 0, T.Anchor_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Heavy, 0 }, { O.AntiAquatic, 30 } }, NO_SEALS, 0, T.Anchor_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Heavy, 0 }, { O.AntiAquatic, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Anchor_3, PLAIN, PLAIN },
    },
    {  -- Backpack
        { 3, 8, 3, 400, 100, { { O.ItemProtection, 0 } }, { O.ItemProtection, -1, -1 }, 0, T.Backpack_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.ItemProtection, 0 }, { O.LostRes, 30 } }, { O.ItemProtection, -1, -1 }, 0, T.Backpack_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.ItemProtection, 0 }, { O.LostRes, 30 } }, { O.ItemProtection, -1, -1 }, 0, T.Backpack_3, PLAIN, PLAIN },
        { 12, 23, 6, 2330, 582, { { O.ItemProtection, 0 }, { O.LostRes, 30 }, { O.DefenseBooster, 90 } }, { O.ItemProtection, -1, -1 }, 0, T.Backpack_4, PLAIN, PLAIN },
    },
    {  -- OrbOfRaven
        { 7, 14, 4, 1200, 300, { { O.AntiTengu, 0 } }, NO_SEALS, 0, T.OrbOfRaven_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiTengu, 0 }, { O.Avoid, 30 } }, NO_SEALS, 0, T.OrbOfRaven_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiTengu, 0 }, { O.Avoid, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.OrbOfRaven_3, PLAIN, PLAIN },
    },
    {  -- ThirdEye
        { 7, 14, 4, 1200, 300, { { O.Avoid, 0 } }, NO_SEALS, 0, T.ThirdEye_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Avoid, 0 }, { O.AntiLongAttack, 30 } }, NO_SEALS, 0, T.ThirdEye_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Avoid, 0 }, { O.AntiLongAttack, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.ThirdEye_3, PLAIN, PLAIN },
    },
    {  -- CoinBank
        { 5, 11, 3, 800, 200, { { O.GuardSteal, 0 } }, NO_SEALS, 0, T.CoinBank_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.GuardSteal, 0 }, { O.AntiSteal, 30 } }, NO_SEALS, 0, T.CoinBank_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.GuardSteal, 0 }, { O.AntiSteal, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.CoinBank_3, PLAIN, PLAIN },
    },
    {  -- HatOfCrimholdDevil
        { 9, 17, 4, 1600, 400, { { O.AntiExtraBoss, 0 } }, NO_SEALS, 0, T.HatOfCrimholdDevil_1, PLAIN, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.AntiExtraBoss, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.HatOfCrimholdDevil_2, PLAIN, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.AntiExtraBoss, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.HatOfCrimholdDevil_3, PLAIN, PLAIN },
        { 18, 32, 7, 9330, 2332, { { O.AntiExtraBoss, 0 }, { O.Counter, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfCrimholdDevil_4, PLAIN, PLAIN },
    },
    {  -- HatOfSpring
        { 5, 11, 3, 800, 200, { { O.AntiFairy, 0 } }, NO_SEALS, 0, T.HatOfSpring_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiFairy, 0 }, { O.Healing, 30 } }, NO_SEALS, 0, T.HatOfSpring_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiFairy, 0 }, { O.Healing, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HatOfSpring_3, PLAIN, PLAIN },
    },
    {  -- CamelliaJaponica
        { 5, 11, 3, 800, 200, { { O.AntiOgre, 0 } }, NO_SEALS, 0, T.CamelliaJaponica_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiOgre, 0 }, { O.Counter, 30 } }, NO_SEALS, 0, T.CamelliaJaponica_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiOgre, 0 }, { O.Counter, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.CamelliaJaponica_3, PLAIN, PLAIN },
    },
    {  -- FacePanel
        { 3, 8, 3, 400, 100, { { O.AntiHuman, 0 } }, NO_SEALS, 0, T.FacePanel_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.AntiHuman, 0 }, { O.Avoid, 30 } }, NO_SEALS, 0, T.FacePanel_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.AntiHuman, 0 }, { O.Avoid, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.FacePanel_3, PLAIN, PLAIN },
    },
    {  -- CorlissCap
        { 5, 11, 3, 800, 200, { { O.AntiFairy, 0 } }, NO_SEALS, 0, T.CorlissCap_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.AntiFairy, 0 }, { O.Light, 30 } }, NO_SEALS, 0, T.CorlissCap_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.AntiFairy, 0 }, { O.Light, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.CorlissCap_3, PLAIN, PLAIN },
    },
    {  -- UlvanasBucket
        { 7, 14, 4, 1200, 300, { { O.AntiSpecter, 0 } }, NO_SEALS, 0, T.UlvanasBucket_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.AntiSpecter, 0 }, { O.Heavy, 30 } }, NO_SEALS, 0, T.UlvanasBucket_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.AntiSpecter, 0 }, { O.Heavy, 30 }, { O.DefenseBoosterMid, 60 } }, NO_SEALS, 0, T.UlvanasBucket_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.AntiSpecter, 0 }, { O.Heavy, 30 }, { O.DefenseBoosterMid, 60 } }, NO_SEALS, 0, T.UlvanasBucket_4, PLAIN, PLAIN },
        { 19, 34, 8, 12600, 3150, { { O.AntiSpecter, 0 }, { O.Heavy, 30 }, { O.DefenseBoosterMid, 60 } }, NO_SEALS, 0, T.UlvanasBucket_5, PLAIN, PLAIN },
        { 22, 39, 9, 22670, 5667, { { O.AntiSpecter, 0 }, { O.Heavy, 30 }, { O.DefenseBoosterMid, 60 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.UlvanasBucket_6, PLAIN, PLAIN },
    },
    {  -- LothraCandy
        { 5, 11, 3, 800, 200, { { O.Healing, 0 } }, NO_SEALS, 0, T.LothraCandy_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Healing, 0 }, { O.AntiVampire, 30 } }, NO_SEALS, 0, T.LothraCandy_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Healing, 0 }, { O.AntiVampire, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.LothraCandy_3, PLAIN, PLAIN },
    },
    {  -- SeaCucumber
        { 5, 11, 3, 800, 200, { { O.Convert, 0 } }, NO_SEALS, 0, T.SeaCucumber_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Convert, 0 }, { O.AntiAquatic, 30 } }, NO_SEALS, 0, T.SeaCucumber_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Convert, 0 }, { O.AntiAquatic, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.SeaCucumber_3, PLAIN, PLAIN },
    },
    {  -- GalewickShield
        { 9, 17, 4, 1600, 400, { { O.AntiTengu, 0 } }, NO_SEALS, 0, T.GalewickShield_1, PLAIN, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.AntiTengu, 0 }, { O.Light, 30 } }, NO_SEALS, 0, T.GalewickShield_2, PLAIN, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.AntiTengu, 0 }, { O.Light, 30 }, { O.Avoid, 60 } }, NO_SEALS, 0, T.GalewickShield_3, PLAIN, PLAIN },
        { 18, 32, 7, 9330, 2332, { { O.AntiTengu, 0 }, { O.Light, 30 }, { O.Avoid, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.GalewickShield_4, PLAIN, PLAIN },
        { 21, 37, 8, 16800, 4200, { { O.AntiTengu, 0 }, { O.Light, 30 }, { O.Avoid, 60 }, { O.DefenseBoosterMid, 80 } }, NO_SEALS, 0, T.GalewickShield_5, PLAIN, PLAIN },
        { 24, 42, 9, 30230, 7557, { { O.AntiTengu, 0 }, { O.Light, 30 }, { O.Avoid, 60 }, { O.DefenseBoosterMid, 80 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.GalewickShield_6, PLAIN, PLAIN },
    },
    {  -- GorvaldHead
        { 9, 17, 4, 1600, 400, { { O.Heavy, 0 } }, NO_SEALS, 0, T.GorvaldHead_1, PLAIN, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.Heavy, 0 }, { O.AntiPuppet, 30 } }, NO_SEALS, 0, T.GorvaldHead_2, PLAIN, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.Heavy, 0 }, { O.AntiPuppet, 30 }, { O.DefenseBooster, 60 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.GorvaldHead_3, PLAIN, PLAIN },
    },
    {  -- CalendrysParasol
        { 5, 11, 3, 800, 200, { { O.Weather, 0 } }, NO_SEALS, 0, T.CalendrysParasol_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Weather, 0 }, { O.AntiFairy, 30 } }, NO_SEALS, 0, T.CalendrysParasol_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Weather, 0 }, { O.AntiFairy, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.CalendrysParasol_3, PLAIN, PLAIN },
    },
    {  -- PennetsBell
        { 5, 11, 3, 800, 200, { { O.Apotropaic, 0 } }, NO_SEALS, 0, T.PennetsBell_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Apotropaic, 0 }, { O.AntiSpecter, 30 } }, NO_SEALS, 0, T.PennetsBell_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Apotropaic, 0 }, { O.AntiSpecter, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.PennetsBell_3, PLAIN, PLAIN },
    },
    {  -- HermitPeach
        { 5, 11, 3, 800, 200, { { O.Healing, 0 } }, NO_SEALS, 0, T.HermitPeach_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Healing, 0 }, { O.AntiHermit, 30 } }, NO_SEALS, 0, T.HermitPeach_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Healing, 0 }, { O.AntiHermit, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.HermitPeach_3, PLAIN, PLAIN },
    },
    {  -- Cushion
        { 3, 8, 3, 400, 100, { { O.Relief, 0 } }, NO_SEALS, 0, T.Cushion_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Relief, 0 }, { O.Stability, 30 } }, NO_SEALS, 0, T.Cushion_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Relief, 0 }, { O.Stability, 30 }, { O.DefenseBooster, 90 } }, NO_SEALS, 0, T.Cushion_3, PLAIN, PLAIN },
    },
    {  -- StillCoil
        { 7, 14, 4, 1200, 300, { { O.Stability, 0 } }, NO_SEALS, 0, T.StillCoil_1, PLAIN, PLAIN },
    },
    {  -- ShimmerWard
        { 7, 14, 4, 1200, 300, { { O.Avoid, 0 } }, NO_SEALS, 0, T.ShimmerWard, PLAIN, PLAIN },
    },
}
