/*
 * Finds an attack's display name by its id, first in a fixed table and then by asking each drug
 * kind for its attack id. An id found in neither gives an empty string, so a caller must cope with
 * having no name.
 */
#include "rules/action/damage/AttackNames.h"

#include <algorithm>
#include <iterator>

#include "item/model/PlainItem.h"
#include "rules/items/drug/DrugImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

struct NamedAttack {
    int id;
    const char* name;
};

constexpr NamedAttack kRosterAttacks[] = {
    {6, "人形召喚"},
    {8, "暴風"},
    {9, "剛力「ソルヴィナブースト」"},
    {10, "撲殺"},
    {11, "瞬間移動"},
    {13, "水が苦手"},
    {14, "凍結"},
    {15, "融解"},
    {16, "氷塊"},
    {17, "冷凍光線"},
    {18, "氷技「グレイシャルバースト」"},
    {20, "裁定「ファイナルベルディクト」"},
    {22, "毒薬"},
    {23, "睡眠薬"},
    {24, "爆薬"},
    {26, "破壊の波動"},
    {27, "禁技「フレイムブランド」"},
    {28, "地形作成"},
    {327, "焼却"},
    {339, "炎"},
};

}  // namespace

std::string AttackName(int attackId) {
    if (attackId < 0 || attackId > kLastAttackId) {
        return {};
    }
    const auto named = std::find_if(std::begin(kRosterAttacks), std::end(kRosterAttacks),
                                    [attackId](const NamedAttack& attack) { return attack.id == attackId; });
    if (named != std::end(kRosterAttacks)) {
        return named->name;
    }
    // An id in the table never gets this far. Should two kinds share an attack id, the lower kind
    // gives the name.
    for (int kind = 0; kind < eDrugType::MaxDrug; ++kind) {
        if (CDrugImpl::AttackIdOfKind(kind) == attackId) {
            return KindName(eItemCategory::Drug, kind);
        }
    }
    return {};
}
