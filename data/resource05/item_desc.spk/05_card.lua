-- Item catalogue, chunk 5: the spell cards. Desc[k] is the kind k - 1 of eCardType.
-- { { seals every item of the kind carries }, buy, sell, use flags }; -1 marks an empty position.
local U = eItemUseFlags
local NO_SEALS = { -1, -1, -1 }

Desc = {
    { NO_SEALS, 600, 150, U.DIRECT },  -- BookOfLight
    { NO_SEALS, 800, 200, U.DIRECT },  -- WallOfGlass
    { NO_SEALS, 500, 125, U.CHOOSE },  -- EchigoShort
    { NO_SEALS, 900, 225, U.DIRECT },  -- RiverPurge
    { NO_SEALS, 5000, 1250, U.DIRECT },  -- JeSouhaite
    { NO_SEALS, 400, 100, U.CHOOSE },  -- Seeker
    { NO_SEALS, 1500, 375, U.CHOOSE },  -- BuildUp
    { NO_SEALS, 1200, 300, U.CHOOSE },  -- Metalization
    { NO_SEALS, 1000, 250, U.DIRECT },  -- TimeAccelerant
    { NO_SEALS, 1000, 250, U.DIRECT },  -- ParessoParticle
    { NO_SEALS, 2500, 625, U.DIRECT },  -- PlanetJeq
    { NO_SEALS, 500, 125, U.DIRECT },  -- MemoryFlash
    { NO_SEALS, 700, 175, U.CHOOSE },  -- SardineHead
    { NO_SEALS, 900, 225, U.DIRECT },  -- DwellingDread
    { NO_SEALS, 600, 150, U.DIRECT },  -- TrapField
    { NO_SEALS, 1200, 300, U.CHOOSE },  -- PylorusExpander
    { NO_SEALS, 1800, 450, U.DIRECT },  -- FlorielsDownfall
    { NO_SEALS, 1500, 375, U.DIRECT },  -- LastGamble
    { NO_SEALS, 800, 200, U.DIRECT },  -- Undertow
    { NO_SEALS, 2000, 500, U.DIRECT },  -- Erasure
    { NO_SEALS, 1400, 350, U.DIRECT },  -- VoidZone
    { NO_SEALS, 1600, 400, U.DIRECT },  -- DimensionConnect
    { NO_SEALS, 3000, 750, U.DIRECT },  -- PedrinTheVendor
    { NO_SEALS, 4000, 1000, U.DIRECT },  -- WarCryOfBoarLord
    { NO_SEALS, 1000, 250, U.DIRECT },  -- Fortune
    { NO_SEALS, 2000, 500, U.DIRECT },  -- NoonComet
    { NO_SEALS, 2000, 500, U.DIRECT },  -- GroundRend
    { NO_SEALS, 1500, 375, U.DIRECT },  -- HarvestPorridge
    { NO_SEALS, 2000, 500, U.DIRECT },  -- FallingPillars
    { NO_SEALS, 1800, 450, U.DIRECT },  -- EndlessSlumber
    { NO_SEALS, 2200, 550, U.DIRECT },  -- EarthSerpent
    { NO_SEALS, 2000, 500, U.DIRECT },  -- TorrentFall
}
