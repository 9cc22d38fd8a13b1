-- Dungeon 1: the dungeon description and the spawn tables (fields: see README.md beside this file).

DungeonDesc = {
    monsterhouse_rate = 8,
    shop_rate = 6,
    treasure_rate = 5,
    -- {table row, weight, {first floor, last floor}}; last floor 0 leaves the range open.
    monsterhouse_rate_table = { { 0, 3, { 2, 0 } }, { 1, 1, { 4, 0 } } },
    -- Floor 5 on: the second shop row, which sells every drug and food.
    shop_rate_table = { { 0, 1, { 2, 4 } }, { 1, 1, { 5, 0 } } },
    treasure_rate_table = { { 0, 1, { 3, 0 } } },
    -- {{first floor, last floor}, package entry}: floors 4 and 5 share entry 4, floor 6 on is entry 5.
    floor_script_table = { { { 4, 5 }, 4 }, { { 6, 0 }, 5 } },
}

-- {{first floor, last floor}, {minimum, maximum}} per spawn group; the first row holding the floor counts.
DropRangeTable = {
    items = { { { 1, 3 }, { 3, 5 } }, { { 4, 0 }, { 4, 7 } } },
    money = { { { 1, 0 }, { 1, 3 } } },
    power = { { { 1, 0 }, { 0, 2 } } },
    partner = { { { 2, 0 }, { 0, 1 } } },
    traps = { { { 1, 2 }, { 1, 2 } }, { { 3, 0 }, { 2, 4 } } },
    landform = { { { 1, 0 }, { 0, 2 } } },
}

-- Items that never appear in this dungeon: {category, kind}, kind -1 for the whole category.
UnavailableItemTable = {
    { eItemCategory.Weapon, eWeaponType.DeathScythe },
    { eItemCategory.Newspaper, -1 },
}

-- Conditional items: element [6] of a row names one of these functions; a false answer gives the row
-- weight 0 for the visit.
ConditionalItems = { "rainbow_waffle_unlocked" }

function rainbow_waffle_unlocked()
    return Dungeon ~= nil and Dungeon.get_global_flags ~= nil and Dungeon.get_global_flags(eGF.route_01_clear)
end

