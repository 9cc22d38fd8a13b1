/*
 * Holds the fixed data of the condition types and answers lookups into it. The attribute, message
 * and icon tables are indexed by the type number, while the icon table leads on to a second table
 * of rows built at compile time. Lookups check their range, so callers may pass any number and get
 * a neutral answer.
 */
#include "actor/condition/ConditionTable.h"

#include <array>
#include <utility>

#include "script/enums/ActorEnums.h"

namespace {

// The position is the type number, here and in the tables below. Too many entries fail to compile,
// but missing ones silently become 0 or null, and an insertion shifts all that follow. Some words
// carry bits the header does not name.
constexpr std::array<std::uint32_t, eConditionType::MaxCondition> kAttributes = {
    0x5f, 0x7f, 0x28, 0x28, 0x2f, 0x6f, 0x7f, 0x5f, 0x7f, 0x5f, 0x5f, 0x4f, 0x38, 0x38, 0x4f,
    0x5f, 0x38, 0x2f, 0x28, 0x28, 0x48, 0x40, 0x40, 0x48, 0x54, 0x5f, 0,    0x5f, 0x4f, 0x4f,
    0x43, 0x43, 0x08, 0,    0,    0,    0,    0x07, 0,    0,    0,    0x5f, 0x7f, 0x7f};

constexpr const char* kTalisman = "%sにお札がはりついた！";

// Each text takes exactly one string argument, the name. Null marks a type that takes hold without
// a message.
constexpr std::array<const char*, eConditionType::MaxCondition> kMessages = {
    "%sは混乱した！",
    "%sは泥酔した！",
    "%sは倍速になった！",
    "%sは３倍速になった！",
    "%sは鈍足になった！",
    "%sは目が見えなくなった！",
    "%sは変なものが見えるようになった！",
    "%sは寝てしまった！",
    "%sは金縛りになった！",
    "%sは脱力してしまった！",
    "%sは体力がうばわれていく！",
    "%sはモシェルになってしまった！",
    "%sは攻撃力がはねあがった！",
    "%sは無敵状態になった！",
    "%sは囮になった！",
    "%sは正気をうしなった！",
    "%sは調子がよくなった！",
    "%sは調子がわるくなった！",
    "%sは雲の鎧をまとった！",
    "%sは透明になった！",
    "%sがスキマの中に入りこんだ！",
    nullptr,
    nullptr,
    "%sは冬眠した！",
    "%sは動転した！",
    "%sはやる気がなくなった！",
    nullptr,
    "%sは神経をむしばまれた！",
    "%sは動きをふうじられた！",
    "%sは無能におとしめられた！",
    kTalisman,
    kTalisman,
    "%sは状態異常にかからなくなった！",
    nullptr,
    nullptr,
    "%sは攻撃力があがった！",
    "%sは防御力があがった！",
    "%sは記憶障害になった！",
    "%sの体が浮いた！",
    kTalisman,
    "%sは周囲を警戒しはじめた！",
    "%sは死の呪いをかけられた！",
    "%sは防御力がさがった！",
    "%sは攻撃力がさがった！",
};

constexpr const char* kGroupTalisman = "みんなにお札がはりついた！";

// The line of a condition taking several actors at once.
constexpr std::array<const char*, eConditionType::MaxCondition> kGroupMessages = {
    "みんな混乱した！",
    "みんな泥酔した！",
    "みんな倍速になった！",
    "みんな３倍速になった！",
    "みんな鈍足になった！",
    "みんな目が見えなくなってしまった！",
    "みんな変なものが見えるようになった！",
    "みんな寝てしまった！",
    "みんな金縛りになった！",
    "みんな脱力してしまった！",
    "みんな体力がうばわれていく！",
    "みんなのんびりしはじめた！",
    "みんな攻撃力がはねあがった！",
    "みんな無敵状態になった！",
    "みんな囮になった！",
    "みんな正気をうしなった！",
    "みんな調子がよくなった！",
    "みんな調子がわるくなった！",
    "みんな雲の鎧をまとった！",
    "みんな透明になった！",
    "みんなスキマの中にはいりこんだ！",
    nullptr,
    nullptr,
    "みんな冬眠した！",
    "みんな動転した！",
    "みんなやる気がなくなった！",
    nullptr,
    "みんな神経をむしばまれた！",
    "みんな動きをふうじられた！",
    "みんな無能におとしめられた！",
    kGroupTalisman,
    kGroupTalisman,
    "みんな状態異常にかからなくなった！",
    nullptr,
    nullptr,
    "みんな攻撃力があがった！",
    "みんな防御力があがった！",
    "みんな記憶障害になった！",
    "みんなの体が浮いた！",
    kGroupTalisman,
    "みんな周囲を警戒しはじめた！",
    "みんな死の呪いをかけられた！",
    "みんな防御力がさがった！",
    "みんな攻撃力がさがった！",
};

// Several types may share a row, and −1 means no icon. Row 15, the hunger row, is used by no type
// here.
constexpr std::array<std::int8_t, eConditionType::MaxCondition> kIcons = {
    4,  2,  -1, -1, 17, -1, 1,  14, 0,  11, 7,  -1, 8,  10, -1, 6,  9,  18, 30, -1, -1, 14,
    14, 14, 13, 5,  -1, 3,  19, 16, 22, 23, 29, -1, -1, 24, 25, 21, -1, 26, -1, -1, 28, 27};

bool InRange(int type) {
    return type >= 0 && type < eConditionType::MaxCondition;
}

// Row r of the status-effect sheet: four 32 × 32 frames at 8 per second in a band 32 pixels high,
// drawn above the figure's head.
constexpr ConditionIconRow IconRow(int row) {
    // Row 3 starts at y = 96. Scale 4096 is full size, the x offset of −16 is half the width and
    // centres the icon, and 4 frames at 8 per second loop in half a second.
    return {0, static_cast<std::int16_t>(32 * row), 32, 32, 8, 4, 4, 4096, -16, -190, 0, 0};
}

// Expands the index sequence 0 to 30 into one IconRow call per row, so the table follows
// kConditionIconRows by itself.
template <std::size_t... Rows>
constexpr std::array<ConditionIconRow, sizeof...(Rows)> IconRows(std::index_sequence<Rows...>) {
    return {IconRow(static_cast<int>(Rows))...};
}

constexpr auto kIconRows = IconRows(std::make_index_sequence<kConditionIconRows>{});

}  // namespace

std::uint32_t GetConditionAttributes(int type) {
    // The 0 for an unknown type also makes IsAilment answer false for it.
    return InRange(type) ? kAttributes[static_cast<std::size_t>(type)] : 0;
}

bool IsAilment(int type) {
    return (GetConditionAttributes(type) & ConditionAilment) != 0;
}

const char* GetConditionMessage(int type) {
    return InRange(type) ? kMessages[static_cast<std::size_t>(type)] : nullptr;
}

const char* GetConditionGroupMessage(int type) {
    return InRange(type) ? kGroupMessages[static_cast<std::size_t>(type)] : nullptr;
}

int GetConditionIconIndex(int type) {
    return InRange(type) ? kIcons[static_cast<std::size_t>(type)] : -1;
}

const ConditionIconRow& GetConditionIconRow(int row) {
    // A bad row falls back to row 0 so that the reference is always valid. The −1 of a type
    // without an icon would thus get a real row; callers have to test for it first, as IconPeriod
    // does.
    return kIconRows[static_cast<std::size_t>(row >= 0 && row < kConditionIconRows ? row : 0)];
}
