-- Item catalogue, chunk 2: the amulets. Desc[k], Desc.Price[k] and Desc.Abilities[k] are the kind
-- k - 1 of eAmuletType. Kinds 0 .. 37 are charms that carry seals; kinds 38 on are the
-- partners' accessories, whose abilities are seals 189 on. -1 marks an empty seal position.
local O = eOrbType

Desc = {
    -- { seal capacity, { seals a new amulet starts with } }
    { 2, {} },  -- WindlowAmulet2
    { 3, {} },  -- WindlowAmulet3
    { 4, {} },  -- WindlowAmulet4
    { 5, {} },  -- WindlowAmulet5
    { 3, {} },  -- TenguRader
    { 3, {} },  -- AntibodyTalisman
    { 3, {} },  -- CalmingTalisman
    { 3, {} },  -- InsomniaTalisman
    { 3, {} },  -- ChaliseOfOgre
    { 3, {} },  -- MagicFurnace
    { 3, {} },  -- Scapegoat
    { 3, {} },  -- FortuneCarrot
    { 3, {} },  -- WatchOfSmallEater
    { 2, {} },  -- DreamFeastOfEdacity
    { 3, {} },  -- MiracleHairAccessory
    { 3, {} },  -- AshOfPhoenix
    { 3, {} },  -- OgreLightTrap
    { 3, {} },  -- ApotropaicTalisman
    { 3, {} },  -- DangerousTalisman
    { 3, {} },  -- Judgemender
    { 3, {} },  -- MemoryEater
    { 2, {} },  -- MiseryDorselDoll
    { 2, {} },  -- ChaneOfMisfire
    { 3, {} },  -- VirusOfVenomousSpider
    { 3, {} },  -- DreamFeastOfBigEater
    { 2, {} },  -- SpiderWeb
    { 3, {} },  -- WatchOfShortening
    { 3, {} },  -- CellularPhone
    { 3, {} },  -- BeautifulTalisman
    { 2, {} },  -- CalamityTalisman
    { 3, {} },  -- TravelTalisman
    { 3, {} },  -- HealthTalisman
    { 3, {} },  -- LoveTalisman
    { 3, {} },  -- MouseRadar
    { 3, {} },  -- TemguRadar
    { 3, {} },  -- RabbitRadar
    { 3, {} },  -- SafetyTalisman
    { 3, {} },  -- FrogTalisman
    { 3, {} },  -- Shimenawa
    { 1, {} },  -- ClearMirror
    { 2, {} },  -- BeadAndReel
    { 3, {} },  -- Caricature
    { 1, {} },  -- LakeStoneAndWood
    { 2, {} },  -- CaricatureOfFrog
    { 3, {} },  -- FlowerHairStick
    { 1, {} },  -- Hamaya
    { 2, {} },  -- PaperFortune
    { 3, {} },  -- WizardlyMushroom
    { 1, {} },  -- GiantMushroom
    { 2, {} },  -- MagicMushroom
    { 3, {} },  -- ChampionBelt
    { 1, {} },  -- Tiara
    { 2, {} },  -- CalicoCatEarring
    { 3, {} },  -- BeadsOfKingfisher
    { 1, {} },  -- Fibula
    { 2, {} },  -- Rosary
    { 3, {} },  -- CommaShapedBead
    { 1, {} },  -- Hairpin
    { 2, {} },  -- Corsage
    { 3, {} },  -- Broach
    { 1, {} },  -- Scarf
    { 2, {} },  -- Beads
    { 3, {} },  -- BowTie
    { 1, {} },  -- Glasses
    { 2, {} },  -- Sunglasses
    { 3, {} },  -- Choker
    { 1, {} },  -- Bracelet
    { 2, {} },  -- Ring
    { 3, {} },  -- PlusAccessory01
    { 1, {} },  -- PlusAccessory02
    { 2, {} },  -- PlusAccessory03
    { 3, {} },  -- PlusAccessory04
    { 1, {} },  -- PlusAccessory05
    { 2, {} },  -- PlusAccessory06
    { 3, {} },  -- PlusAccessory07
    { 1, {} },  -- PlusAccessory08
    { 2, {} },  -- PlusAccessory09
    { 3, {} },  -- PlusAccessory10
}

