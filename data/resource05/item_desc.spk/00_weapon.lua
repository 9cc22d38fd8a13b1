-- Item catalogue, chunk 0: the weapons. Desc[k] and Desc.Ranks[k] are the kind k - 1 of eWeaponType;
-- a kind has one stage per sprite of eWeaponTexType. -1 marks an empty seal position.
local O, F, T = eOrbType, eWeponFlags, eWeaponTexType
local NO_SEALS = { -1, -1, -1 }
local WHITE = { 255, 255, 255, 255 }
-- Looks: {{effect or clip, {A, R, G, B}}, {motion or sound}}; -1 keeps the default.
local PLAIN = { { -1, WHITE }, { -1 } }
local SWORD = { { eEffectType.hit_zan, WHITE }, { -1 } }
local BLUNT = { { eEffectType.hit_strike, WHITE }, { -1 } }
local THRUST = { { eEffectType.hit_nail, WHITE }, { -1 } }
local SWEEP = { { eEffectType.hit_yokonagi, WHITE }, { -1 } }
local FIRE = { { eEffectType.hit_zan, { 255, 255, 160, 96 } }, { -1 } }
local ICE = { { eEffectType.hit_yuki, { 255, 180, 220, 255 } }, { -1 } }
local CLANG = { { -1, WHITE }, { eSEType.SE0302 } }
local THUD = { { -1, WHITE }, { eSEType.SE0303 } }
local SLOSH = { { -1, WHITE }, { eSEType.SE0305 } }
-- A blade's stages glint in the wearer's hand (stage position 12).
local GLINT = 1

Desc = {
    -- { price per level, price per correction point }
    { 10, 60 },  -- SpiritOrb
    { 10, 60 },  -- MagicBroom
    { 20, 80 },  -- SwordOfPatroller
    { 20, 80 },  -- Gourd
    { 20, 80 },  -- RituallyRod
    { 30, 100 },  -- EnchantedSword
    { 20, 80 },  -- EarSlasher
    { 20, 80 },  -- RodOfConfession
    { 30, 100 },  -- PlasmaBlade
    { 30, 100 },  -- MiracleRod
    { 30, 100 },  -- TenguBattleFan
    { 30, 100 },  -- FanOfCherryBlossom
    { 30, 100 },  -- SpectreSweeper
    { 40, 120 },  -- DeathScythe
    { 30, 100 },  -- ControlRod
    { 10, 60 },  -- Log
    { 20, 80 },  -- SilverKnife
    { 10, 60 },  -- Umbrella
    { 20, 80 },  -- Drill
    { 10, 60 },  -- TyphaLatifolia
    { 10, 60 },  -- Ladle
    { 20, 80 },  -- AssaultDoll
    { 30, 100 },  -- TovelynTheSlowmo
    { 10, 60 },  -- HulaHoop
    { 30, 100 },  -- EmberBrand
    { 20, 80 },  -- HugeBrushPen
    { 10, 60 },  -- Shovel
    { 20, 80 },  -- DowsingRod
    { 30, 100 },  -- SevenStarSword
    { 20, 80 },  -- SpikeRod
    { 40, 120 },  -- ThorvildsHand
    { 30, 100 },  -- Trident
    { 20, 80 },  -- MagicalStick
    { 30, 100 },  -- MiracleStick
    { 40, 120 },  -- GalewickBlade
    { 50, 140 },  -- BusteredVessaSword
    { 20, 80 },  -- Seapig
    { 30, 100 },  -- TreasureGun
    { 40, 120 },  -- GorvaldKnuckle
    { 30, 100 },  -- MorvannesChisel
    { 20, 80 },  -- Metalbat
    { 30, 100 },  -- ClawOfMewla
    { 40, 120 },  -- SkyPiercerSpear
    { 30, 100 },  -- SparkleWand
    { 20, 80 },  -- FrozenFrog
}