-- Item rows: {category, kind, weight, {low, high}, {first floor, last floor}, conditional item}.
ItemDropTable = {
    { eItemCategory.Food, eFoodType.Waffle, 30 },
    { eItemCategory.Food, eFoodType.BigWaffle, 8, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.RainbowWaffle, 5, nil, nil, 1 },
    { eItemCategory.Drug, eDrugType.GreenTea, 20 },
    { eItemCategory.Drug, eDrugType.Antidote, 8 },
    { eItemCategory.Drug, eDrugType.SleepingDrink, 5, nil, { 3, 0 } },
    -- Every other drug and food, rarely, from the second floor on.
    { eItemCategory.Drug, eDrugType.Dokudami, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.MuscleDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.LSD, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.StrongDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.MightyDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.EyeDrops, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.SpeedUpDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.BerserkDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.PoisonDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.EnervationDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.SlowmoDrink, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.DetonatingPowder, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.Konowata, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.Sake, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.RedPotion, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.WaftagePotion, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.ElixirOfZanderhof, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.DangerousDrug, 1, nil, { 2, 0 } },
    { eItemCategory.Drug, eDrugType.WindlowRocket, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.BakedWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.MockWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.JunkWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.BurntWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.EchigoShort, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.Eclair, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.CreamPuff, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.RockCherry, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.MiracleWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.BakedBambooShoot, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.WonderCandy, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.LargeWonderCandy, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.HarvestMoonParfait, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.SmallWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.HardWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.MellowWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.PotatoWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.DetoxWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.NutritiousWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Food, eFoodType.FieryWaffle, 1, nil, { 2, 0 } },
    { eItemCategory.Weapon, eWeaponType.MagicBroom, 6, { -1, 2 } },
    { eItemCategory.Weapon, eWeaponType.SwordOfPatroller, 4, { 0, 3 }, { 2, 0 } },
    { eItemCategory.Weapon, eWeaponType.DeathScythe, 50 },
    { eItemCategory.Shield, eShieldType.Umbrella, 6, { -1, 2 } },
    { eItemCategory.Shield, eShieldType.StrawHat, 4, { 0, 2 }, { 2, 0 } },
    { eItemCategory.Card, eCardType.BookOfLight, 6 },
    { eItemCategory.Card, eCardType.Seeker, 4, nil, { 3, 0 } },
    { eItemCategory.Card, eCardType.WallOfGlass, 2, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.EchigoShort, 3, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.RiverPurge, 2, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.BuildUp, 2, nil, { 3, 0 } },
    { eItemCategory.Card, eCardType.Metalization, 2, nil, { 3, 0 } },
    { eItemCategory.Card, eCardType.TimeAccelerant, 2, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.ParessoParticle, 3, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.MemoryFlash, 2, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.SardineHead, 2, nil, { 3, 0 } },
    { eItemCategory.Card, eCardType.TrapField, 2, nil, { 2, 0 } },
    { eItemCategory.Card, eCardType.PylorusExpander, 1, nil, { 4, 0 } },
    { eItemCategory.Card, eCardType.FlorielsDownfall, 1, nil, { 4, 0 } },
    { eItemCategory.Card, eCardType.LastGamble, 1, nil, { 3, 0 } },
    { eItemCategory.Card, eCardType.VoidZone, 1, nil, { 4, 0 } },
    { eItemCategory.Tag, eTagType.FreezeTag, 5, { 3, 5 } },
    { eItemCategory.Tag, eTagType.BlowOutTag, 5, { 3, 5 } },
    { eItemCategory.Tag, eTagType.AccelerateTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.DecelerateTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.LevelUpTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.LevelDownTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.ReplaceTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.SilenceTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.MimicTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.ThunderBoltTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.MetamorphoseTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.CounterGrudgeTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.CounterCurse, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.UniversalRemedyTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.MagicalTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.BurnOutTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.SanctuaryTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.InvokeTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.ItemDropTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.ReviveTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.WhiteTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.OldBanknote, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.PowerlessTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.SoftenTag, 1, { 1, 3 } },
    { eItemCategory.Tag, eTagType.DispelBreaker, 1, { 1, 3 } },
    { eItemCategory.Sukima, eSukimaType.StrengthenSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.WeakenSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.CombineSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.SeekerSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.VacuumSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.MetamorphoseSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.PreserveSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.MonsterSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.ShelterSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.HealingSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.ExchangeSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.DigestionSukima, 1, { 2, 5 } },
    { eItemCategory.Sukima, eSukimaType.ExplosionSukima, 1, { 2, 5 } },
    -- Gap containers: the row's range is the capacity.
    { eItemCategory.Sukima, eSukimaType.SpareSukima, 4, { 5, 5 } },
    { eItemCategory.Sukima, eSukimaType.StorageSukima, 2, { 3, 4 }, { 2, 0 } },
    { eItemCategory.Orb, eOrbType.Expand, 3 },
    { eItemCategory.Orb, eOrbType.AttackBooster, 3 },
    { eItemCategory.Orb, eOrbType.Antibody, 2 },
    { eItemCategory.Orb, eOrbType.LifeBoosterLow, 1, nil, { 3, 0 } },
    { eItemCategory.Orb, eOrbType.TrapSearch, 1, nil, { 2, 0 } },
    { eItemCategory.Amulet, eAmuletType.WindlowAmulet2, 3 },
    { eItemCategory.Amulet, eAmuletType.CalmingTalisman, 2 },
    { eItemCategory.Amulet, eAmuletType.ApotropaicTalisman, 1, nil, { 2, 0 } },
    { eItemCategory.Amulet, eAmuletType.Shimenawa, 1, nil, { 3, 0 } },
}

MoneyTable = {
    { eItemCategory.Other, eOtherType.Money, 10, { 20, 120 }, { 1, 3 } },
    { eItemCategory.Other, eOtherType.Money, 10, { 80, 300 }, { 4, 0 } },
}

