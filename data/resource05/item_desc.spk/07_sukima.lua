-- Item catalogue, chunk 7: the gap containers. Desc[k] is the kind k - 1 of eSukimaType.
-- { { buy, sell }, { buy and sell per unit of capacity }, { seals }, flags }; -1 marks an empty position.
local S = eSukimaFlags
local NO_SEALS = { -1, -1, -1 }

Desc = {
    { { 500, 125 }, { 50, 12 }, NO_SEALS, S.INSERT + S.RETRIEVE },  -- SpareSukima
    { { 1500, 375 }, { 150, 37 }, NO_SEALS, S.INSERT + S.USE },  -- StrengthenSukima
    { { 300, 75 }, { 30, 7 }, NO_SEALS, S.INSERT + S.RETRIEVE },  -- WeakenSukima
    { { 2000, 500 }, { 200, 50 }, NO_SEALS, S.INSERT + S.USE },  -- CombineSukima
    { { 800, 200 }, { 80, 20 }, NO_SEALS, S.INSERT + S.RETRIEVE },  -- SeekerSukima
    { { 1000, 250 }, { 100, 25 }, NO_SEALS, S.INSERT },  -- StorageSukima
    { { 700, 175 }, { 70, 17 }, NO_SEALS, S.USE + S.RETRIEVE },  -- VacuumSukima
    { { 1200, 300 }, { 120, 30 }, NO_SEALS, S.INSERT + S.USE },  -- MetamorphoseSukima
    { { 600, 150 }, { 60, 15 }, NO_SEALS, S.INSERT + S.RETRIEVE },  -- PreserveSukima
    { { 400, 100 }, { 40, 10 }, NO_SEALS, S.USE },  -- MonsterSukima
    { { 1500, 375 }, { 150, 37 }, NO_SEALS, S.USE },  -- ShelterSukima
    { { 1200, 300 }, { 120, 30 }, NO_SEALS, S.INSERT + S.USE },  -- HealingSukima
    { { 1800, 450 }, { 180, 45 }, NO_SEALS, S.INSERT + S.USE + S.RETRIEVE },  -- ExchangeSukima
    { { 500, 125 }, { 50, 12 }, NO_SEALS, S.INSERT },  -- DigestionSukima
    { { 600, 150 }, { 60, 15 }, NO_SEALS, S.INSERT + S.USE },  -- ExplosionSukima
}
