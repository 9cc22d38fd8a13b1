// The twenty-two guide sets of the guide bar: key icons of the window skin and their labels.

#include <array>
#include <initializer_list>
#include <vector>

#include "ui/hud/GuideBar.h"

using Talos::Graphics::TaRect;

namespace {

// Icons of the window skin.
constexpr TaRect kScroll{160, 202, 192, 234};
// The bar draws every icon 32 pixels high, so each rectangle here has to be 32 high as well. The
// width is free, because it is measured from the rectangle: a 60 pixel icon such as kBarrage
// pushes its label further right than a 32 pixel one.
constexpr TaRect kPage{128, 202, 160, 234};
constexpr TaRect kSwitch{32, 128, 64, 160};
constexpr TaRect kCancel{0, 128, 32, 160};
constexpr TaRect kCursor{64, 96, 96, 128};
constexpr TaRect kDecide{96, 128, 128, 160};
constexpr TaRect kMenu{64, 128, 96, 160};
constexpr TaRect kItems{0, 202, 32, 234};
constexpr TaRect kPartner{64, 202, 96, 234};
constexpr TaRect kFeet{32, 202, 64, 234};
constexpr TaRect kSettings{96, 202, 128, 234};
constexpr TaRect kBarrage{128, 128, 188, 160};
constexpr TaRect kDiagonal{188, 128, 248, 160};
constexpr TaRect kMap{128, 96, 188, 128};
constexpr TaRect kPause{188, 96, 248, 128};
// Covers kBarrage and kDiagonal side by side, 60 + 60 pixels, as a single icon.
constexpr TaRect kItemSwitch{128, 128, 248, 160};

using Set = std::vector<GuideEntry>;

// Gives sets 11 and 12, which differ only in the label beside kDiagonal. The pointer is stored as
// it is, so the text must live as long as the sets; a string literal does.
Set PlaySet(const char* diagonalLabel) {
    return {{&kCursor, "いどう"},        {&kDecide, "こうげき"}, {&kCancel, "ダッシュ"},
            {&kSwitch, "方向"},          {&kMenu, "メニュー"},   {&kBarrage, "だんまく"},
            {&kDiagonal, diagonalLabel}, {&kMap, "マップ"},      {&kPause, "ちゅうだん"}};
}

// The null icon takes no width and is skipped in drawing, so the text starts 4 pixels into the
// bar.
Set TextLine(const char* text) {
    return {{nullptr, text}};
}

// The place in the array is the number passed to Show, so moving a set changes which hints a
// caller gets; the first TextLine, for instance, is set 6. The sets are built on the first call
// and kept until the program ends, which keeps the spans from EntriesOf valid. Too few
// initialisers would still compile and leave empty sets at the end.
const std::array<Set, GuideBar::kSetCount>& Sets() {
    static const std::array<Set, GuideBar::kSetCount> sets = {
        Set{{&kScroll, "スクロール"},
            {&kPage, "ページおくり"},
            {&kSwitch, "表示ログきりかえ"},
            {&kCancel, "キャンセル"}},
        Set{{&kScroll, "カーソル移動"}, {&kPage, "せっていへんこう"}, {&kCancel, "キャンセル"}},
        Set{{&kCursor, "カーソル移動"}, {&kDecide, "けってい"}, {&kCancel, "キャンセル"}},
        Set{{&kItems, "もちもの"}, {&kPartner, "パートナー"}, {&kFeet, "あしもと"}, {&kSettings, "せってい"}},
        Set{{&kScroll, "カーソル移動"},
            {&kPage, "ページきりかえ"},
            {&kDecide, "けってい"},
            {&kCancel, "キャンセル"}},
        Set{{&kPage, "カーソル移動"}, {&kDecide, "けってい"}},
        TextLine("金額をせんたくしてください"),
        TextLine("設定したいキーボードのボタンをおしてください"),
        TextLine("設定したいゲームパッドのボタンをおしてください"),
        TextLine("魔法陣をつかって、べつの場所へ移動することができます"),
        Set{{&kScroll, "カーソル移動"}, {&kDecide, "けってい"}, {&kCancel, "キャンセル"}},
        PlaySet("ななめ"),
        PlaySet("iダッシュ"),
        Set{{&kMap, "文字きりかえ"},
            {&kDecide, "けってい"},
            {&kCancel, "けす"},
            {&kSwitch, "おんぷ"},
            {&kMenu, "おぎなう"},
            {&kPause, "おわる"}},
        TextLine("ゲームの終了方法をせんたくすることができます"),
        TextLine("さくせんを選択してください"),
        Set{{&kPartner, "そうび"}, {&kSettings, "さくせん"}},
        Set{{&kItemSwitch, "項目きりかえ"},
            {&kScroll, "カーソル移動"},
            {&kPage, "ページきりかえ"},
            {&kDecide, "けってい"},
            {&kCancel, "キャンセル"}},
        Set{{&kItemSwitch, "項目きりかえ"},
            {&kScroll, "カーソル移動"},
            {&kDecide, "けってい"},
            {&kCancel, "キャンセル"}},
        Set{{&kItemSwitch, "項目きりかえ"}, {&kCancel, "キャンセル"}},
        Set{{&kItemSwitch, "項目きりかえ"},
            {&kCursor, "カーソル移動"},
            {&kDecide, "けってい"},
            {&kCancel, "キャンセル"}},
        Set{{&kScroll, "カーソル移動"}, {&kCancel, "キャンセル"}},
    };
    return sets;
}

}  // namespace

// For a number out of range the span is empty, so the bar's -1 for no set measures 0 and draws no
// entries.
std::span<const GuideEntry> GuideBar::EntriesOf(int set) {
    if (set < 0 || set >= kSetCount) {
        return {};
    }
    return Sets()[set];
}
