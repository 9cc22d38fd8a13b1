// A damaged save that gives a feature a negative age or growth: it is read as 0, for every kind
// that counts rounds in the first field of its own record.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "persist/Serializer.h"
#include "script/enums/MapEnums.h"

namespace {

using SavedAgesTest = LandformKindsTest;

TEST_F(SavedAgesTest, ANegativeSavedAgeIsReadAsZero) {
    for (const int kind : {eLandformType::Puddle, eLandformType::Deposit, eLandformType::GreatPillar,
                           eLandformType::Icicle, eLandformType::BambooShoot}) {
        CLandform* feature = Feature(kind, {2, 2});
        ASSERT_NE(feature, nullptr) << kind;
        Serializer whole;
        feature->Serialize(whole);
        Serializer own;
        feature->GetImpl()->Serialize(own);
        std::vector<std::uint8_t> bytes = whole.Data();
        const std::size_t age = bytes.size() - own.Data().size();
        bytes[age] = 0xF6;  // −10 as a 16-bit number
        bytes[age + 1] = 0xFF;

        CLandform* loaded = Feature(kind, {4, 2});
        Deserializer in(bytes);
        ASSERT_TRUE(loaded->Deserialize(in)) << kind;
        Serializer again;
        loaded->Serialize(again);
        EXPECT_EQ(again.Data()[age], 0) << kind;
        EXPECT_EQ(again.Data()[age + 1], 0) << kind;
        map->RemoveObject(*feature);
        map->RemoveObject(*loaded);
    }
}

}  // namespace