-- Stage: { base attack, correction limit, seal capacity, buy, sell, { {level seal, level}, ... },
--          { innate seals }, motion flags, sprite, swing look, strike look, glint }
Desc.Ranks = {
    {  -- SpiritOrb
        { 3, 8, 3, 400, 100, { { O.Spirit, 0 } }, NO_SEALS, F.HAND, T.SpiritOrb_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Spirit, 0 }, { O.Specter, 30 } }, NO_SEALS, F.HAND, T.SpiritOrb_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Spirit, 0 }, { O.Specter, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.SpiritOrb_3, PLAIN, PLAIN },
    },
    {  -- MagicBroom
        { 3, 8, 3, 400, 100, { { O.Fairy, 0 } }, NO_SEALS, F.HAND, T.MagicBroom_1, SWEEP, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Fairy, 0 }, { O.BroadRange, 30 } }, NO_SEALS, F.HAND, T.MagicBroom_2, SWEEP, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Fairy, 0 }, { O.BroadRange, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.MagicBroom_3, SWEEP, PLAIN },
    },
    {  -- SwordOfPatroller
        { 5, 11, 3, 800, 200, { { O.Human, 0 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_1, SWORD, PLAIN, GLINT },
        { 8, 16, 4, 1440, 360, { { O.Human, 0 }, { O.AttackBooster, 30 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_2, SWORD, PLAIN, GLINT },
        { 11, 21, 5, 2590, 647, { { O.Human, 0 }, { O.AttackBooster, 30 }, { O.Stronger, 60 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_3, SWORD, PLAIN, GLINT },
        { 14, 26, 6, 4670, 1167, { { O.Human, 0 }, { O.AttackBooster, 30 }, { O.Stronger, 60 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_4, SWORD, PLAIN, GLINT },
        { 17, 31, 7, 8400, 2100, { { O.Human, 0 }, { O.AttackBooster, 30 }, { O.Stronger, 60 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_5, SWORD, PLAIN, GLINT },
        { 20, 36, 8, 15120, 3780, { { O.Human, 0 }, { O.AttackBooster, 30 }, { O.Stronger, 60 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.SwordOfPatroller_6, SWORD, PLAIN, GLINT },
    },
    {  -- Gourd
        { 5, 11, 3, 800, 200, { { O.Ogre, 0 } }, NO_SEALS, F.GOURD, T.Gourd_1, BLUNT, SLOSH },
        { 8, 16, 4, 1440, 360, { { O.Ogre, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.GOURD, T.Gourd_2, BLUNT, SLOSH },
        { 11, 21, 5, 2590, 647, { { O.Ogre, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.GOURD, T.Gourd_3, BLUNT, SLOSH },
        { 14, 26, 6, 4670, 1167, { { O.Ogre, 0 }, { O.Stronger, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.GOURD, T.Gourd_4, BLUNT, SLOSH },
    },
    {  -- RituallyRod
        { 5, 11, 3, 800, 200, { { O.God, 0 } }, NO_SEALS, F.HAND, T.RituallyRod_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.God, 0 }, { O.Judgment, 30 } }, NO_SEALS, F.HAND, T.RituallyRod_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.God, 0 }, { O.Judgment, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.RituallyRod_3, PLAIN, PLAIN },
    },
    {  -- EnchantedSword
        { 7, 14, 4, 1200, 300, { { O.Vampire, 0 } }, NO_SEALS, F.HAND, T.EnchantedSword_1, SWORD, PLAIN, GLINT },
        { 10, 19, 5, 2160, 540, { { O.Vampire, 0 }, { O.Fatal, 30 } }, NO_SEALS, F.HAND, T.EnchantedSword_2, SWORD, PLAIN, GLINT },
        { 13, 24, 6, 3890, 972, { { O.Vampire, 0 }, { O.Fatal, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.EnchantedSword_3, SWORD, PLAIN, GLINT },
    },
    {  -- EarSlasher
        { 5, 11, 3, 800, 200, { { O.Ear, 0 } }, { O.Ear, -1, -1 }, F.HAND, T.EarSlasher_1, SWORD, PLAIN, GLINT },
        { 8, 16, 4, 1440, 360, { { O.Ear, 0 }, { O.Hit, 30 } }, { O.Ear, -1, -1 }, F.HAND, T.EarSlasher_2, SWORD, PLAIN, GLINT },
        { 11, 21, 5, 2590, 647, { { O.Ear, 0 }, { O.Hit, 30 }, { O.AttackBooster, 90 } }, { O.Ear, -1, -1 }, F.HAND, T.EarSlasher_3, SWORD, PLAIN, GLINT },
    },
    {  -- RodOfConfession
        { 5, 11, 3, 800, 200, { { O.Human, 0 } }, NO_SEALS, F.HAND, T.RodOfConfession_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Human, 0 }, { O.Judgment, 30 } }, NO_SEALS, F.HAND, T.RodOfConfession_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Human, 0 }, { O.Judgment, 30 } }, NO_SEALS, F.HAND, T.RodOfConfession_3, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.Human, 0 }, { O.Judgment, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.RodOfConfession_4, PLAIN, PLAIN },
    },
    {  -- PlasmaBlade
        { 7, 14, 4, 1200, 300, { { O.Puppet, 0 } }, NO_SEALS, F.HAND, T.PlasmaBlade_1, SWORD, PLAIN, GLINT },
        { 10, 19, 5, 2160, 540, { { O.Puppet, 0 }, { O.Penetration, 30 } }, NO_SEALS, F.HAND, T.PlasmaBlade_2, SWORD, PLAIN, GLINT },
        { 13, 24, 6, 3890, 972, { { O.Puppet, 0 }, { O.Penetration, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.PlasmaBlade_3, SWORD, PLAIN, GLINT },
    },
    {  -- MiracleRod
        { 7, 14, 4, 1200, 300, { { O.Magician, 0 } }, NO_SEALS, F.HAND, T.MiracleRod_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Magician, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.HAND, T.MiracleRod_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Magician, 0 }, { O.Stronger, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.MiracleRod_3, PLAIN, PLAIN },
    },
    {  -- TenguBattleFan
        { 7, 14, 4, 1200, 300, { { O.Tengu, 0 } }, NO_SEALS, F.HAND, T.TenguBattleFan_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Tengu, 0 }, { O.BlowOut, 30 } }, NO_SEALS, F.HAND, T.TenguBattleFan_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Tengu, 0 }, { O.BlowOut, 30 } }, NO_SEALS, F.HAND, T.TenguBattleFan_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.Tengu, 0 }, { O.BlowOut, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.TenguBattleFan_4, PLAIN, PLAIN },
    },
    {  -- FanOfCherryBlossom
        { 7, 14, 4, 1200, 300, { { O.Fairy, 0 } }, NO_SEALS, F.HAND, T.FanOfCherryBlossom_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Fairy, 0 }, { O.BroadRange, 30 } }, NO_SEALS, F.HAND, T.FanOfCherryBlossom_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Fairy, 0 }, { O.BroadRange, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.FanOfCherryBlossom_3, PLAIN, PLAIN },
    },
    {  -- SpectreSweeper
        { 7, 14, 4, 1200, 300, { { O.Specter, 0 } }, { O.Specter, -1, -1 }, F.HAND, T.SpectreSweeper_1, SWEEP, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Specter, 0 }, { O.Spirit, 30 } }, { O.Specter, -1, -1 }, F.HAND, T.SpectreSweeper_2, SWEEP, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Specter, 0 }, { O.Spirit, 30 } }, { O.Specter, -1, -1 }, F.HAND, T.SpectreSweeper_3, SWEEP, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.Specter, 0 }, { O.Spirit, 30 }, { O.AttackBooster, 90 } }, { O.Specter, -1, -1 }, F.HAND, T.SpectreSweeper_4, SWEEP, PLAIN },
    },
    {  -- DeathScythe
        { 9, 17, 4, 1600, 400, { { O.Human, 0 } }, NO_SEALS, F.HAND, T.DeathScythe_1, SWEEP, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.Human, 0 }, { O.Fatal, 30 } }, NO_SEALS, F.HAND, T.DeathScythe_2, SWEEP, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.Human, 0 }, { O.Fatal, 30 }, { O.BroadRange, 60 } }, NO_SEALS, F.HAND, T.DeathScythe_3, SWEEP, PLAIN },
        { 18, 32, 7, 9330, 2332, { { O.Human, 0 }, { O.Fatal, 30 }, { O.BroadRange, 60 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.DeathScythe_4, SWEEP, PLAIN },
    },
    {  -- ControlRod
        { 7, 14, 4, 1200, 300, { { O.Nyudo, 0 } }, NO_SEALS, F.HAND, T.ControlRod_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Nyudo, 0 }, { O.Destruction, 30 } }, NO_SEALS, F.HAND, T.ControlRod_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Nyudo, 0 }, { O.Destruction, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.ControlRod_3, PLAIN, PLAIN },
    },
    {  -- Log
        { 3, 8, 3, 400, 100, { { O.Skimmer, 0 } }, NO_SEALS, F.HAND, T.Log_1, BLUNT, THUD },
        { 6, 13, 4, 720, 180, { { O.Skimmer, 0 } }, NO_SEALS, F.HAND, T.Log_2, BLUNT, THUD },
        { 9, 18, 5, 1300, 325, { { O.Skimmer, 0 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.Log_3, BLUNT, THUD },
    },
    {  -- SilverKnife
        { 5, 11, 3, 800, 200, { { O.Vampire, 0 } }, NO_SEALS, F.THRUST, T.SilverKnife_1, THRUST, PLAIN, GLINT },
        { 8, 16, 4, 1440, 360, { { O.Vampire, 0 }, { O.Hit, 30 } }, NO_SEALS, F.THRUST, T.SilverKnife_2, THRUST, PLAIN, GLINT },
        { 11, 21, 5, 2590, 647, { { O.Vampire, 0 }, { O.Hit, 30 } }, NO_SEALS, F.THRUST, T.SilverKnife_3, THRUST, PLAIN, GLINT },
        { 14, 26, 6, 4670, 1167, { { O.Vampire, 0 }, { O.Hit, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.THRUST, T.SilverKnife_4, THRUST, PLAIN, GLINT },
    },
    {  -- Umbrella
        { 3, 8, 3, 400, 100, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.Umbrella_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.Umbrella_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Aquatic, 0 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.Umbrella_3, PLAIN, PLAIN },
    },
    {  -- Drill
        { 5, 11, 3, 800, 200, { { O.Puppet, 0 } }, { O.Digging, -1, -1 }, F.THRUST, T.Drill_1, THRUST, PLAIN, GLINT },
        { 8, 16, 4, 1440, 360, { { O.Puppet, 0 }, { O.Digging, 30 } }, { O.Digging, -1, -1 }, F.THRUST, T.Drill_2, THRUST, PLAIN, GLINT },
        { 11, 21, 5, 2590, 647, { { O.Puppet, 0 }, { O.Digging, 30 }, { O.Penetration, 60 }, { O.AttackBooster, 90 } }, { O.Digging, -1, -1 }, F.THRUST, T.Drill_3, THRUST, PLAIN, GLINT },
    },
    {  -- TyphaLatifolia
        { 3, 8, 3, 400, 100, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.TyphaLatifolia_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Aquatic, 0 }, { O.Float, 30 } }, NO_SEALS, F.HAND, T.TyphaLatifolia_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Aquatic, 0 }, { O.Float, 30 } }, NO_SEALS, F.HAND, T.TyphaLatifolia_3, PLAIN, PLAIN },
        { 12, 23, 6, 2330, 582, { { O.Aquatic, 0 }, { O.Float, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.TyphaLatifolia_4, PLAIN, PLAIN },
    },
    {  -- Ladle
        { 3, 8, 3, 400, 100, { { O.Steal, 0 } }, NO_SEALS, F.HAND, T.Ladle_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Steal, 0 } }, NO_SEALS, F.HAND, T.Ladle_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Steal, 0 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.Ladle_3, PLAIN, PLAIN },
    },
    {  -- AssaultDoll
        { 5, 11, 3, 800, 200, { { O.Puppet, 0 } }, NO_SEALS, F.HAND, T.AssaultDoll_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Puppet, 0 }, { O.MultipleAttack, 30 } }, NO_SEALS, F.HAND, T.AssaultDoll_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Puppet, 0 }, { O.MultipleAttack, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.AssaultDoll_3, PLAIN, PLAIN },
    },
    {  -- TovelynTheSlowmo
        { 7, 14, 4, 1200, 300, { { O.MoonRace, 0 } }, NO_SEALS, F.HAND, T.TovelynTheSlowmo_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.MoonRace, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.HAND, T.TovelynTheSlowmo_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.MoonRace, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.HAND, T.TovelynTheSlowmo_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.MoonRace, 0 }, { O.Stronger, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.TovelynTheSlowmo_4, PLAIN, PLAIN },
    },
    {  -- HulaHoop
        { 3, 8, 3, 400, 100, { { O.BroadRange, 0 } }, NO_SEALS, F.HAND, T.HulaHoop_1, SWEEP, PLAIN },
        { 6, 13, 4, 720, 180, { { O.BroadRange, 0 }, { O.Float, 30 } }, NO_SEALS, F.HAND, T.HulaHoop_2, SWEEP, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.BroadRange, 0 }, { O.Float, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.HulaHoop_3, SWEEP, PLAIN },
    },
    {  -- EmberBrand
        { 7, 14, 4, 1200, 300, { { O.Ogre, 0 } }, NO_SEALS, F.HAND, T.EmberBrand_1, FIRE, PLAIN, GLINT },
        { 10, 19, 5, 2160, 540, { { O.Ogre, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.HAND, T.EmberBrand_2, FIRE, PLAIN, GLINT },
        { 13, 24, 6, 3890, 972, { { O.Ogre, 0 }, { O.Stronger, 30 } }, NO_SEALS, F.HAND, T.EmberBrand_3, FIRE, PLAIN, GLINT },
        { 16, 29, 7, 7000, 1750, { { O.Ogre, 0 }, { O.Stronger, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.EmberBrand_4, FIRE, PLAIN, GLINT },
    },
    {  -- HugeBrushPen
        { 5, 11, 3, 800, 200, { { O.Magician, 0 } }, NO_SEALS, F.HAND, T.HugeBrushPen_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Magician, 0 }, { O.Lengthen, 30 } }, NO_SEALS, F.HAND, T.HugeBrushPen_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Magician, 0 }, { O.Lengthen, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.HugeBrushPen_3, PLAIN, PLAIN },
    },
    {  -- Shovel
        { 3, 8, 3, 400, 100, { { O.Digging, 0 } }, { O.Digging, -1, -1 }, F.HAND, T.Shovel_1, PLAIN, PLAIN },
        { 6, 13, 4, 720, 180, { { O.Digging, 0 }, { O.Idrene, 30 } }, { O.Digging, -1, -1 }, F.HAND, T.Shovel_2, PLAIN, PLAIN },
        { 9, 18, 5, 1300, 325, { { O.Digging, 0 }, { O.Idrene, 30 }, { O.AttackBooster, 90 } }, { O.Digging, -1, -1 }, F.HAND, T.Shovel_3, PLAIN, PLAIN },
    },
    {  -- DowsingRod
        { 5, 11, 3, 800, 200, { { O.Steal, 0 } }, NO_SEALS, F.HAND, T.DowsingRod_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Steal, 0 }, { O.Hit, 30 } }, NO_SEALS, F.HAND, T.DowsingRod_2a, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Steal, 0 }, { O.Hit, 30 } }, NO_SEALS, F.HAND, T.DowsingRod_2b, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.Steal, 0 }, { O.Hit, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.DowsingRod_3, PLAIN, PLAIN },
    },
    {  -- SevenStarSword
        { 7, 14, 4, 1200, 300, { { O.HeavenRace, 0 } }, NO_SEALS, F.HAND, T.SevenStarSword_1, SWORD, PLAIN, GLINT },
        { 10, 19, 5, 2160, 540, { { O.HeavenRace, 0 }, { O.MoonRace, 30 } }, NO_SEALS, F.HAND, T.SevenStarSword_2, SWORD, PLAIN, GLINT },
        { 13, 24, 6, 3890, 972, { { O.HeavenRace, 0 }, { O.MoonRace, 30 }, { O.Fatal, 60 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.SevenStarSword_3, SWORD, PLAIN, GLINT },
    },
    {  -- SpikeRod
        { 5, 11, 3, 800, 200, { { O.Ogre, 0 } }, NO_SEALS, F.HAND, T.SpikeRod_1, BLUNT, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Ogre, 0 }, { O.AttackBooster, 30 } }, NO_SEALS, F.HAND, T.SpikeRod_2, BLUNT, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Ogre, 0 }, { O.AttackBooster, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.SpikeRod_3, BLUNT, PLAIN },
    },
    {  -- ThorvildsHand
        { 9, 17, 4, 1600, 400, { { O.Puppet, 0 } }, NO_SEALS, F.HAND, T.ThorvildsHand_1, PLAIN, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.Puppet, 0 }, { O.Destruction, 30 } }, NO_SEALS, F.HAND, T.ThorvildsHand_2, PLAIN, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.Puppet, 0 }, { O.Destruction, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.ThorvildsHand_3, PLAIN, PLAIN },
    },
    {  -- Trident
        { 7, 14, 4, 1200, 300, { { O.Aquatic, 0 } }, NO_SEALS, F.THRUST, T.OxlasTrident_1, THRUST, PLAIN, GLINT },
        { 10, 19, 5, 2160, 540, { { O.Aquatic, 0 }, { O.Lengthen, 30 } }, NO_SEALS, F.THRUST, T.OxlasTrident_2, THRUST, PLAIN, GLINT },
        { 13, 24, 6, 3890, 972, { { O.Aquatic, 0 }, { O.Lengthen, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.THRUST, T.OxlasTrident_3, THRUST, PLAIN, GLINT },
    },
    {  -- MagicalStick
        { 5, 11, 3, 800, 200, { { O.Magician, 0 } }, NO_SEALS, F.HAND, T.MagicalStick_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Magician, 0 }, { O.Fairy, 30 } }, NO_SEALS, F.HAND, T.MagicalStick_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Magician, 0 }, { O.Fairy, 30 } }, NO_SEALS, F.HAND, T.MagicalStick_3, PLAIN, PLAIN },
        { 14, 26, 6, 4670, 1167, { { O.Magician, 0 }, { O.Fairy, 30 } }, NO_SEALS, F.HAND, T.MagicalStick_4, PLAIN, PLAIN },
        { 17, 31, 7, 8400, 2100, { { O.Magician, 0 }, { O.Fairy, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.MagicalStick_5, PLAIN, PLAIN },
    },
    {  -- MiracleStick
        { 7, 14, 4, 1200, 300, { { O.Magician, 0 } }, NO_SEALS, F.HAND, T.MiracleStick_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Magician, 0 }, { O.God, 30 } }, NO_SEALS, F.HAND, T.MiracleStick_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Magician, 0 }, { O.God, 30 } }, NO_SEALS, F.HAND, T.MiracleStick_3, PLAIN, PLAIN },
        { 16, 29, 7, 7000, 1750, { { O.Magician, 0 }, { O.God, 30 } }, NO_SEALS, F.HAND, T.MiracleStick_4, PLAIN, PLAIN },
        { 19, 34, 8, 12600, 3150, { { O.Magician, 0 }, { O.God, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.MiracleStick_5, PLAIN, PLAIN },
    },
    {  -- GalewickBlade
        { 9, 17, 4, 1600, 400, { { O.Tengu, 0 } }, NO_SEALS, F.HAND, T.GalewickBlade_1, SWORD, PLAIN, GLINT },
        { 12, 22, 5, 2880, 720, { { O.Tengu, 0 }, { O.MultipleAttack, 30 } }, NO_SEALS, F.HAND, T.GalewickBlade_2, SWORD, PLAIN, GLINT },
        { 15, 27, 6, 5180, 1295, { { O.Tengu, 0 }, { O.MultipleAttack, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.GalewickBlade_3, SWORD, PLAIN, GLINT },
    },
    {  -- BusteredVessaSword
        { 11, 20, 5, 2000, 500, { { O.Fairy, 0 } }, NO_SEALS, F.HAND, T.BusteredVessaSword_1, ICE, PLAIN },
        { 14, 25, 6, 3600, 900, { { O.Fairy, 0 }, { O.Fatal, 30 } }, NO_SEALS, F.HAND, T.BusteredVessaSword_2, ICE, PLAIN },
        { 17, 30, 7, 6480, 1620, { { O.Fairy, 0 }, { O.Fatal, 30 }, { O.BroadRange, 60 } }, NO_SEALS, F.HAND, T.BusteredVessaSword_3, ICE, PLAIN },
        { 20, 35, 8, 11660, 2915, { { O.Fairy, 0 }, { O.Fatal, 30 }, { O.BroadRange, 60 } }, NO_SEALS, F.HAND, T.BusteredVessaSword_4, ICE, PLAIN },
        { 23, 40, 9, 21000, 5250, { { O.Fairy, 0 }, { O.Fatal, 30 }, { O.BroadRange, 60 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.BusteredVessaSword_5, ICE, PLAIN },
    },
    {  -- Seapig
        { 5, 11, 3, 800, 200, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.Seapig_1, PLAIN, PLAIN },
        { 8, 16, 4, 1440, 360, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.Seapig_2, PLAIN, PLAIN },
        { 11, 21, 5, 2590, 647, { { O.Aquatic, 0 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.Seapig_3, PLAIN, PLAIN },
    },
    {  -- TreasureGun
        { 7, 14, 4, 1200, 300, { { O.Steal, 0 } }, NO_SEALS, F.HAND, T.TreasureGun_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Steal, 0 }, { O.ThrowingCoins, 30 } }, NO_SEALS, F.HAND, T.TreasureGun_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Steal, 0 }, { O.ThrowingCoins, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.TreasureGun_3, PLAIN, PLAIN },
    },
    {  -- GorvaldKnuckle
        { 9, 17, 4, 1600, 400, { { O.Nyudo, 0 } }, NO_SEALS, F.HAND, T.GorvaldKnuckle_1, BLUNT, PLAIN },
        { 12, 22, 5, 2880, 720, { { O.Nyudo, 0 }, { O.MultipleAttack, 30 } }, NO_SEALS, F.HAND, T.GorvaldKnuckle_2, BLUNT, PLAIN },
        { 15, 27, 6, 5180, 1295, { { O.Nyudo, 0 }, { O.MultipleAttack, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.GorvaldKnuckle_3, BLUNT, PLAIN },
    },
    {  -- MorvannesChisel
        { 7, 14, 4, 1200, 300, { { O.Puppet, 0 } }, NO_SEALS, F.HAND, T.MorvannesChisel_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Puppet, 0 }, { O.Penetration, 30 } }, NO_SEALS, F.HAND, T.MorvannesChisel_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Puppet, 0 }, { O.Penetration, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.MorvannesChisel_3, PLAIN, PLAIN },
    },
    {  -- Metalbat
        { 5, 11, 3, 800, 200, { { O.Human, 0 } }, NO_SEALS, F.HAND, T.Metalbat_1, BLUNT, CLANG },
        { 8, 16, 4, 1440, 360, { { O.Human, 0 }, { O.BlowOut, 30 } }, NO_SEALS, F.HAND, T.Metalbat_2, BLUNT, CLANG },
        { 11, 21, 5, 2590, 647, { { O.Human, 0 }, { O.BlowOut, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.Metalbat_3, BLUNT, CLANG },
    },
    {  -- ClawOfMewla
        { 7, 14, 4, 1200, 300, { { O.Ear, 0 } }, NO_SEALS, F.HAND, T.ClawOfMewla_1, PLAIN, PLAIN },
        { 10, 19, 5, 2160, 540, { { O.Ear, 0 }, { O.Skimmer, 30 } }, NO_SEALS, F.HAND, T.ClawOfMewla_2, PLAIN, PLAIN },
        { 13, 24, 6, 3890, 972, { { O.Ear, 0 }, { O.Skimmer, 30 }, { O.AttackBooster, 90 } }, NO_SEALS, F.HAND, T.ClawOfMewla_3, PLAIN, PLAIN },
    },
    {  -- SkyPiercerSpear
        { 9, 17, 4, 1600, 400, { { O.HeavenRace, 0 } }, NO_SEALS, F.THRUST, T.SkyPiercerSpear_1, THRUST, PLAIN, GLINT },
        { 12, 22, 5, 2880, 720, { { O.HeavenRace, 0 }, { O.Lengthen, 30 } }, NO_SEALS, F.THRUST, T.SkyPiercerSpear_2, THRUST, PLAIN, GLINT },
        { 15, 27, 6, 5180, 1295, { { O.HeavenRace, 0 }, { O.Lengthen, 30 }, { O.Penetration, 60 }, { O.AttackBooster, 90 } }, NO_SEALS, F.THRUST, T.SkyPiercerSpear_3, THRUST, PLAIN, GLINT },
    },
    {  -- SparkleWand
        { 7, 14, 4, 1200, 300, { { O.Magician, 0 } }, NO_SEALS, F.HAND, T.SparkleWand, PLAIN, PLAIN },
    },
    {  -- FrozenFrog
        { 5, 11, 3, 800, 200, { { O.Aquatic, 0 } }, NO_SEALS, F.HAND, T.FrozenFrog, ICE, PLAIN },
    },
}
