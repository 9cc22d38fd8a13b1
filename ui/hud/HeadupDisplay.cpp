/*
 * Draws the status display of the dungeon screen from a view handed in for each call, and works
 * out which of the eight directions hold an enemy. ScanSurroundings leaves its findings as bits in
 * flags_, which DrawArrows and DrawShots read later, so a scan has to come before the drawing that
 * should show it. Draw is the entry to all the drawing: it checks the fonts once and the helpers
 * below rely on that. The textures may be null, and each part then leaves out what it cannot draw.
 */
#include "ui/hud/HeadupDisplay.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "actor/ExperienceTable.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "ui/draw/Digits.h"
#include "ui/draw/WindowFrame.h"
#include "ui/hud/HudLayout.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

// Clockwise from straight up, with y growing downwards. The index is shared with kArrows and
// DangerBit, so the three must keep the same order; odd indices are the diagonals.
constexpr TaPoint kDirections[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr float kPi = 3.14159265f;
struct Arrow {
    float x, y, angle;
};
// Top left corners of 32 pixel arrows in a ring around the screen centre, 640, 360: direction 2 at
// 724, 344 has its middle at 740, 360, which is 100 to the right. The angles show that the source
// picture points right and turns clockwise.
constexpr Arrow kArrows[8] = {{624, 244, 3 * kPi / 2}, {695, 273, 7 * kPi / 4}, {724, 344, 0},
                              {695, 415, kPi / 4},     {624, 444, kPi / 2},     {553, 415, 3 * kPi / 4},
                              {524, 344, kPi},         {553, 273, 5 * kPi / 4}};
constexpr TaRect kArrowSource{0, 0, 32, 32};
constexpr TaRect kLookMarker{32, 0, 64, 32};

constexpr DrawColor kRed{1, 0.27450982f, 0.27058825f, 1};
constexpr DrawColor kGrey{0.5019608f, 0.5019608f, 0.5019608f, 1};
constexpr DrawColor kNegative{1, 0.50980395f, 0.54901963f, 1};
// Shot points needed for one pip of each of the four shots; DrawShots divides by these, so none
// may be zero.
constexpr int kShotCosts[4] = {1, 3, 5, 10};

// Indexed directly by the shown condition's number. Two neighbouring conditions share one name, so
// the repeated entry must stay or every later name would shift.
const char* const kConditionNames[] = {"混乱",
                                       "泥酔",
                                       "倍速",
                                       "3倍速",
                                       "鈍足",
                                       "目潰し",
                                       "幻覚",
                                       "睡眠",
                                       "金縛り",
                                       "筋弛緩",
                                       "衰弱",
                                       "モシェル",
                                       "怪力",
                                       "無敵",
                                       "囮",
                                       "狂化",
                                       "好調",
                                       "不調",
                                       "ゴーヴァルドアーマー",
                                       "光学迷彩",
                                       "やりすごし",
                                       "まどろみ",
                                       "まどろみ",
                                       "冬眠",
                                       "動転",
                                       "憂鬱",
                                       "完全透明",
                                       "神経毒",
                                       "影縛り",
                                       "口封じ",
                                       "怨返し",
                                       "呪詛返し",
                                       "守護",
                                       "長持ち",
                                       "早解け",
                                       "強化",
                                       "硬化",
                                       "記憶障害",
                                       "浮遊",
                                       "再誕",
                                       "警戒",
                                       "死の呪い",
                                       "軟化",
                                       "弱化"};
const char* const kTacticNames[] = {"私についてきて", "いっしょに戦って", "好きにして", "そこで待ってて"};

struct ShotNames {
    int type;
    const char* names[4];
};
// Actor types with shot names of their own; ShotNamesOf gives any other type the common four, so
// it never returns null.
constexpr ShotNames kShotNames[] = {
    {18, {"通常", "拡散", "誘導", "貫通"}}, {30, {"ＰＢ", "ＧＢ", "ＧＰＢ", "ＧＰＢ"}},
    {40, {"通常", "飛沫", "伸腕", "回転"}}, {58, {"通常", "蛙弾", "誘導", "跳躍"}},
    {60, {"通常", "斬撃", "地震", "貫通"}},
};
constexpr const char* kOtherShotNames[4] = {"通常", "放射", "炸裂", "伝播"};

const char* const* ShotNamesOf(int type) {
    for (const ShotNames& row : kShotNames) {
        if (row.type == type) {
            return row.names;
        }
    }
    return kOtherShotNames;
}

// The gauge cut on the right to its fraction, both in its source and on the screen.
void DrawGauge(ISpriteSink& sink, const IDeviceTexture& texture, const TaRect& source, const TaRect& at,
               float fraction) {
    // Clamping keeps an overfull or negative value inside the gauge. Source and target are cut by
    // the same share, so the picture is cropped and not squeezed: at 0.25 a gauge 200 wide shows
    // its left 50 pixels.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const TaRect cutSource{source.left, source.top, source.left + (source.right - source.left) * fraction,
                           source.bottom};
    const TaRect cutAt{at.left, at.top, at.left + (at.right - at.left) * fraction, at.bottom};
    sink.DrawTexture(texture, cutAt, cutSource);
}

