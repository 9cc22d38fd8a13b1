// The attack names by attack id, as the result's defeat message reads them: the roster's own names,
// the drugs' names over their two id ranges, nothing for the other ids and those outside the table.
#include "rules/action/damage/AttackNames.h"

#include <gtest/gtest.h>

#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"

namespace {

class AttackNames : public ItemWorld {};

TEST_F(AttackNames, NameTheRostersAttacksAndTheDrugsAndNothingElse) {
    using D = eDrugType;
    const struct {
        int id;
        std::string name;
    } cases[] = {
        {10, "撲殺"},
        {24, "爆薬"},
        {339, "炎"},
        {209, KindName(eItemCategory::Drug, 0)},
        {226, KindName(eItemCategory::Drug, D::DetonatingPowder)},  // the first range's last
        {227, KindName(eItemCategory::Drug, D::Sake)},              // the second range begins one lower
        {232, KindName(eItemCategory::Drug, D::DangerousDrug)},
        {0, ""},
        {233, ""},  // past the drugs
        {-1, ""},
        {kLastAttackId + 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttackName(c.id), c.name) << c.id;
    }
    EXPECT_FALSE(KindName(eItemCategory::Drug, D::Sake).empty()) << "the catalogue names the drugs";
}

}  // namespace
