-- Item catalogue, chunk 6: the paper tags. Desc[k] is the kind k - 1 of eTagType.
-- { { seals every item of the kind carries }, buy, sell, use flags }; -1 marks an empty position.
local U = eItemUseFlags
local NO_SEALS = { -1, -1, -1 }

Desc = {
    { NO_SEALS, 400, 100, U.DIRECT },  -- AccelerateTag
    { NO_SEALS, 300, 75, U.DIRECT },  -- DecelerateTag
    { NO_SEALS, 500, 125, U.DIRECT },  -- FreezeTag
    { NO_SEALS, 800, 200, U.DIRECT },  -- LevelUpTag
    { NO_SEALS, 600, 150, U.DIRECT },  -- LevelDownTag
    { NO_SEALS, 500, 125, U.DIRECT },  -- ReplaceTag
    { NO_SEALS, 600, 150, U.DIRECT },  -- SilenceTag
    { NO_SEALS, 400, 100, U.DIRECT },  -- BlowOutTag
    { NO_SEALS, 500, 125, U.DIRECT },  -- MimicTag
    { NO_SEALS, 700, 175, U.DIRECT },  -- ThunderBoltTag
    { NO_SEALS, 900, 225, U.DIRECT },  -- MetamorphoseTag
    { NO_SEALS, 800, 200, U.DIRECT },  -- CounterGrudgeTag
    { NO_SEALS, 700, 175, U.DIRECT },  -- CounterCurse
    { NO_SEALS, 1200, 300, U.DIRECT },  -- UniversalRemedyTag
    { NO_SEALS, 600, 150, U.DIRECT },  -- MagicalTag
    { NO_SEALS, 700, 175, U.DIRECT },  -- BurnOutTag
    { NO_SEALS, 1500, 375, U.DIRECT },  -- SanctuaryTag
    { NO_SEALS, 500, 125, U.DIRECT },  -- InvokeTag
    { NO_SEALS, 600, 150, U.DIRECT },  -- ItemDropTag
    { NO_SEALS, 2500, 625, U.DIRECT },  -- ReviveTag
    { NO_SEALS, 200, 50, U.CHOOSE },  -- WhiteTag
    { NO_SEALS, 100, 25, U.DIRECT },  -- OldBanknote
    { NO_SEALS, 600, 150, U.DIRECT },  -- PowerlessTag
    { NO_SEALS, 500, 125, U.DIRECT },  -- SoftenTag
    { NO_SEALS, 900, 225, U.CHOOSE },  -- DispelBreaker
}