// For digit pictures that come from a function instead of a ready table: it collects the ten
// rectangles for 0 to 9 and passes them on to DrawDigits.
template <typename DigitOf>
void DrawDigitsOf(ISpriteSink& sink, const IDeviceTexture& texture, std::int64_t value, float x, float y,
                  float advance, DigitOf digitOf) {
    DigitRects digits{};
    for (int d = 0; d < 10; ++d) {
        digits[d] = digitOf(d);
    }
    DrawDigits(value, digits, sink, texture, x, y, advance);
}

void DrawText(const CBmpFont& font, const char* text, float x, float y, const DrawColor& color, int spacing) {
    font.DrawText(text, x, y, color, UINT32_MAX, static_cast<float>(spacing), 0);
}

void DrawBox(ISpriteSink& sink, const HudTextures& textures, const TaRect& box) {
    if (textures.skin != nullptr) {
        sink.SetColor(Talos::Graphics::kWhite);
        DrawNineSliceFrame(kWindowFrameInner, sink, *textures.skin, box.left, box.top, box.right - box.left,
                           box.bottom - box.top);
    }
}

// A box of the window skin with its label at the left, centred in its height.
void DrawLabelledBox(ISpriteSink& sink, const HudTextures& textures, const TaRect& box, const char* label) {
    DrawBox(sink, textures, box);
    const CBmpFont& font = textures.fonts[2];
    // In a box 40 high, a font of size 20 starts 10 below the top. The label is drawn even when
    // there is no skin for the box.
    const float top = box.top + (box.bottom - box.top - static_cast<float>(font.GetSize())) / 2;
    DrawText(font, label, box.left + 12, top, Talos::Graphics::kWhite, 2);
}

// A missing or empty cell counts as harmless. Of the two stealth conditions only Stealth gives way
// to revealStealth; an actor with StealthEx stays hidden either way.
bool IsHostileOn(const CCell* cell, const MapServices& services, bool revealStealth) {
    const IGameObj* actor = cell != nullptr ? cell->GetOccupant(eGameObjType::Actor) : nullptr;
    if (actor == nullptr) {
        return false;
    }
    const int category = services.actors->CategoryOf(*actor);
    if (category != eActorCategory::Enemy && category != eActorCategory::Boss) {
        return false;
    }
    if (services.actors->HasCondition(*actor, eConditionType::StealthEx)) {
        return false;
    }
    return revealStealth || !services.actors->HasCondition(*actor, eConditionType::Stealth);
}

}  // namespace

