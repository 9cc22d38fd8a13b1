-- Item catalogue, chunk 8: the seals. Desc[k] is the seal k - 1 of eOrbType; seals 189 on are the
-- abilities of the partners' accessories.
-- { { buy, sell }, { seals that may not stand beside it }, stack limit (0: none), flags }
local O, G = eOrbType, eOrbFlags
local NONE = { -1, -1, -1, -1 }

Desc = {
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Ear
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Float
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- God
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Spirit
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Skimmer
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Steal
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Specter
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Idrene
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Aquatic
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Fairy
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Ogre
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Magician
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- MoonRace
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Tengu
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Nyudo
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- HeavenRace
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Human
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Hermit
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Puppet
    { { 800, 200 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Vampire
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiEar
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiFloat
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiGod
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiSpirit
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiSkimmer
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiSteal
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiSpecter
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiBoss
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiExtraBoss
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiIdrene
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiAquatic
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiFairy
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiOgre
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiMagician
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiMoonRace
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiTengu
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiNyudo
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiHeavenRace
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiHuman
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiHermit
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiPuppet
    { { 800, 200 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AntiVampire
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Antibody
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Calming
    { { 1200, 300 }, { O.Hibernation, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- Insomnia
    { { 300, 75 }, NONE, 1, G.AMULET + G.COMBINE },  -- Danger
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- LongCast
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Stronger
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Bagua
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Dummy
    { { 1200, 300 }, { O.Poor, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- Happiness
    { { 1200, 300 }, { O.Edacity, O.BigEater, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- SmallEater
    { { 300, 75 }, { O.SmallEater, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- Edacity
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Miracle
    { { 300, 75 }, NONE, 1, G.AMULET + G.COMBINE },  -- Burnout
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Gather
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.SHIELD + G.COMBINE },  -- Explosion
    { { 1200, 300 }, { O.SmallEater, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- BigEater
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- GuardSteal
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Heavy
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Convert
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- Avoid
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- Counter
    { { 1200, 300 }, NONE, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Lengthen
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- BroadRange
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- Healing
    { { 1200, 300 }, { O.HalfReduction, -1, -1, -1 }, 1, G.WEAPON + G.COMBINE },  -- Fatal
    { { 1200, 300 }, { O.Whiff, O.Misfire, -1, -1 }, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Hit
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Weather
    { { 1200, 300 }, { O.Misery, -1, -1, -1 }, 1, G.SHIELD + G.COMBINE },  -- Apotropaic
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Destruction
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Endowment
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- GuardVampire
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Judgment
    { { 300, 75 }, { O.Masochist, -1, -1, -1 }, 1, G.WEAPON + G.COMBINE },  -- Sadist
    { { 300, 75 }, { O.Sadist, -1, -1, -1 }, 1, G.SHIELD + G.COMBINE },  -- Masochist
    { { 300, 75 }, { O.Apotropaic, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- Misery
    { { 300, 75 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Weakening
    { { 300, 75 }, { O.Hit, -1, -1, -1 }, 1, G.WEAPON + G.COMBINE },  -- Misfire
    { { 300, 75 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Aging
    { { 300, 75 }, { O.Hit, -1, -1, -1 }, 1, G.WEAPON + G.COMBINE },  -- Whiff
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Recording
    { { 300, 75 }, { O.Insomnia, -1, -1, -1 }, 1, G.AMULET + G.COMBINE },  -- Hibernation
    { { 1200, 300 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Penetration
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Uncovering
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Shortening
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- Relief
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- BlowOut
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- CannonShot
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Liberation
    { { 1200, 300 }, { O.AttackDown, -1, -1, -1 }, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- AttackBooster
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- DefenseBooster
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- LifeBooster
    { { 1200, 300 }, NONE, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- MultipleAttack
    { { 1200, 300 }, NONE, 2, G.WEAPON + G.SHIELD + G.COMBINE + G.OVERLAP },  -- Expand
    { { 300, 75 }, { O.LostRes, -1, -1, -1 }, 1, G.SHIELD + G.COMBINE },  -- Lost
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- TakeInFire
    { { 1200, 300 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- ThrowingCoins
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- Light
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- ThrowingWeapons
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Restoration
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- WideRange
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Stability
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Usual
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Freedom
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Eternal
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Health
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.AMULET + G.COMBINE },  -- IronStomach
    { { 3000, 750 }, NONE, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- AttackBoosterMid
    { { 8000, 2000 }, NONE, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- AttackBoosterHigh
    { { 3000, 750 }, NONE, 2, G.SHIELD + G.COMBINE + G.OVERLAP },  -- DefenseBoosterMid
    { { 8000, 2000 }, NONE, 2, G.SHIELD + G.COMBINE + G.OVERLAP },  -- DefenseBoosterHigh
    { { 300, 75 }, { O.Happiness, -1, -1, -1 }, 1, G.SHIELD + G.COMBINE },  -- Poor
    { { 300, 75 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Lure
    { { 300, 75 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Powerless
    { { 1200, 300 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- Surrounded
    { { 1200, 300 }, { O.Lost, -1, -1, -1 }, 1, G.SHIELD + G.COMBINE },  -- LostRes
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- StrippingRes
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- AntiDeterioration
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- AntiLeveldown
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.SHIELD + G.COMBINE },  -- Catch
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- ItemProtection
    { { 1200, 300 }, NONE, 1, G.WEAPON + G.COMBINE },  -- Digging
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- GetTolerance
    { { 1200, 300 }, NONE, 3, G.AMULET + G.COMBINE + G.OVERLAP },  -- LifeBoosterSmall
    { { 1200, 300 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- AddDamege
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- AddMitigation
    { { 1200, 300 }, NONE, 3, G.WEAPON + G.COMBINE + G.OVERLAP },  -- ShootingBooster
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- AntiLongAttack
    { { 1200, 300 }, NONE, 3, G.SHIELD + G.COMBINE + G.OVERLAP },  -- CAttack
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- TreasureSearch
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- EnemySearch
    { { 300, 75 }, { O.AttackBooster, -1, -1, -1 }, 1, G.WEAPON + G.COMBINE },  -- AttackDown
    { { 300, 75 }, { O.Fatal, -1, -1, -1 }, 2, G.WEAPON + G.COMBINE + G.OVERLAP },  -- HalfReduction
    { { 300, 75 }, NONE, 2, G.SHIELD + G.COMBINE + G.OVERLAP },  -- ResistReduction
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- Heal
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- CartridgeHeal
    { { 300, 75 }, NONE, 3, G.WEAPON + G.SHIELD + G.COMBINE + G.OVERLAP },  -- Bleeding
    { { 1200, 300 }, NONE, 1, G.SHIELD + G.COMBINE },  -- TrapEvasion
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- DisregardGround
    { { 1200, 300 }, NONE, 1, G.AMULET + G.COMBINE },  -- TrapSearch
    { { 300, 75 }, NONE, 1, G.SHIELD + G.COMBINE },  -- Fragile
    { { 300, 75 }, NONE, 1, G.AMULET },  -- NonSign
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange01
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange02
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange03
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange04
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange05
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange06
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange07
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange08
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange09
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange10
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange11
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange12
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange13
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange14
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange15
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange16
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange17
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange18
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange19
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange20
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange21
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange22
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange23
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange24
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange25
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange26
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange27
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange28
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange29
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange30
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange31
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange32
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange33
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange34
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange35
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange36
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange37
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange38
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange39
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange40
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange41
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange42
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange43
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange44
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange45
    { { 100, 25 }, NONE, 1, G.AMULET },  -- VoiceChange46
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- LifeBoosterLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- LifeBoosterMid
    { { 6000, 1500 }, NONE, 1, G.AMULET },  -- LifeBoosterHigh
    { { 2000, 500 }, NONE, 3, G.AMULET + G.OVERLAP },  -- DamageBoosterLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- DamageBoosterMid
    { { 6000, 1500 }, NONE, 1, G.AMULET },  -- DamageBoosterHigh
    { { 2000, 500 }, NONE, 3, G.AMULET + G.OVERLAP },  -- ReduceDamageLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- ReduceDamageMid
    { { 6000, 1500 }, NONE, 1, G.AMULET },  -- ReduceDamageHigh
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- PowerBooster
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- ExpGainLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- ExpGainMid
    { { 6000, 1500 }, NONE, 1, G.AMULET },  -- ExpGainHigh
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- LongLasting
    { { 2000, 500 }, { O.TripleAttack, -1, -1, -1 }, 1, G.AMULET },  -- DoubleAttack
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- CounterAttack
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- BloodSucker
    { { 2000, 500 }, NONE, 3, G.AMULET + G.OVERLAP },  -- Critical
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Desperate
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Adamancy
    { { 500, 125 }, NONE, 1, G.AMULET },  -- SelfDestruction
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Telegnosis
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Orientation
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Autopurification
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FullCare
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Phoenix
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Healthy
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Levitation
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- EarKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FloatKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- GodKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SpiritKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SkimmerKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- StealKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SpecterKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- AquaticKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FairyKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- OgreKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- MagicianKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- MoonRaceKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- TenguKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HeavenRaceKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HumanKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HermitKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- PuppetKiller
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- EarGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FloatGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- GodGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SpiritGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SkimmerGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- StealGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SpecterGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- AquaticGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FairyGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- OgreGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- MagicianGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- MoonRaceGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- TenguGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HeavenRaceGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HumanGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- HermitGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- PuppetGuard
    { { 500, 125 }, NONE, 1, G.AMULET },  -- AntiParry
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- AvoidArrow
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Sweets
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- UnavoidableAttack
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- CherryPicking
    { { 2000, 500 }, { O.DoubleAttack, -1, -1, -1 }, 1, G.AMULET },  -- TripleAttack
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- DevotedTeaDrinker
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- DedicatedDrinker
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Flying
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FaithWeaponLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- FaithWeaponMid
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- FaithShieldLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- FaithShieldMid
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- AttackUpLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- AttackUpMid
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- DefenseUpLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- DefenseUpMid
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- LifeUpLow
    { { 3000, 750 }, NONE, 1, G.AMULET },  -- LifeUpMid
    { { 6000, 1500 }, NONE, 1, G.AMULET },  -- LifeUpHigh
    { { 2000, 500 }, NONE, 2, G.AMULET + G.OVERLAP },  -- FreindlyFire
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Strings
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- WeightUp
    { { 2000, 500 }, { O.UseSkillDown, O.NonSkill, -1, -1 }, 3, G.AMULET + G.OVERLAP },  -- UseSkillUP
    { { 500, 125 }, { O.UseSkillUP, O.NonSkill, -1, -1 }, 3, G.AMULET + G.OVERLAP },  -- UseSkillDown
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Seal
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- SkillGuard
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- GuardSkillSteal
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- VitalityUp
    { { 2000, 500 }, NONE, 1, G.AMULET },  -- Premonition
    { { 500, 125 }, { O.UseSkillUP, O.UseSkillDown, -1, -1 }, 1, G.AMULET },  -- NonSkill
}
