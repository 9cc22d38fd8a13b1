-- Item catalogue, chunk 3: the foods. Desc[k] is the kind k - 1 of eFoodType.
-- { { seals every item of the kind carries }, buy, sell, use flags }; -1 marks an empty position.
local U = eItemUseFlags
local NO_SEALS = { -1, -1, -1 }

Desc = {
    { NO_SEALS, 1500, 375, U.DIRECT },  -- SpecialWaffle
    { NO_SEALS, 300, 75, U.DIRECT },  -- BigWaffle
    { NO_SEALS, 100, 25, U.DIRECT },  -- Waffle
    { NO_SEALS, 250, 62, U.DIRECT },  -- FruitWaffle
    { NO_SEALS, 200, 50, U.DIRECT },  -- BakedWaffle
    { NO_SEALS, 40, 10, U.DIRECT },  -- MockWaffle
    { NO_SEALS, 20, 5, U.DIRECT },  -- JunkWaffle
    { NO_SEALS, 30, 7, U.DIRECT },  -- BurntWaffle
    { NO_SEALS, 600, 150, U.DIRECT },  -- EchigoShort
    { NO_SEALS, 400, 100, U.DIRECT },  -- Eclair
    { NO_SEALS, 300, 75, U.DIRECT },  -- CreamPuff
    { NO_SEALS, 60, 15, U.DIRECT },  -- RockCherry
    { NO_SEALS, 2000, 500, U.DIRECT },  -- MiracleWaffle
    { NO_SEALS, 350, 87, U.DIRECT },  -- BakedBambooShoot
    { NO_SEALS, 800, 200, U.DIRECT },  -- WonderCandy
    { NO_SEALS, 2400, 600, U.DIRECT },  -- LargeWonderCandy
    { NO_SEALS, 3000, 750, U.DIRECT },  -- HarvestMoonParfait
    { NO_SEALS, 50, 12, U.DIRECT },  -- SmallWaffle
    { NO_SEALS, 120, 30, U.DIRECT },  -- HardWaffle
    { NO_SEALS, 250, 62, U.DIRECT },  -- MellowWaffle
    { NO_SEALS, 180, 45, U.DIRECT },  -- PotatoWaffle
    { NO_SEALS, 1200, 300, U.DIRECT },  -- StarWaffle
    { NO_SEALS, 300, 75, U.DIRECT },  -- DetoxWaffle
    { NO_SEALS, 1600, 400, U.DIRECT },  -- NutritiousWaffle
    { NO_SEALS, 350, 87, U.DIRECT },  -- FieryWaffle
    { NO_SEALS, 900, 225, U.DIRECT },  -- RainbowWaffle
}