// Bits are only added here, so danger found by an earlier scan stays in flags_ until something
// else clears it.
void HeadupDisplay::ScanSurroundings(const CDungeonMap& map, const IGameObj& player, bool revealStealth) {
    flags_ |= kShowDanger | kShotPanelActive;
    const MapServices& services = map.GetServices();
    // The two display flags are already set at this point, so a blinded player still gets the
    // arrows, but this scan turns none of them red.
    if (services.actors->HasCondition(player, eConditionType::Blind)) {
        return;
    }
    const TaPoint at = player.GetCellPosition();
    // A negative room index is taken as a corridor, where only the eight adjacent cells are looked
    // at; in a room each direction is followed cell by cell.
    const bool inCorridor = map.GetRoomIndex(at.x, at.y) < 0;
    for (int k = 0; k < 8; ++k) {
        TaPoint cell{at.x + kDirections[k].x, at.y + kDirections[k].y};
        if (inCorridor) {
            flags_ |= IsHostileOn(map.GetCell(cell.x, cell.y), services, revealStealth) ? DangerBit(k) : 0;
            continue;
        }
        // The walk ends at the map's edge, at a wall or where IsNear no longer holds. An occupant
        // that is not hostile does not stop it, so an enemy behind a partner is still found. The
        // cell is fetched again after every step, because the body has moved the position on.
        for (const CCell* c = map.GetCell(cell.x, cell.y);
             c != nullptr && !c->IsWall() && map.IsNear(at, cell, 1); c = map.GetCell(cell.x, cell.y)) {
            if (IsHostileOn(c, services, revealStealth)) {
                flags_ |= DangerBit(k);
                break;
            }
            cell = {cell.x + kDirections[k].x, cell.y + kDirections[k].y};
        }
    }
}

void HeadupDisplay::Tick(float dt) {
    ticks_ += static_cast<std::uint32_t>(dt * 60);
}

void HeadupDisplay::Draw(ISpriteSink& sink, const HudTextures& textures, const HudView& view) const {
    // The helpers use fonts[1] and fonts[2] without checking, so at least three fonts are required
    // before anything is drawn.
    if (hidden_ != 0 || textures.fonts.size() < 3) {
        return;
    }
    sink.ResetStates();
    if (textures.arrows != nullptr) {
        DrawArrows(sink, *textures.arrows);
    }
    DrawFrames(sink, textures, view);
    DrawPlayer(sink, textures, view.player);
    DrawParty(sink, textures, view);
    DrawTimeLimit(textures, view);
    sink.ResetStates();
}

// With kShowDanger all eight arrows appear, red where the danger bit is set. With kShowDiagonals
// alone only the four odd directions appear, all white, because danger bits count only together
// with kShowDanger.
void HeadupDisplay::DrawArrows(ISpriteSink& sink, const IDeviceTexture& arrows) const {
    for (int k = 0; k < 8; ++k) {
        const bool danger = (flags_ & kShowDanger) != 0;
        const bool diagonal = (flags_ & kShowDiagonals) != 0 && k % 2 == 1;
        if (!danger && !diagonal) {
            continue;
        }
        const bool red = danger && (flags_ & DangerBit(k)) != 0;
        sink.SetColor(red ? DrawColor{1, 0, 0, 1} : Talos::Graphics::kWhite);
        const Arrow& arrow = kArrows[k];
        sink.DrawTextureRotated(arrows, {arrow.x, arrow.y, arrow.x + 32, arrow.y + 32}, kArrowSource,
                                arrow.angle);
    }
    if ((flags_ & kShowLookMarker) != 0) {
        sink.SetColor(Talos::Graphics::kWhite);
        // The marker is 32 pixels square and centred on 640, 360, the middle of the ring of
        // arrows.
        sink.DrawTexture(arrows, {624, 344, 656, 376}, kLookMarker);
    }
}

// The money and floor boxes of the window skin, each with its label and number.
void HeadupDisplay::DrawFrames(ISpriteSink& sink, const HudTextures& textures, const HudView& view) const {
    DrawLabelledBox(sink, textures, hud::kMoneyBox, "所持金");
    DrawLabelledBox(sink, textures, hud::kFloorBox, "フロア");
    // The numbers come from the status texture, while the boxes use the skin and the labels a
    // font, so without the status texture the boxes stay but are empty of numbers.
    if (textures.status != nullptr) {
        sink.SetColor(Talos::Graphics::kWhite);
        DrawDigits(view.money, kAmountDigitRects, sink, *textures.status, hud::kMoneyBox.right - 24,
                   hud::kMoneyBox.top + 11, 14);
        DrawDigits(view.floorNumber, kAmountDigitRects, sink, *textures.status, hud::kFloorBox.right - 24,
                   hud::kFloorBox.top + 11, 14);
    }
}

