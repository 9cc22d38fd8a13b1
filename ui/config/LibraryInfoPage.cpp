/*
 * Shows the statistics of one selection, where -1 stands for the total and other values index
 * progress_.playerRecords. Update moves the selection through Step and Select, Tick recomputes
 * shown_ from the records, and Draw turns shown_ into texts through FigureTexts. Select changes
 * the heading at once but the figures follow with the next Tick, so a Tick belongs between a
 * change of selection and the drawing.
 */
#include "ui/config/LibraryInfoPage.h"

#include <cmath>

#include "ui/config/ConfigLayout.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;

constexpr int kToChart = 9;
constexpr int kToCharacters = 11;
constexpr int kSe = 0;
constexpr int kHeadingFont = 1;
constexpr int kFigureFont = 2;

struct Figure {
    const char* label;
    float x;
    float y;
};
// Row by row from left to right. Draw pairs these entries with the results of FigureTexts by
// index, so both lists must keep the same order and length.
constexpr Figure kFigures[12] = {
    {"プレイ時間", 260, 300},
    {"これまでに入手した金額", 640, 300},
    {"敵の撃破数(合計)", 1020, 300},
    {"経過ターン", 260, 390},
    {"灯古堂の被害総額", 640, 390},
    {"敵の撃破数(プレイヤー)", 1020, 390},
    {"ダンジョンに挑戦した回数", 260, 480},
    {"泥棒成功率", 640, 480},
    {"敵の撃破数(パートナー)", 1020, 480},
    {"ダンジョンをクリアした回数", 260, 570},
    {"お菓子をたべた個数", 640, 570},
    {"復活した回数", 1020, 570},
};
constexpr DrawColor kGuideColour{242 / 255.0f, 221 / 255.0f, 240 / 255.0f, 1};
constexpr DrawColor kBoxColour{0.1f, 0.14f, 0.3f, 0.9f};

// The width is measured with the same spacing of 0 that the text is drawn with, otherwise it would
// sit off centre. Rounding puts the left edge on a whole pixel: a width of 101 around 260 starts
// at 210.
void DrawCentredAt(const Talos::FontLib::CBmpFont& font, const std::string& text, float x, float y,
                   const DrawColor& colour) {
    const float width = static_cast<float>(font.GetTextWidth(text, 0));
    font.DrawText(text, std::round(x - width / 2), y, colour, UINT32_MAX, 0, 0);
}

}  // namespace

void LibraryInfoPage::Tick(float dt) {
    (void)dt;
    const std::vector<PlayerRecord>& records = progress_.playerRecords;
    if (selection_ < 0) {
        shown_ = LibraryStatistics::Sum(records);
    } else {
        // The index is checked on every Tick because the record list belongs to progress_; an
        // index past its end shows zeros.
        shown_ = selection_ < static_cast<int>(records.size()) ? LibraryStatistics::Of(records[selection_])
                                                               : LibraryStatistics{};
    }
}

int LibraryInfoPage::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(kToChart) || keys.IsPressed(kToCharacters)) {
        screen_.PlaySe(kSe);
        return keys.IsPressed(kToChart) ? GameLibraryWindow::kChartPage : GameLibraryWindow::kCharacterPage;
    }
    if (keys.IsRepeated(MenuButton::kLeft)) {
        Step(-1);
    } else if (keys.IsRepeated(MenuButton::kRight)) {
        Step(1);
    }
    return -1;
}

// Runs in a ring through the total. With two records, right goes -1, 0, 1, -1, and left from -1
// goes to 1. Without records both directions end at -1 again, so no sound plays.
void LibraryInfoPage::Step(int direction) {
    const int count = static_cast<int>(progress_.playerRecords.size());
    int next = selection_ + direction;
    if (next < -1) {
        next = count - 1;
    } else if (next >= count) {
        next = -1;
    }
    if (next != selection_) {
        screen_.PlaySe(kSe);
    }
    Select(next);
}

// The name is looked up once here and kept in heading_, so Draw does not call fullName_. That
// function must not be empty, since calling an empty std::function throws.
void LibraryInfoPage::Select(int selection) {
    selection_ = selection;
    if (selection < 0 || selection >= static_cast<int>(progress_.playerRecords.size())) {
        heading_ = "総合データ";
        return;
    }
    heading_ = fullName_(progress_.playerRecords[selection].player_type) + "のデータ";
}

std::vector<std::string> LibraryInfoPage::FigureTexts() const {
    const LibraryStatistics& s = shown_;
    return {
        FormatLibraryPlayTime(s.playSeconds),     FormatThousands(s.money) + "円",
        FormatThousands(s.TotalDefeats()) + "体", FormatThousands(s.turns) + "ターン",
        FormatThousands(s.shopDamage) + "円",     FormatThousands(s.playerDefeats) + "体",
        FormatThousands(s.challenges) + "回",     FormatTheftRate(s.theftSuccesses, s.theftAttempts),
        FormatThousands(s.partnerDefeats) + "体", FormatThousands(s.clears) + "回",
        FormatThousands(s.sweetsEaten) + "回",    FormatThousands(s.revivals) + "回",
    };
}

void LibraryInfoPage::Draw(float alpha) {
    auto& sprites = screen_.GetSprites();
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* headingFont = screen_.GetFont(kHeadingFont);
    const Talos::FontLib::CBmpFont* figureFont = screen_.GetFont(kFigureFont);
    if (skin == nullptr || headingFont == nullptr || figureFont == nullptr) {
        return;
    }
    DrawColor white = Talos::Graphics::kWhite;
    white.a = alpha;
    sprites.SetColor(white);
    sprites.DrawTexture(*skin, {1048, 245, 1080, 277}, config_layout::kStepRecordKey);
    figureFont->DrawText("データ選択", 1084, 249, kGuideColour, UINT32_MAX, 0, 0);
    DrawWindowFrame(sprites, *skin, 265, 238, 754, 53);
    const float headingWidth = static_cast<float>(headingFont->GetTextWidth(heading_, 0));
    // Centres the heading in the frame, which starts at 265 and is 754 wide: a heading of 154
    // starts at 565. The left arrow's own width is subtracted so that it ends 4 pixels before the
    // heading.
    const float headingLeft = std::round(265 + (754 - headingWidth) / 2);
    headingFont->DrawText("←", headingLeft - 4 - static_cast<float>(headingFont->GetTextWidth("←", 0)), 251,
                          white, UINT32_MAX, 0, 0);
    headingFont->DrawText(heading_, headingLeft, 251, white, UINT32_MAX, 0, 0);
    headingFont->DrawText("→", headingLeft + headingWidth, 251, white, UINT32_MAX, 0, 0);
    const std::vector<std::string> texts = FigureTexts();
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const Figure& figure = kFigures[n];
        DrawCentredAt(*figureFont, figure.label, figure.x, figure.y, white);
        // Each box is 366 wide and the columns are 380 apart, which leaves 14 pixels between
        // neighbours.
        sprites.FillRect(kBoxColour, {figure.x - 183, figure.y + 28, figure.x + 183, figure.y + 81});
        DrawCentredAt(*headingFont, texts[n], figure.x, figure.y + 40, white);
    }
}
