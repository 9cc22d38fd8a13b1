/*
 * Holds the fixed data of the terrain kinds: animation strips, starting answers and one row per
 * kind that ties them to a texture and a name. Rows point at the shared animation constants, so
 * changing one constant changes each kind that uses it. Other code reaches the rows through
 * FindLandformRow and takes loop times from Length; nothing here changes at run time.
 */
#include "landform/LandformTable.h"

#include <array>
#include <cstdlib>

namespace {

// Describes a strip that starts at the sheet's top left corner and plays forward at 20 frames per
// second. A count of 16 gives frames 0 to 15 and a loop of 16 / 20 = 0.8 seconds. The last frame
// is stored in a signed byte, so a count may not exceed 128.
constexpr LandformAnimation Frames(int width, int height, int count) {
    return {0,  0, static_cast<std::int16_t>(width),   static_cast<std::int16_t>(height),
            20, 0, static_cast<std::int8_t>(count - 1)};
}

constexpr LandformAnimation kCell1 = Frames(128, 128, 1);
// One frame short of the 4 × 4 cells on its 512 × 512 sheet, so the final cell is never shown.
constexpr LandformAnimation kCell15 = Frames(128, 128, 15);
constexpr LandformAnimation kCell16 = Frames(128, 128, 16);
constexpr LandformAnimation kCell32 = Frames(128, 128, 32);
constexpr LandformAnimation kCell52 = Frames(128, 128, 52);
// A 1024 × 1024 sheet holds 8 × 8 = 64 such cells; this loop stops after 60 and leaves the last
// four out.
constexpr LandformAnimation kCell60 = Frames(128, 128, 60);
constexpr LandformAnimation kCell64 = Frames(128, 128, 64);
// Cells twice as high: a 1024 × 1024 sheet fits 8 columns and 4 rows, exactly 32 frames.
constexpr LandformAnimation kTall32 = Frames(128, 256, 32);

// The answer sets of the kinds, in their starting states (nothing settled, dug, opened or used yet;
// a new puddle wet; bamboo durable; a sanctuary's barrier down).
constexpr LandformAnswers kPlain{};
// An answer not named in a set keeps its default from LandformAnswers, so changing a default there
// reaches each set that leaves it out.
constexpr LandformAnswers kUnsettled{.acceptsItems = false};
// catchesItems is what makes CLandform::OnItemLanded hand a landed item to the behaviour; without
// it the call returns false at once.
constexpr LandformAnswers kFire{.letsItemsPass = false, .catchesItems = true, .catchesFloaters = true};
// canBeSearched lets CLandform::OnSearched go ahead; where it is false, no seal is used up.
constexpr LandformAnswers kDeposit{.acceptsItems = false, .canBeSearched = true};
constexpr LandformAnswers kTurbulentAir{
    .acceptsItems = false, .letsItemsPass = false, .catchesItems = true, .catchesFloaters = true};
constexpr LandformAnswers kUpdraft{.acceptsItems = false};
constexpr LandformAnswers kShoot{.acceptsItems = false,
                                 .letsItemsPass = false,
                                 .isStrikeTarget = true,
                                 .letsLinesPass = false,
                                 .canBeSearched = true};
constexpr LandformAnswers kBamboo{.allowsActor = false,
                                  .letsProjectilesPass = false,
                                  .acceptsItems = false,
                                  .letsItemsPass = false,
                                  .isStrikeTarget = true,
                                  .letsLinesPass = false};
constexpr LandformAnswers kFountain{.acceptsItems = false, .letsItemsPass = false, .catchesItems = true};
constexpr LandformAnswers kNoItems{.acceptsItems = false};
constexpr LandformAnswers kShrine{.acceptsItems = false, .catchesFloaters = true};
constexpr LandformAnswers kGap{.acceptsItems = false, .letsItemsPass = false, .catchesItems = true};
constexpr LandformAnswers kSmith{
    .acceptsItems = false, .letsItemsPass = false, .catchesItems = true, .letsLinesPass = false};
constexpr LandformAnswers kBasket{
    .acceptsItems = false, .isPlayerAttackTarget = true, .letsLinesPass = false};
constexpr LandformAnswers kSanctuary{.allowsActor = false, .letsProjectilesPass = false};
// Equal in value to kBamboo but separate, so a change to one does not reach the other.
constexpr LandformAnswers kPillar{.allowsActor = false,
                                  .letsProjectilesPass = false,
                                  .acceptsItems = false,
                                  .letsItemsPass = false,
                                  .isStrikeTarget = true,
                                  .letsLinesPass = false};

// A land tag: a sheet of its own (textures 24 and 30 … 52) so that each kind tells apart on the floor.
constexpr LandformRow Tag(const char* name, int texture) {
    // The picture goes in the ground slot, so a tag is drawn by DrawGround and not by
    // DrawStanding. Its 16 frames fill the 512 × 512 sheet as 4 × 4 cells. The cast is needed
    // because braces refuse to narrow an int parameter.
    return {static_cast<std::uint16_t>(texture), 512, 512, nullptr, &kCell16, name, kPlain};
}

// clang-format off
const std::array<LandformRow, kLandformKindCount> kRows{{
    {4, 1024, 1024, nullptr, &kCell64, "泥沼", kUnsettled},
    {11, 512, 512, nullptr, &kCell16, "花畑", kPlain},
    {10, 512, 512, &kCell15, nullptr, "炎", kFire},
    {9, 512, 512, nullptr, &kCell16, "宝物", kDeposit},
    {26, 512, 512, &kCell16, nullptr, "乱気流", kTurbulentAir},
    {27, 1024, 1024, &kCell64, nullptr, "上昇気流", kUpdraft},
    {2, 128, 128, &kCell1, nullptr, "たけのこのこ", kShoot},
    {1, 128, 128, &kCell1, nullptr, "たけのこ", kShoot},
    {0, 1024, 1024, &kTall32, nullptr, "竹", kBamboo},
    {25, 128, 128, nullptr, &kCell1, "トラップ", kPlain},
    {12, 1024, 1024, nullptr, &kCell64, "不思議な泉", kFountain},
    {18, 1024, 1024, nullptr, &kCell64, "憩いの場", kNoItems},
    {21, 128, 128, &kCell1, nullptr, "ちいさな御社", kShrine},
    {5, 1024, 512, &kCell32, nullptr, "隙間（スキマ）", kGap},
    {3, 1024, 1024, &kCell52, nullptr, "鍛冶入道", kSmith},
    {14, 1024, 1024, &kCell52, nullptr, "メタル鍛冶入道", kSmith},
    {7, 128, 128, &kCell1, nullptr, "つづら", kBasket},
    {8, 128, 128, &kCell1, nullptr, "レアつづら", kBasket},
    {22, 128, 128, &kCell1, nullptr, "乾のつづら", kBasket},
    {17, 128, 128, &kCell1, nullptr, "坤のつづら", kBasket},
    {6, 128, 128, &kCell1, nullptr, "紅白のつづら", kBasket},
    {15, 128, 128, &kCell1, nullptr, "魔法のつづら", kBasket},
    Tag("加速の札", 24), Tag("低速の札", 30), Tag("金縛りの札", 31), Tag("幸福の札", 32),
    Tag("不幸の札", 33), Tag("場所がえの札", 34), Tag("無能の札", 35), Tag("遠離の札", 36),
    Tag("囮の札", 37), Tag("招雷の札", 38), Tag("変異の札", 39), Tag("怨返しの札", 40),
    Tag("呪詛返しの札", 41), Tag("ザンダーホフ湿布", 42), Tag("七曜めぐりの札", 43), Tag("炎上の札", 44),
    {20, 512, 512, nullptr, &kCell16, "結界の札", kSanctuary},
    Tag("起動符", 45), Tag("遺失物の札", 46), Tag("再誕の札", 47), Tag("白紙の札", 48),
    Tag("旧一万円札", 49), Tag("非力の札", 50), Tag("軟化の札", 51), Tag("夢幻断ちの札", 52),
    {13, 1024, 512, nullptr, &kCell32, "氷筍", kPillar},
    {16, 128, 128, &kCell1, nullptr, "オオバシラ", kPillar},
    {28, 1024, 1024, nullptr, &kCell64, "毒沼", kUnsettled},
    // The puddle has no name of its own in the kind list; the plain word serves.
    {29, 1024, 1024, nullptr, &kCell60, "水たまり", kPlain},
}};
// clang-format on

}  // namespace

// Both end frames count, hence the + 1, and abs lets a strip run backwards: 0 to 15 and 15 to 0
// both give 16 frames. A rate of zero or less yields length 0, which Update treats as a loop that
// does not wrap.
float LandformAnimation::Length() const {
    if (framesPerSecond <= 0) {
        return 0;
    }
    return static_cast<float>(std::abs(last - first) + 1) / static_cast<float>(framesPerSecond);
}

// The kind is the row's position: 0 is the first row, 8 the bamboo and 50 the puddle. Inserting or
// reordering rows would therefore renumber kinds, including those already written by
// CLandform::Serialize. Callers must test for null; a returned row lives as long as the program.
const LandformRow* FindLandformRow(int kind) {
    if (kind < 0 || kind >= kLandformKindCount) {
        return nullptr;
    }
    return &kRows[static_cast<std::size_t>(kind)];
}