void HeadupDisplay::DrawPlayer(ISpriteSink& sink, const HudTextures& textures,
                               const HudPlayer& player) const {
    const IDeviceTexture* status = textures.status;
    // Everything below needs this texture, the shot panel included: DrawShots dereferences it
    // without a check of its own.
    if (status == nullptr) {
        return;
    }
    sink.SetColor(Talos::Graphics::kWhite);
    sink.DrawTexture(*status, hud::kPlateAt, hud::kPlate);
    const auto* playable =
        std::find(std::begin(hud::kPlayableTypes), std::end(hud::kPlayableTypes), player.type);
    // The position in the list of playable types picks the ornament; a player of another type gets
    // the plate without one.
    if (playable != std::end(hud::kPlayableTypes)) {
        sink.DrawTexture(*status, hud::kOrnamentAt,
                         hud::OrnamentSource(static_cast<int>(playable - std::begin(hud::kPlayableTypes))));
    }
    // Experience: the share of the level's span already earned.
    const int level = std::clamp(player.level, 1, kMaxActorLevel);
    std::uint32_t rest = 0;
    if (level < kMaxActorLevel) {
        const std::uint32_t span = kLevelExperience[level] - kLevelExperience[level - 1];
        // The bracket that holds the experience, whatever the level says.
        const auto bracketEnd =
            std::upper_bound(kLevelExperience.begin(), kLevelExperience.end(), player.experience);
        // Experience missing until the next threshold, or 0 beyond the last one. The search takes
        // the first threshold strictly greater, so experience exactly on a threshold already
        // counts towards the next. The value is also drawn as a number below, and stays 0 at the
        // highest level.
        rest = bracketEnd != kLevelExperience.end() ? *bracketEnd - player.experience : 0;
        if (rest > 0 && span > 0) {
            sink.SetColor({0.55f, 0.8f, 1, 1});
            // With a level running from 100 to 150 and 120 experience, span is 50 and rest 30, so
            // the gauge shows 20 / 50 = 0.4. If the experience belongs to another bracket, rest
            // can exceed span; the minimum then gives an empty gauge where the unsigned
            // subtraction would wrap round.
            DrawGauge(sink, *status, hud::kExperienceGauge, hud::kExperienceGaugeAt,
                      static_cast<float>(span - std::min(rest, span)) / static_cast<float>(span));
        }
    }
    // A maximum of 0 counts as no hit points left and avoids the division. The same share picks
    // the gauge colour here and the HP label's colour below: 30 of 100 is already red, 31 is still
    // green.
    const float f = player.maxHitPoints > 0 ? static_cast<float>(player.hitPoints) / player.maxHitPoints : 0;
    sink.SetColor(f <= 0.3f ? DrawColor{1, 70 / 255.0f, 69 / 255.0f, 1}
                            : DrawColor{47 / 255.0f, 233 / 255.0f, 116 / 255.0f, 1});
    DrawGauge(sink, *status, hud::kHitPointGauge, hud::kHitPointGaugeAt, std::min(f, 1.0f));
    sink.SetColor({1, 0.9372549f, 0.33333334f, 1});
    DrawGauge(sink, *status, hud::kFullnessGauge, hud::kFullnessGaugeAt,
              player.maxFullness > 0 ? static_cast<float>(player.fullness) / player.maxFullness : 0);
    sink.SetColor(Talos::Graphics::kWhite);
    // The row of pips stops at kMaxPowerPips, while the number below shows the full power. Zero or
    // negative power draws no pip.
    for (int pip = 0; pip < std::min(player.power, hud::kMaxPowerPips); ++pip) {
        const float left = hud::kPowerPipLeft + 12.0f * pip;
        sink.DrawTexture(*status, {left, hud::kPowerPipTop, left + 12, hud::kPowerPipTop + 12},
                         hud::kPowerPip);
    }
    const CBmpFont& second = textures.fonts[1];
    // A number outside the table, such as a negative one, leaves out the plate as well as the
    // name.
    if (player.shownCondition >= 0 && player.shownCondition < static_cast<int>(std::size(kConditionNames))) {
        sink.DrawTexture(*status, hud::kConditionPlateAt, hud::kConditionPlate);
        const std::string name = kConditionNames[player.shownCondition];
        const float x = 218 - static_cast<float>(name.size() * second.GetSize()) / 4;
        DrawText(second, name.c_str(), x, 3, Talos::Graphics::kWhite, 0);
    }
    // Above 0.3 the label is steadily white, from there down to just above 0 it alternates between
    // red and white, and at 0 it is grey.
    const DrawColor label = f > 0.3f ? Talos::Graphics::kWhite
                            : f > 0  ? (InBlinkPhase() ? kRed : Talos::Graphics::kWhite)
                                     : kGrey;
    DrawText(second, "HP", 124, 62, label, 2);
    sink.SetColor(Talos::Graphics::kWhite);
    DrawDigits(rest, kSmallDigitRects, sink, *status, 265, 34, 10);
    DrawDigitsOf(sink, *status, player.hitPoints, 234, 61, 16, hud::HitPointDigit);
    sink.DrawTexture(*status, hud::kSeparatorAt, hud::kSeparator);
    DrawDigits(player.maxHitPoints, kSmallDigitRects, sink, *status, 280, 71, 10);
    DrawDigitsOf(sink, *status, player.fullness, 239, 103, 12, hud::StatusDigit);
    sink.DrawTexture(*status, hud::kFullnessSeparatorAt, hud::kSeparator);
    DrawDigits(player.maxFullness, kSmallDigitRects, sink, *status, 290, 105, 10);
    DrawDigitsOf(sink, *status, player.power, 88, 137, 12, hud::StatusDigit);
    sink.DrawTexture(*status, hud::kPowerSeparatorAt, hud::kSeparator);
    DrawDigits(player.maxPower, kSmallDigitRects, sink, *status, 124, 139, 10);
    DrawDigitsOf(sink, *status, player.level, hud::kLevelLabelAt.right + 16, hud::kLevelLabelAt.top + 1, 12,
                 hud::StatusDigit);
    // A negative attack or defence shows its magnitude in the negative colour.
    for (const auto& [value, x] : {std::pair{player.attack, 210.0f}, std::pair{player.defence, 302.0f}}) {
        sink.SetColor(value < 0 ? kNegative : Talos::Graphics::kWhite);
        // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
        // positive counterpart in 32 bits.
        DrawDigits(value < 0 ? -static_cast<std::int64_t>(value) : value, kAmountDigitRects, sink, *status, x,
                   130, 14);
    }
    DrawShots(sink, textures, player);
}