PowerTable = {
    { eItemCategory.Power, ePowerType.SmallPower, 8, { 10, 10 } },
    { eItemCategory.Power, ePowerType.LargePower, 2, { 50, 50 } },
}

PartnerTable = {
    { eItemCategory.Food, eFoodType.SpecialWaffle, 1 },
}

TrapTable = {
    { eItemCategory.Trap, eTrapType.LandMine, 8 },
    { eItemCategory.Trap, eTrapType.Hunger, 10 },
    { eItemCategory.Trap, eTrapType.Poison, 6 },
    { eItemCategory.Trap, eTrapType.Confusion, 6 },
    { eItemCategory.Trap, eTrapType.Slow, 6 },
    { eItemCategory.Trap, eTrapType.Blast, 5 },
    { eItemCategory.Trap, eTrapType.Blow, 5 },
    { eItemCategory.Trap, eTrapType.Pitfall, 8 },
    { eItemCategory.Trap, eTrapType.Falling, 5 },
    { eItemCategory.Trap, eTrapType.Drunken, 5 },
    { eItemCategory.Trap, eTrapType.LegHold, 5 },
    { eItemCategory.Trap, eTrapType.Sleep, 4 },
    { eItemCategory.Trap, eTrapType.Warp, 6 },
    { eItemCategory.Trap, eTrapType.Taboo, 2, nil, { 3, 0 } },
    { eItemCategory.Trap, eTrapType.Rotten, 5 },
    { eItemCategory.Trap, eTrapType.SlipOn, 4 },
    { eItemCategory.Trap, eTrapType.Rust, 5 },
    { eItemCategory.Trap, eTrapType.Freeze, 4 },
    { eItemCategory.Trap, eTrapType.Invocation, 4, nil, { 2, 0 } },
    { eItemCategory.Trap, eTrapType.Stair, 3, nil, { 2, 0 } },
    { eItemCategory.Trap, eTrapType.Realization, 3, nil, { 2, 0 } },
    { eItemCategory.Trap, eTrapType.Sukima, 4 },
    { eItemCategory.Trap, eTrapType.Wonder, 4 },
    { eItemCategory.Trap, eTrapType.Incineration, 4 },
    { eItemCategory.Trap, eTrapType.Curse, 3, nil, { 2, 0 } },
    { eItemCategory.Trap, eTrapType.Forgetting, 2, nil, { 3, 0 } },
}

