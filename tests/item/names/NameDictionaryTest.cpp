// The item-name dictionary: how keys split the tree, what a search finds, and the built table.
#include <gtest/gtest.h>

#include <algorithm>

#include "item/names/NameDictionary.h"
#include "platform/Text.h"
#include "script/enums/ItemEnums.h"
#include "support/Utf8.h"

namespace {

// Keys and values are stored in Shift-JIS, so literals are converted before they are inserted,
// searched or compared.
std::string Sjis(std::u8string_view text) {
    return platform::Utf8ToSjis(Utf8(text));
}

std::string Value(int category, int kind, std::u8string_view text) {
    return CItemNameDictionary::MakeValue(category, kind, Sjis(text));
}

TEST(NameDictionary, KeysSplitTheirEdgesAndTheFirstValueOfAKeyStays) {
    CItemNameDictionary dictionary;
    // The insertions build the tree step by step: "abcd" is one edge, "ab" cuts it before "cd",
    // "abxy" adds "xy" beside "cd", and "b" opens a second edge at the root.
    ASSERT_TRUE(dictionary.InsertName("abcd", "1"));
    ASSERT_TRUE(dictionary.InsertName("ab", "2"));  // a prefix of a stored key splits its edge
    ASSERT_TRUE(dictionary.InsertName("abxy", "3"));
    ASSERT_TRUE(dictionary.InsertName("b", "4"));
    EXPECT_FALSE(dictionary.InsertName("ab", "5"));
    EXPECT_EQ(dictionary.Count(), 4u);

    struct Case {
        const char* key;
        std::vector<std::string> found;
    };
    // Results do not follow the depth of the tree: value 2 sits on the node above value 1, yet it
    // is listed after it.
    const Case cases[] = {
        {"", {"1", "2", "3", "4"}},  // every value
        {"a", {"1", "2", "3"}},      // the key ends inside a label
        {"ab", {"1", "2", "3"}},
        {"abc", {"1"}},
        {"abz", {}},  // leaves the tree inside a label
        {"abcde", {}},
        {"c", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary.CollectNames(c.key), c.found) << c.key;
    }
    // "abx" matches three bytes and ends one byte into the label "xy".
    const CItemNameDictionary::PrefixMatch inside = dictionary.FindNamePrefix("abx");
    EXPECT_EQ(inside.matched, 3u);
    EXPECT_EQ(inside.insideLabel, 1u);
}

TEST(NameDictionary, ValuesAreCountedSoKindZeroAndSortingByCategoryHold) {
    CItemNameDictionary dictionary;
    dictionary.InsertName("k1", Value(eItemCategory::Sukima, 2, u8"二"));
    dictionary.InsertName("k2", Value(eItemCategory::Sukima, 0, u8"零"));
    dictionary.InsertName("k3", Value(eItemCategory::Card, 0, u8"札"));
    // Kind 0 comes before kind 2 although it was stored later and under a later key, so the order
    // follows the value and not the key.
    EXPECT_EQ(dictionary.SearchNames("k", eItemCategory::Sukima),
              (std::vector<std::string>{Sjis(u8"零"), Sjis(u8"二")}));
    EXPECT_EQ(dictionary.SearchNames("k", eItemCategory::Card), std::vector<std::string>{Sjis(u8"札")});
}

TEST(NameDictionary, TheBuiltTableFindsAContainerByItsVoicelessReadingOnlyUnderItsCategory) {
    CItemNameDictionary dictionary;
    BuildNameDictionary(dictionary);
    EXPECT_GT(dictionary.Count(), 400u);
    const std::string weaken = Sjis(u8"弱体のスキマ");
    // The keys are the full reading, the same reading with its first syllable voiceless, and a
    // bare prefix; each must lead to the same container.
    for (std::u8string_view key : {u8"じゃくたいのすきま", u8"しゃくたいのすきま", u8"じゃく"}) {
        const std::vector<std::string> found = dictionary.SearchNames(Sjis(key), eItemCategory::Sukima);
        EXPECT_NE(std::find(found.begin(), found.end(), weaken), found.end()) << Utf8(key);
    }
    EXPECT_TRUE(dictionary.SearchNames(Sjis(u8"しゃくたいのすきま"), eItemCategory::Card).empty());
    // The empty key matches every stored name, so the result must agree with the count.
    EXPECT_EQ(dictionary.CollectNames("").size(), dictionary.Count());
}

}  // namespace