void HeadupDisplay::DrawShots(ISpriteSink& sink, const HudTextures& textures, const HudPlayer& player) const {
    const IDeviceTexture& status = *textures.status;
    const bool active = (flags_ & kShotPanelActive) != 0;
    sink.SetColor(Talos::Graphics::kWhite);
    sink.DrawTexture(status, hud::kShotPanelAt, hud::kShotPanel);
    const auto* character =
        std::find(std::begin(hud::kShotIconTypes), std::end(hud::kShotIconTypes), player.type);
    const bool ownIcons = character != std::end(hud::kShotIconTypes);
    const char* const* names = ShotNamesOf(player.type);
    for (int k = 0; k < 4; ++k) {
        // The four shots fill a grid of two columns and two rows: shot 3 is in column 1 and row 1,
        // at 377 + 233 = 610 and 34 + 59 = 93.
        const float left = 377 + 233.0f * static_cast<float>(k % 2);
        const float top = 34 + 59.0f * static_cast<float>(k / 2);
        const bool selected = k == player.selectedShot;
        // The selected shot stays white even while the panel is inactive; the others are grey and
        // turn half transparent then.
        const DrawColor color = selected
                                    ? Talos::Graphics::kWhite
                                    : DrawColor{0.5019608f, 0.5019608f, 0.5019608f, active ? 1.0f : 0.5f};
        // An inactive panel keeps the highlight picture only behind the selected shot; an active
        // one draws it behind all four, grey for those not selected.
        if (selected || active) {
            sink.SetColor(selected ? Talos::Graphics::kWhite : color);
            sink.DrawTexture(status, {left - 5, top - 4, left + 227, top + 54}, hud::kShotHighlight);
        }
        sink.SetColor(color);
        // Types listed in kShotIconTypes have icons on the status texture, the rest share those of
        // the skin. If the skin is missing only the icon is left out, and the name and pips are
        // still drawn.
        const IDeviceTexture* icons = ownIcons ? &status : textures.skin;
        if (icons != nullptr) {
            const TaRect source =
                ownIcons ? hud::ShotIcon(static_cast<int>(character - std::begin(hud::kShotIconTypes)), k)
                         : hud::SkinShotIcon(k);
            sink.DrawTexture(*icons, {left, top, left + 32, top + 32}, source);
        }
        DrawText(textures.fonts[2], names[k], left + 1, top + 22, color, 0);
        // Whole shots only, at most five: 17 points for shot 2 at a cost of 5 give 3 pips, and 60
        // points for shot 3 at a cost of 10 would give 6 but show 5.
        const int pips = std::min(5, player.shotPoints[k] / kShotCosts[k]);
        sink.SetColor(color);
        for (int pip = 0; pip < pips; ++pip) {
            const float pipLeft = left + 100 + 20.0f * pip;
            sink.DrawTexture(status, {pipLeft, top + 10, pipLeft + 12, top + 22}, hud::kChargePip);
        }
    }
}

