-- The test ground of paper tags and gap containers: one fixed floor. Nothing spawns at random; the
-- floor's own init lays its items and enemies out, and its shop sells tags and containers.
DungeonDesc = {
    shop_rate_table = { { 0, 1, { 1, 0 } } },
}

DropRangeTable = {
    items = {},
    money = {},
    power = {},
    partner = {},
    traps = {},
    landform = {},
}

ShopTable = {
    {
        -- {number of wares, weight}.
        item_count = { { 6, 1 } },
        items = {
            { eItemCategory.Tag, eTagType.ThunderBoltTag, 1, { 2, 4 } },
            { eItemCategory.Tag, eTagType.DecelerateTag, 1, { 2, 4 } },
            { eItemCategory.Tag, eTagType.ItemDropTag, 1, { 1, 2 } },
            { eItemCategory.Sukima, eSukimaType.StorageSukima, 1, { 3, 5 } },
            { eItemCategory.Sukima, eSukimaType.VacuumSukima, 1, { 3, 5 } },
        },
    },
}