-- Landform rows carry the terrain feature's kind (eLandformType) in their kind.
LandformTable = {
    { 0, eLandformType.FlowerBed, 6 },
    { 0, eLandformType.Bog, 3, nil, { 2, 0 } },
    { 0, eLandformType.ClearSkyBasket, 1, nil, { 3, 0 } },
    -- Floor 5 alone may hold every other kind, one row each.
    { 0, eLandformType.Fire, 1, nil, { 5, 5 } },
    { 0, eLandformType.Deposit, 1, nil, { 5, 5 } },
    { 0, eLandformType.TurbulentAir, 1, nil, { 5, 5 } },
    { 0, eLandformType.Updraft, 1, nil, { 5, 5 } },
    { 0, eLandformType.BambooShootChild, 1, nil, { 5, 5 } },
    { 0, eLandformType.BambooShoot, 1, nil, { 5, 5 } },
    { 0, eLandformType.Bamboo, 1, nil, { 5, 5 } },
    { 0, eLandformType.Trap, 1, nil, { 5, 5 } },
    { 0, eLandformType.FountainOfWonder, 1, nil, { 5, 5 } },
    { 0, eLandformType.RelaxationSpot, 1, nil, { 5, 5 } },
    { 0, eLandformType.Shrine, 1, nil, { 5, 5 } },
    { 0, eLandformType.BoundingSukima, 1, nil, { 5, 5 } },
    { 0, eLandformType.Blacksmith, 1, nil, { 5, 5 } },
    { 0, eLandformType.MetalBlacksmith, 1, nil, { 5, 5 } },
    { 0, eLandformType.CloudyBasket, 1, nil, { 5, 5 } },
    { 0, eLandformType.StormBasket, 1, nil, { 5, 5 } },
    { 0, eLandformType.RainyBasket, 1, nil, { 5, 5 } },
    { 0, eLandformType.BrightSkyBasket, 1, nil, { 5, 5 } },
    { 0, eLandformType.MistyRainBasket, 1, nil, { 5, 5 } },
    { 0, eLandformType.AccelarateTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.DecelerateTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.FreezeTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.LevelUpTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.LevelDownTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.ReplaceTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.SilenceTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.BlowOutTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.MimicTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.ThunderBoldTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.MetamorphoseTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.CounterGrudgeTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.CounterCurse, 1, nil, { 5, 5 } },
    { 0, eLandformType.UniversalRemedyTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.MagicalTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.BurnOutTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.SanctuaryTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.InvokeTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.ItemDropTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.ReviveTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.WhiteTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.Old10000, 1, nil, { 5, 5 } },
    { 0, eLandformType.PowerlessTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.SoftenTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.DispelBreakerTag, 1, nil, { 5, 5 } },
    { 0, eLandformType.Icicle, 1, nil, { 5, 5 } },
    { 0, eLandformType.GreatPillar, 1, nil, { 5, 5 } },
    { 0, eLandformType.Poisonswamp, 1, nil, { 5, 5 } },
    { 0, eLandformType.Puddle, 1, nil, { 5, 5 } },
}

MonsterHouseTable = {
    {
        enter_msg = "モンスターハウスだ！",
        bgm_id = 34,
        enemy_count = { 4, 6 },
        -- By room size in cells.
        enemy_count_table = { { { 1, 40 }, { 3, 5 } }, { { 41, 0 }, { 5, 8 } } },
        enemys = {},
        npcs = {},
        item_count = { 2, 4 },
        item_count_table = {},
        items = {},
        trap_count = { 1, 3 },
        traps = {},
        landform_count = { 0, 1 },
        landforms = {},
    },
    {
        enter_msg = "カッパの巣窟だ！",
        bgm_id = 34,
        enemy_count = { 5, 8 },
        enemys = { { eActorType.MobKappa1, eActorRank.Rank01, 3, 10 }, { eActorType.MobKappa2, eActorRank.Rank01, 4, 4 } },
        item_count = { 3, 5 },
        items = { { eItemCategory.Drug, eDrugType.Gyokuro, 5 }, { eItemCategory.Food, eFoodType.Waffle, 5 } },
        trap_count = { 0, 2 },
    },
}

