// The fake names of the unknown item kinds, one pool per family (game data).

#include "item/model/UnidentifiedNamePools.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A pool of names that joins each of the words before with each of the words after, the words of one
// list varying slower: every name of its first word, then every name of its second word, and so on.
class CrossedPool {
public:
    enum class Slower { Before, After };

    CrossedPool(std::initializer_list<std::string_view> before, std::initializer_list<std::string_view> after,
                Slower slower) {
        const bool beforeIsSlower = slower == Slower::Before;
        for (std::string_view slow : beforeIsSlower ? before : after) {
            for (std::string_view fast : beforeIsSlower ? after : before) {
                names_.push_back(beforeIsSlower ? std::string(slow) + std::string(fast)
                                                : std::string(fast) + std::string(slow));
            }
        }
        for (const std::string& name : names_) {
            pointers_.push_back(name.c_str());
        }
    }
    operator std::span<const char* const>() const { return pointers_; }

private:
    std::vector<std::string> names_;
    std::vector<const char*> pointers_;
};

using Slower = CrossedPool::Slower;

// 11 shapes of 5 things.
const CrossedPool kAmuletNames{
    {"丸い", "四角い", "三角の", "細長い", "平たい", "尖った", "歪んだ", "小さな", "大きな", "薄い", "重い"},
    {"物", "石", "板", "輪", "玉"},
    Slower::After};
// 15 colours of 4 forms.
const CrossedPool kDrugNames{{"赤い", "青い", "黄色い", "白い", "黒い", "緑の", "紫の", "桃色の", "橙色の",
                              "茶色の", "灰色の", "金色の", "銀色の", "透明な", "虹色の"},
                             {"薬", "粉薬", "丸薬", "水薬"},
                             Slower::After};
// 7 marks of 22 elements.
const CrossedPool kOrbNames{{"", "大", "小", "古", "新", "青", "赤"},
                            {"火の印", "水の印", "木の印", "金の印", "土の印", "日の印", "月の印", "星の印",
                             "風の印", "雷の印", "氷の印", "雪の印", "雲の印", "霧の印", "雨の印", "光の印",
                             "闇の印", "石の印", "鉄の印", "銅の印", "銀の印", "玉の印"},
                            Slower::Before};

// clang-format off
constexpr const char* kCardNames[45] = {
    "人間の符", "妖怪の符", "妖精の符", "幽霊の符", "天狗の符", "河童の符",
    "鬼の符", "狐の符", "狸の符", "猫の符", "犬の符", "兎の符",
    "鳥の符", "魚の符", "蛇の符", "龍の符", "亀の符", "蛙の符",
    "蝶の符", "蜘蛛の符", "烏の符", "鷺の符", "雀の符", "梟の符",
    "狼の符", "熊の符", "猿の符", "鹿の符", "猪の符", "馬の符",
    "牛の符", "羊の符", "鼠の符", "蝙蝠の符", "蛍の符", "蟹の符",
    "鯨の符", "海月の符", "蜥蜴の符", "百足の符", "蟷螂の符", "蜂の符",
    "鶴の符", "虎の符", "獅子の符",
};
constexpr const char* kTagNames[25] = {
    "羊皮紙の札", "和紙の札", "半紙の札", "画用紙の札", "新聞紙の札", "色紙の札",
    "厚紙の札", "薄紙の札", "油紙の札", "包装紙の札", "方眼紙の札", "障子紙の札",
    "千代紙の札", "模造紙の札", "藁半紙の札", "折り紙の札", "懐紙の札", "鳥の子紙の札",
    "奉書紙の札", "版画紙の札", "巻紙の札", "便箋の札", "葉書の札", "短冊の札",
    "古紙の札",
};
constexpr const char* kSukimaNames[37] = {
    "綺麗なスキマ", "汚いスキマ", "狭いスキマ", "広いスキマ", "暗いスキマ", "明るいスキマ",
    "深いスキマ", "浅いスキマ", "細いスキマ", "太いスキマ", "怪しいスキマ", "不気味なスキマ",
    "静かなスキマ", "騒がしいスキマ", "冷たいスキマ", "暖かいスキマ", "湿ったスキマ", "乾いたスキマ",
    "古いスキマ", "新しいスキマ", "歪んだスキマ", "真っ直ぐなスキマ", "丸いスキマ", "四角いスキマ",
    "小さなスキマ", "大きなスキマ", "眩しいスキマ", "薄暗いスキマ", "赤いスキマ", "青いスキマ",
    "黄色いスキマ", "緑のスキマ", "紫のスキマ", "白いスキマ", "黒いスキマ", "透明なスキマ",
    "虹色のスキマ",
};
// clang-format on

}  // namespace

const std::span<const char* const> kUnidentifiedNamePools[6] = {
    kAmuletNames, kDrugNames, kCardNames, kTagNames, kSukimaNames, kOrbNames,
};