void HeadupDisplay::DrawParty(ISpriteSink& sink, const HudTextures& textures, const HudView& view) const {
    // Without partners the tactics label is left out too, along with the party box.
    if (view.partySize <= 0) {
        return;
    }
    // The partners still standing out of the party's partners.
    DrawLabelledBox(sink, textures, hud::kPartyBox, "なかま");
    if (textures.status != nullptr) {
        const float right = hud::kPartyBox.right;
        const float top = hud::kPartyBox.top;
        sink.SetColor(Talos::Graphics::kWhite);
        DrawDigits(view.partyStanding, kAmountDigitRects, sink, *textures.status, right - 58, top + 11, 14);
        sink.DrawTexture(*textures.status, {right - 42, top + 13, right - 31, top + 29}, hud::kSeparator);
        DrawDigits(view.partySize, kSmallDigitRects, sink, *textures.status, right - 24, top + 15, 10);
    }
    const TaRect& box = hud::kTacticsBox;
    // While the tactics menu is active only the frame is left out; the label below is drawn all
    // the same.
    if (!view.tacticsMenuActive) {
        DrawBox(sink, textures, box);
    }
    const CBmpFont& third = textures.fonts[2];
    // Keeps the index inside the four tactic names.
    const int tactic = std::clamp(view.player.tactic, 0, 3);
    const char* label = view.sharedTactics ? kTacticNames[tactic] : "個別さくせん";
    const float width = static_cast<float>(third.GetTextWidth(label, 2));
    // Centred both ways. A box from 1000 to 1200 with text 80 wide puts the text at 1060. The
    // spacing of 2 has to match the one used for measuring, or the text would sit off centre.
    DrawText(third, label, (box.left + box.right - width) / 2,
             box.top + (box.bottom - box.top - static_cast<float>(third.GetSize())) / 2,
             Talos::Graphics::kWhite, 2);
}

// A limit of zero or less means the floor has none, and nothing is drawn.
void HeadupDisplay::DrawTimeLimit(const HudTextures& textures, const HudView& view) const {
    if (view.timeLimitMinutes <= 0) {
        return;
    }
    const std::uint64_t limit = static_cast<std::uint64_t>(view.timeLimitMinutes) * 60;
    // Stops at 0 once the time is up, since the unsigned difference would otherwise wrap to a huge
    // value.
    const std::uint64_t rest = limit > view.elapsedSeconds ? limit - view.elapsedSeconds : 0;
    // The last three minutes blink, 0 included. With a limit of 5 minutes and 150 seconds gone,
    // rest is 150: it shows 2 minutes 30 seconds and blinks, while at exactly 180 it is still
    // steadily white.
    const DrawColor color = rest >= 180 || !InBlinkPhase() ? Talos::Graphics::kWhite : kRed;
    const CBmpFont& font = textures.fonts[1];
    DrawText(font, "残り", 1090, 130, color, 2);
    font.DrawNumberRightAligned(static_cast<std::int32_t>(rest / 60), 1164, 130, color, 2);
    DrawText(font, "分", 1170, 130, color, 2);
    font.DrawNumberRightAligned(static_cast<std::int32_t>(rest % 60), 1224, 130, color, 2);
    DrawText(font, "秒", 1230, 130, color, 2);
}
