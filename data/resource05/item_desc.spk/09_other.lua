-- Item catalogue, chunk 9: the other items. Desc[k] is the kind k - 1 of eOtherType.
-- { { buy, sell }, use flags }
local U = eItemUseFlags

Desc = {
    { { 10, 2 }, 0 },  -- Junk
    { { 0, 0 }, 0 },  -- Money
    { { 200, 50 }, U.DIRECT },  -- ChildOfBambooShoot
    { { 500, 125 }, U.DIRECT },  -- BambooShoot
    { { 0, 0 }, 0 },  -- EndowedMoney
    { { 800, 200 }, U.DIRECT },  -- SurpriseBall
    { { 0, 0 }, 0 },  -- Mimic
}