-- { buy, sell }
Desc.Price = {
    { 1200, 300 },  -- WindlowAmulet2
    { 2400, 600 },  -- WindlowAmulet3
    { 3600, 900 },  -- WindlowAmulet4
    { 4800, 1200 },  -- WindlowAmulet5
    { 2500, 625 },  -- TenguRader
    { 2750, 687 },  -- AntibodyTalisman
    { 3000, 750 },  -- CalmingTalisman
    { 3250, 812 },  -- InsomniaTalisman
    { 3500, 875 },  -- ChaliseOfOgre
    { 1500, 375 },  -- MagicFurnace
    { 1750, 437 },  -- Scapegoat
    { 2000, 500 },  -- FortuneCarrot
    { 2250, 562 },  -- WatchOfSmallEater
    { 400, 100 },  -- DreamFeastOfEdacity
    { 2750, 687 },  -- MiracleHairAccessory
    { 3000, 750 },  -- AshOfPhoenix
    { 3250, 812 },  -- OgreLightTrap
    { 3500, 875 },  -- ApotropaicTalisman
    { 1500, 375 },  -- DangerousTalisman
    { 1750, 437 },  -- Judgemender
    { 2000, 500 },  -- MemoryEater
    { 400, 100 },  -- MiseryDorselDoll
    { 400, 100 },  -- ChaneOfMisfire
    { 2750, 687 },  -- VirusOfVenomousSpider
    { 3000, 750 },  -- DreamFeastOfBigEater
    { 400, 100 },  -- SpiderWeb
    { 3500, 875 },  -- WatchOfShortening
    { 1500, 375 },  -- CellularPhone
    { 1750, 437 },  -- BeautifulTalisman
    { 400, 100 },  -- CalamityTalisman
    { 2250, 562 },  -- TravelTalisman
    { 2500, 625 },  -- HealthTalisman
    { 2750, 687 },  -- LoveTalisman
    { 3000, 750 },  -- MouseRadar
    { 3250, 812 },  -- TemguRadar
    { 3500, 875 },  -- RabbitRadar
    { 1500, 375 },  -- SafetyTalisman
    { 1750, 437 },  -- FrogTalisman
    { 7000, 1750 },  -- Shimenawa
    { 7500, 1875 },  -- ClearMirror
    { 3000, 750 },  -- BeadAndReel
    { 3500, 875 },  -- Caricature
    { 4000, 1000 },  -- LakeStoneAndWood
    { 4500, 1125 },  -- CaricatureOfFrog
    { 5000, 1250 },  -- FlowerHairStick
    { 5500, 1375 },  -- Hamaya
    { 6000, 1500 },  -- PaperFortune
    { 6500, 1625 },  -- WizardlyMushroom
    { 7000, 1750 },  -- GiantMushroom
    { 7500, 1875 },  -- MagicMushroom
    { 3000, 750 },  -- ChampionBelt
    { 3500, 875 },  -- Tiara
    { 4000, 1000 },  -- CalicoCatEarring
    { 4500, 1125 },  -- BeadsOfKingfisher
    { 5000, 1250 },  -- Fibula
    { 5500, 1375 },  -- Rosary
    { 6000, 1500 },  -- CommaShapedBead
    { 6500, 1625 },  -- Hairpin
    { 7000, 1750 },  -- Corsage
    { 7500, 1875 },  -- Broach
    { 3000, 750 },  -- Scarf
    { 3500, 875 },  -- Beads
    { 4000, 1000 },  -- BowTie
    { 4500, 1125 },  -- Glasses
    { 5000, 1250 },  -- Sunglasses
    { 5500, 1375 },  -- Choker
    { 6000, 1500 },  -- Bracelet
    { 6500, 1625 },  -- Ring
    { 7000, 1750 },  -- PlusAccessory01
    { 7500, 1875 },  -- PlusAccessory02
    { 3000, 750 },  -- PlusAccessory03
    { 3500, 875 },  -- PlusAccessory04
    { 4000, 1000 },  -- PlusAccessory05
    { 4500, 1125 },  -- PlusAccessory06
    { 5000, 1250 },  -- PlusAccessory07
    { 5500, 1375 },  -- PlusAccessory08
    { 6000, 1500 },  -- PlusAccessory09
    { 6500, 1625 },  -- PlusAccessory10
}

