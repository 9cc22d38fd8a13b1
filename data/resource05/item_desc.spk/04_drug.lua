-- Item catalogue, chunk 4: the drugs. Desc[k] is the kind k - 1 of eDrugType.
-- { { seals every item of the kind carries }, buy, sell, use flags }; -1 marks an empty position.
local U = eItemUseFlags
local NO_SEALS = { -1, -1, -1 }

Desc = {
    { NO_SEALS, 200, 50, U.DIRECT },  -- GreenTea
    { NO_SEALS, 800, 200, U.DIRECT },  -- Gyokuro
    { NO_SEALS, 300, 75, U.DIRECT },  -- Dokudami
    { NO_SEALS, 150, 37, U.DIRECT },  -- Antidote
    { NO_SEALS, 1000, 250, U.DIRECT },  -- MuscleDrink
    { NO_SEALS, 20, 5, U.DIRECT },  -- NaturalWater
    { NO_SEALS, 250, 62, U.DIRECT },  -- LSD
    { NO_SEALS, 500, 125, U.DIRECT },  -- StrongDrink
    { NO_SEALS, 1500, 375, U.DIRECT },  -- MightyDrink
    { NO_SEALS, 300, 75, U.DIRECT },  -- EyeDrops
    { NO_SEALS, 600, 150, U.DIRECT },  -- SpeedUpDrink
    { NO_SEALS, 400, 100, U.DIRECT },  -- BerserkDrink
    { NO_SEALS, 200, 50, U.DIRECT },  -- PoisonDrink
    { NO_SEALS, 250, 62, U.DIRECT },  -- EnervationDrink
    { NO_SEALS, 250, 62, U.DIRECT },  -- ConfusionDrink
    { NO_SEALS, 300, 75, U.DIRECT },  -- SleepingDrink
    { NO_SEALS, 250, 62, U.DIRECT },  -- SlowmoDrink
    { NO_SEALS, 500, 125, U.DIRECT },  -- DetonatingPowder
    { NO_SEALS, 350, 87, U.DIRECT },  -- Konowata
    { NO_SEALS, 300, 75, U.DIRECT },  -- Sake
    { NO_SEALS, 120, 30, U.DIRECT },  -- Tea
    { NO_SEALS, 2500, 625, U.DIRECT },  -- RedPotion
    { NO_SEALS, 700, 175, U.DIRECT },  -- WaftagePotion
    { NO_SEALS, 5000, 1250, U.DIRECT },  -- ElixirOfZanderhof
    { NO_SEALS, 600, 150, U.DIRECT },  -- DangerousDrug
    { NO_SEALS, 900, 225, U.DIRECT },  -- WindlowRocket
}