ShopTable = {
    {
        -- {number of wares, weight}.
        item_count = { { 6, 3 }, { 9, 2 }, { 12, 1 } },
        items = {
            { eItemCategory.Weapon, eWeaponType.MagicBroom, 5, { 0, 3 } },
            { eItemCategory.Shield, eShieldType.Umbrella, 5, { 0, 3 } },
            { eItemCategory.Drug, eDrugType.Gyokuro, 8 },
            { eItemCategory.Card, eCardType.BookOfLight, 4 },
            { eItemCategory.Sukima, eSukimaType.SpareSukima, 3, { 5, 5 } },
            { eItemCategory.Orb, eOrbType.Expand, 3 },
        },
    },
    -- Row 1 (floor 5 on): every drug and every food, one weight each.
    {
        item_count = { { 9, 2 }, { 12, 1 } },
        items = (function()
            local rows = {}
            for kind = 0, eDrugType.MaxDrug - 1 do
                rows[#rows + 1] = { eItemCategory.Drug, kind, 1 }
            end
            for kind = 0, eFoodType.MaxFood - 1 do
                rows[#rows + 1] = { eItemCategory.Food, kind, 1 }
            end
            return rows
        end)(),
    },
}

TreasureTable = {
    {
        items = {
            { eItemCategory.Other, eOtherType.Money, 10, { 300, 800 } },
            { eItemCategory.Food, eFoodType.SpecialWaffle, 4 },
        },
        landform_count = { 0, 1 },
        landforms = { { 0, eLandformType.FlowerBed, 1 } },
    },
}

ClearSkyBasketTable = { { eItemCategory.Food, eFoodType.FruitWaffle, 5 }, { eItemCategory.Drug, eDrugType.Tea, 5 } }
CloudyBasketTable = { { eItemCategory.Food, eFoodType.Waffle, 5 } }
StormTable = { { eItemCategory.Drug, eDrugType.ConfusionDrink, 5 } }
RainyTable = { { eItemCategory.Drug, eDrugType.NaturalWater, 5 } }
BrightSkyTable = { { eItemCategory.Food, eFoodType.StarWaffle, 2 }, { eItemCategory.Food, eFoodType.Waffle, 8 } }
MistyRainTable = { { eItemCategory.Drug, eDrugType.GreenTea, 5 } }

-- Empty: the deposit landform holds the floor's item table.
DepositTable = {}

-- The floors' phase functions (see README.md): each floor's chunk installs them with
-- InstallFloorPhases, giving the functions of its own. FloorPhaseLog lists the phases run on the
-- current floor, in order, from its "setup_flags" on.
FloorPhaseLog = {}

local function LogPhase(name)
    FloorPhaseLog[#FloorPhaseLog + 1] = name
end

-- The staircase down, somewhere outside the shop and the treasure rooms (the boss floor's own
-- `init` gives it to the boss instead).
local function PlaceStairs()
    Dungeon.create_item(eItemCategory.Stair, eStairType.MagicSquare, eRPFlags.WithoutShop + eRPFlags.WithoutTreasure)
end

-- A partner candidate stands somewhere on the floor as a neutral character with a Partner event:
-- talked to, it offers to join the party. One in the party already is not placed again, and on a
-- resumed floor the one standing there gets its event again.
local function PlaceCandidate(type)
    if Dungeon.find_friend(type) ~= nil then
        return
    end
    local candidate = Dungeon.find_actor(eActorCategory.NonPlayer, type)
        or Dungeon.create_actor(eActorCategory.NonPlayer, type, eActorRank.Rank01, 1, 0)
    if candidate ~= nil then
        Dungeon.set_gameobj_event(candidate, eEventType.Partner, eEventMode.Actor)
    end
end

local StandardPhases = {
    setup_flags = function() FloorPhaseLog = { "setup_flags" } end,
    init = function()
        LogPhase("init")
        PlaceStairs()
    end,
    retrieve_items = function() LogPhase("retrieve_items") end,
    supply_items = function() LogPhase("supply_items") end,
    setup = function()
        LogPhase("setup")
    end,
    prologue = function() LogPhase("prologue") end,
    epilogue = function() LogPhase("epilogue") end,
    return_home = function() LogPhase("return_home") end,
    deadend = function() LogPhase("deadend") end,
}

-- The first floor's starting kit, handed over through the object tables: a card in the player's
-- bag, a broom one stage up with a correction of +2, and a purse of 150 on the floor.
function SupplyStartingKit()
    local player = Dungeon.get_player_handle()
    if Actor == nil or player == nil or player < 0 then
        return
    end
    Actor.supply_item(player, eItemCategory.Card, eCardType.BookOfLight)
    Actor.supply_item(player, eItemCategory.Weapon, eWeaponType.MagicBroom, 1, 0, 2)
    local purse = Dungeon.create_item(eItemCategory.Other, eOtherType.Money)
    if purse ~= nil then
        Item.set_use_count(purse, 150)
    end
end

-- The phases of a floor where the candidate of the type waits: the standard set-up, then the candidate.
function CandidatePhases(type)
    return {
        setup = function()
            LogPhase("setup")
            PlaceCandidate(type)
        end,
    }
end

function InstallFloorPhases(own)
    for name, phase in pairs(StandardPhases) do
        _G[name] = phase
    end
    for name, phase in pairs(own or {}) do
        _G[name] = phase
    end
end
