/*
 * Checks the lookup of item names and readings by category, kind and stage, both inside the table
 * and just past its bounds. The number of stages is asked first and then bounds the stage passed
 * to GetItemText; past the end the count is 0 and the text is null. Names are stored in Shift-JIS
 * and converted to UTF-8 before they are compared with literals.
 */
#include "item/model/ItemTextTable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Text.h"
#include "script/enums/ItemEnums.h"
#include "support/Utf8.h"

namespace {

// Every kind of every category with texts has a name and a bracketed reading; weapons and shields
// have them per stage and nothing past their last stage.
TEST(ItemTextTable, EveryKindHasItsTexts) {
    // Indexed by category number, so adding a kind or a category means changing this list. The
    // count is also the first kind past the end: category 0 has kinds 0 to 44, and kind 45 must
    // report no stages.
    const int counts[] = {45, 38, 78, 26, 26, 32, 25, 15, 282, 7, 26, 2, 0, 4};
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        for (int kind = 0; kind < counts[category]; ++kind) {
            const int stages = GetItemTextStageCount(category, kind);
            ASSERT_GE(stages, 1) << category << " " << kind;
            for (int stage = 0; stage < stages; ++stage) {
                const ItemText* text = GetItemText(category, kind, stage);
                ASSERT_NE(text, nullptr);
                EXPECT_GT(std::strlen(text->name), 0u);
                EXPECT_EQ(std::strncmp(text->reading, "【", std::strlen("【")), 0) << text->reading;
            }
        }
        EXPECT_EQ(GetItemTextStageCount(category, counts[category]), 0) << category;
    }
    EXPECT_EQ(GetItemText(eItemCategory::Weapon, 0, GetItemTextStageCount(eItemCategory::Weapon, 0)),
              nullptr);
    EXPECT_EQ(GetItemText(eItemCategory::Newspaper, 0, 0), nullptr);
    EXPECT_EQ(GetItemText(eItemCategory::Food, 0, 5), GetItemText(eItemCategory::Food, 0, 0))
        << "the stage counts only for equipment";
}

TEST(ItemTextTable, CatalogueNamesStopAtTheTraps) {
    // The argument order differs between the two functions: kind, stage, category here, but
    // category, kind, stage in GetItemText.
    EXPECT_STREQ(GetCatalogueItemName(eWeaponType::Log, 1, eItemCategory::Weapon),
                 GetItemText(eItemCategory::Weapon, eWeaponType::Log, 1)->name);
    EXPECT_EQ(GetCatalogueItemName(eTrapType::LandMine, 0, eItemCategory::Trap), nullptr);
    EXPECT_EQ(GetCatalogueItemName(eFoodType::MaxFood, 0, eItemCategory::Food), nullptr);
    EXPECT_EQ(GetCatalogueItemName(0, 0, -1), nullptr);
}

TEST(ItemTextTable, TheAmuletOfKindTwentyHasANameOfOurOwn) {
    // Regression: the kind carried a name taken from elsewhere.
    const ItemText* text = GetItemText(eItemCategory::Amulet, eAmuletType::MemoryEater, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(platform::SjisToUtf8(text->name), Utf8(u8"記憶喰い"));
    EXPECT_EQ(platform::SjisToUtf8(text->reading), Utf8(u8"【きおくぐい】"));
}

}  // namespace
