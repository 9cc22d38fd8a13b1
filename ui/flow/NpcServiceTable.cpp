/*
 * Holds the fixed table that gives each kind its character, texts and course of service, and hands
 * out pointers into it. The table is constant and lives as long as the program, so a caller may
 * keep the pointer, as NpcMenu does.
 */
#include "ui/flow/NpcServiceTable.h"

#include "ui/inventory/InventoryMenu.h"

namespace {

// Texts of the option lines, not the option bits that NpcMenu has under the same names.
constexpr const char* kTalk = "おはなしする";
constexpr const char* kJoin = "一緒に行く";
constexpr const char* kPart = "お別れする";

using enum NpcServiceMode;
namespace List = InventoryListMode;

// A row's position is its kind, so inserting or moving a row shifts the kinds that NpcMenu
// compares by number. In a question the first %s is the item's name and the second the fee; no
// further one may follow. Row 16 has a question in spite of kDirect, and NpcMenu asks it because
// the service is that row's sole option.
constexpr NpcService kServices[kNpcKindCount] = {
    {58, kTalk, "おやつを交換する", kJoin, kPart, kAsk, 0, "おやつ を 交換 しますか？", nullptr},
    {18, kTalk, "装備を鍛える", kJoin, kPart, kItem, List::kWeaponShield, "%s を 鍛えますか？", nullptr},
    {32, kTalk, "食べ物をあげる", kJoin, kPart, kItem, List::kFood, "%s を あげますか？", nullptr},
    {50, kTalk, "紅茶をいれてもらう", kJoin, kPart, kAsk, 0, "紅茶 を いれて もらいますか？", nullptr},
    {2, kTalk, nullptr, kJoin, kPart, kDirect, 0, nullptr, "talk_minte_newspaper_subscription"},
    {69, kTalk, "印をはずす", kJoin, kPart, kItem, List::kAll, "%s の 印を はずしますか？", nullptr},
    {48, kTalk, "お会計をする", kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {30, kTalk, "アイテムをトレードする", kJoin, kPart, kItem, List::kAll, "%s を 交換 しますか？", nullptr},
    {60, kTalk, "帽子の果実をかじる", kJoin, kPart, kAsk, 0, "帽子 の 果実 を かじりますか？", nullptr},
    {45, kTalk, "祈祷をしてもらう", kJoin, kPart, kItem, List::kWeaponShieldAmulet,
     "%s を %sで 祈祷 してもらいますか？", nullptr},
    {0, kTalk, "記録を確認する", kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {5, kTalk, nullptr, kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {59, kTalk, nullptr, kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {40, kTalk, "試作型『分裂のスキマ』をつかう", kJoin, kPart, kItem, List::kAll,
     "%s を 複製 します。\n \nよろしい ですか？", nullptr},
    {82, kTalk, nullptr, kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {-1, nullptr, nullptr, kJoin, kPart, kDirect, 0, nullptr, nullptr},
    {-1, nullptr, "交代する", nullptr, nullptr, kDirect, 0, "プレイヤーを交代しますか？", nullptr},
};

}  // namespace

const NpcService* FindNpcService(int kind) {
    // The lower bound matters too: NpcMenu reads the kind as a signed byte, so it can arrive
    // negative.
    return kind >= 0 && kind < kNpcKindCount ? &kServices[kind] : nullptr;
}