-- The built-in seals, ten positions.
Desc.Abilities = {
    { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WindlowAmulet2
    { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WindlowAmulet3
    { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WindlowAmulet4
    { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WindlowAmulet5
    { O.EnemySearch, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- TenguRader
    { O.Antibody, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- AntibodyTalisman
    { O.Calming, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CalmingTalisman
    { O.Insomnia, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- InsomniaTalisman
    { O.Stronger, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- ChaliseOfOgre
    { O.ShootingBooster, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MagicFurnace
    { O.Dummy, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Scapegoat
    { O.Happiness, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- FortuneCarrot
    { O.SmallEater, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WatchOfSmallEater
    { O.Edacity, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- DreamFeastOfEdacity
    { O.Miracle, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MiracleHairAccessory
    { O.LifeBooster, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- AshOfPhoenix
    { O.TrapSearch, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- OgreLightTrap
    { O.Apotropaic, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- ApotropaicTalisman
    { O.Danger, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- DangerousTalisman
    { O.Judgment, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Judgemender
    { O.Recording, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MemoryEater
    { O.Misery, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MiseryDorselDoll
    { O.Misfire, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- ChaneOfMisfire
    { O.Weakening, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- VirusOfVenomousSpider
    { O.BigEater, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- DreamFeastOfBigEater
    { O.Lure, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- SpiderWeb
    { O.Shortening, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WatchOfShortening
    { O.WideRange, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CellularPhone
    { O.Happiness, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- BeautifulTalisman
    { O.Misery, O.Lost, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CalamityTalisman
    { O.DisregardGround, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- TravelTalisman
    { O.Health, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- HealthTalisman
    { O.Gather, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- LoveTalisman
    { O.Uncovering, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MouseRadar
    { O.EnemySearch, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- TemguRadar
    { O.TreasureSearch, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- RabbitRadar
    { O.TrapEvasion, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- SafetyTalisman
    { O.Liberation, -1, -1, -1, -1, -1, -1, -1, -1, -1 },  -- FrogTalisman
    { O.LifeBoosterLow, O.ExpGainLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Shimenawa
    { O.DamageBoosterLow, O.ReduceDamageMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- ClearMirror
    { O.ReduceDamageLow, O.Healthy, -1, -1, -1, -1, -1, -1, -1, -1 },  -- BeadAndReel
    { O.ExpGainLow, O.FaithWeaponLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Caricature
    { O.Critical, O.SkillGuard, -1, -1, -1, -1, -1, -1, -1, -1 },  -- LakeStoneAndWood
    { O.CounterAttack, O.Desperate, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CaricatureOfFrog
    { O.AvoidArrow, O.LifeBoosterHigh, -1, -1, -1, -1, -1, -1, -1, -1 },  -- FlowerHairStick
    { O.Sweets, O.Strings, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Hamaya
    { O.LifeBoosterMid, O.DamageBoosterLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PaperFortune
    { O.DamageBoosterMid, O.LifeBoosterMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- WizardlyMushroom
    { O.ReduceDamageMid, O.Orientation, -1, -1, -1, -1, -1, -1, -1, -1 },  -- GiantMushroom
    { O.ExpGainMid, O.DedicatedDrinker, -1, -1, -1, -1, -1, -1, -1, -1 },  -- MagicMushroom
    { O.DoubleAttack, O.FreindlyFire, -1, -1, -1, -1, -1, -1, -1, -1 },  -- ChampionBelt
    { O.BloodSucker, O.LongLasting, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Tiara
    { O.Telegnosis, O.DefenseUpMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CalicoCatEarring
    { O.Orientation, O.FullCare, -1, -1, -1, -1, -1, -1, -1, -1 },  -- BeadsOfKingfisher
    { O.Autopurification, O.NonSkill, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Fibula
    { O.Healthy, O.AvoidArrow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Rosary
    { O.Levitation, O.BloodSucker, -1, -1, -1, -1, -1, -1, -1, -1 },  -- CommaShapedBead
    { O.UnavoidableAttack, O.CherryPicking, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Hairpin
    { O.CherryPicking, O.DefenseUpLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Corsage
    { O.DevotedTeaDrinker, O.Premonition, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Broach
    { O.DedicatedDrinker, O.FaithShieldMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Scarf
    { O.Flying, O.ExpGainHigh, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Beads
    { O.FaithWeaponLow, O.SelfDestruction, -1, -1, -1, -1, -1, -1, -1, -1 },  -- BowTie
    { O.FaithShieldLow, O.Critical, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Glasses
    { O.AttackUpLow, O.ExpGainMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Sunglasses
    { O.DefenseUpLow, O.Levitation, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Choker
    { O.LifeUpLow, O.FaithShieldLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Bracelet
    { O.FreindlyFire, O.GuardSkillSteal, -1, -1, -1, -1, -1, -1, -1, -1 },  -- Ring
    { O.UseSkillUP, O.AntiParry, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory01
    { O.SkillGuard, O.DamageBoosterHigh, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory02
    { O.GuardSkillSteal, O.WeightUp, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory03
    { O.VitalityUp, O.ReduceDamageLow, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory04
    { O.Premonition, O.DamageBoosterMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory05
    { O.PowerBooster, O.Autopurification, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory06
    { O.LongLasting, O.Flying, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory07
    { O.Adamancy, O.UseSkillUP, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory08
    { O.Desperate, O.Adamancy, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory09
    { O.AntiParry, O.LifeUpMid, -1, -1, -1, -1, -1, -1, -1, -1 },  -- PlusAccessory10
}
