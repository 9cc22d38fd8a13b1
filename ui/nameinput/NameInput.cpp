/*
 * Edits a short name on a paged character grid, holding it as fixed two-byte Shift-JIS cells in
 * which a zero lead byte means empty. Text from outside enters through Fill, which widens
 * single-byte characters, and leaves through GetText. Update handles either one cursor move or one
 * button a frame, and edits work at the text cursor through PutChar and CharAt, which clip to the
 * current maximum length. Draw only reads this state and scales all its colours by one alpha.
 */
#include "ui/nameinput/NameInput.h"

#include <algorithm>

#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/nameinput/NameInputLayout.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

// The grid pages in Shift-JIS, 15 characters a row; a full-width space is an empty cell.
constexpr const char* kGridPages[CNameInput::kPages][CNameInput::kGridRows] = {
    {"あいうえおはひふへほがぎぐげご", "かきくけこまみむめもざじずぜぞ", "さしすせそや　ゆ　よだぢづでど",
     "たちつてとらりるれろばびぶべぼ", "なにぬねのわ　を　んぱぴぷぺぽ", "ぁぃぅぇぉゃゅょっ・ー！？、。"},
    {"アイウエオハヒフヘホガギグゲゴ", "カキクケコマミムメモザジズゼゾ", "サシスセソヤ　ユ　ヨダヂヅデド",
     "タチツテトラリルレロバビブベボ", "ナニヌネノワ　ヲ　ンパピプペポ", "ァィゥェォャュョッ・ー！？、。"},
    {"ＡＢＣＤＥａｂｃｄｅ１２３４５", "ＦＧＨＩＪｆｇｈｉｊ６７８９０", "ＫＬＭＮＯｋｌｍｎｏ「」○△□",
     "ＰＱＲＳＴｐｑｒｓｔ（）＞％＠", "ＵＶＷＸＹｕｖｗｘｙ【】＆＝※", "Ｚ…\uFF5E☆♪ｚ＋￥：・ー！？、。"},
};

// The forms each kana cycles through, in order.
constexpr const char* kKanaGroups[] = {
    "ぁあ",   "ぃい",   "ぅう",   "ぇえ",   "ぉお",   "かが",   "きぎ", "くぐ",   "けげ",   "こご",
    "さざ",   "しじ",   "すず",   "せぜ",   "そぞ",   "ただ",   "ちぢ", "つづっ", "てで",   "とど",
    "はばぱ", "ひびぴ", "ふぶぷ", "へべぺ", "ほぼぽ", "ゃや",   "ゅゆ", "ょよ",   "ァア",   "ィイ",
    "ゥウ",   "ェエ",   "ォオ",   "カガ",   "キギ",   "クグ",   "ケゲ", "コゴ",   "サザ",   "シジ",
    "スズ",   "セゼ",   "ソゾ",   "タダ",   "チヂ",   "ツヅッ", "テデ", "トド",   "ハバパ", "ヒビピ",
    "フブプ", "ヘベペ", "ホボポ", "ャヤ",   "ュユ",   "ョヨ",
};

constexpr DrawColor kWhite{1, 1, 1, 1};
constexpr DrawColor kHighlightColour{0.9450981f, 1, 0.30588236f, 1};
constexpr float kCellAdvance = 52;

// The bytes go through unsigned char because a plain char may be signed, and its sign bits would
// spoil the upper half. Bytes 0x82 and 0xA0 give 0x82A0.
std::uint16_t CodeAt(const char* text, std::size_t byte) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(text[byte]) << 8) |
                                      static_cast<unsigned char>(text[byte + 1]));
}

// The gap from 0xA0 to 0xDF holds the single-byte half-width kana, which must not swallow the byte
// after them.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The two-byte form of a single-byte character, 0 for one that has none here (a space empties
// its cell, marks and half-width kana are left out).
std::uint16_t WideFormOf(unsigned char byte) {
    // Digits and letters lie in unbroken runs in both forms, so an offset is enough: '3' becomes
    // 0x8252 and 'C' becomes 0x8262.
    if (byte >= '0' && byte <= '9') {
        return static_cast<std::uint16_t>(0x824F + (byte - '0'));
    }
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<std::uint16_t>(0x8260 + (byte - 'A'));
    }
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<std::uint16_t>(0x8281 + (byte - 'a'));
    }
    return byte == ' ' ? CNameInput::kFullWidthSpace : 0;
}

void DrawSprite(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                const TaRect& source, float x, float y, const DrawColor& colour) {
    sink.SetColor(colour);
    sink.DrawTexture(skin, {x, y, x + (source.right - source.left), y + (source.bottom - source.top)},
                     source);
}

std::string CodeText(std::uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

}  // namespace

std::uint16_t CNameInput::GridChar(int page, int cell) {
    if (page < 0 || page >= kPages || cell < 0 || cell >= kGridCells) {
        return 0;
    }
    // Each table character takes two bytes, so cell 17 is row 1, column 2, read at byte 4. A
    // single-byte character in a row would shift everything after it.
    const std::uint16_t code = CodeAt(kGridPages[page][cell / kGridColumns], 2 * (cell % kGridColumns));
    return code == kFullWidthSpace ? 0 : code;
}

// The modulo closes the ring: は goes to ば, then ぱ, then は again. A character in no group comes
// back unchanged, so callers need no test of their own.
std::uint16_t CNameInput::NextKanaForm(std::uint16_t code) {
    for (const char* group : kKanaGroups) {
        const std::size_t forms = std::char_traits<char>::length(group) / 2;
        for (std::size_t i = 0; i < forms; ++i) {
            if (CodeAt(group, 2 * i) == code) {
                return CodeAt(group, 2 * ((i + 1) % forms));
            }
        }
    }
    return code;
}

// Fills up to kMaxCells rather than the current maximum length; CharAt hides what lies beyond that
// length.
void CNameInput::Fill(Cells& cells, std::string_view text) {
    cells.fill(0);
    int cell = 0;
    for (std::size_t i = 0; i < text.size() && cell < kMaxCells;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0) {
            break;
        }
        std::uint16_t code = 0;
        if (IsLeadByte(byte)) {
            if (i + 1 >= text.size() || text[i + 1] == '\0') {
                break;  // a lead byte without its second byte ends the text
            }
            code = CodeAt(text.data(), i);
            i += 2;
        } else {
            code = WideFormOf(byte);
            ++i;
            // A character without a wide form takes no cell, so "A-B" fills two neighbouring
            // cells.
            if (code == 0) {
                continue;
            }
        }
        // A space leaves its cell at zero but still uses it up: "A B" fills cells 0 and 2.
        if (code != kFullWidthSpace) {
            cells[2 * cell] = static_cast<char>(code >> 8);
            cells[2 * cell + 1] = static_cast<char>(code & 0xFF);
        }
        ++cell;
    }
}

void CNameInput::Start(std::string_view text, float alpha) {
    alpha_ = alpha;
    page_ = 0;
    gridCursor_ = 0;
    textCursor_ = 0;
    Fill(text_, text);
    screen_.SlideGuideBarOut();
    screen_.ShowGuideSet(kGuideSet);
}

void CNameInput::SetText(std::string_view text) {
    Fill(text_, text);
}

void CNameInput::SetSavedText(std::string_view text) {
    Fill(saved_, text);
}

void CNameInput::SetSuggestions(std::vector<std::string> suggestions) {
    suggestions_ = std::move(suggestions);
    nextSuggestion_ = 0;
}

// At least one cell must remain, because the cursor and DeleteChar both use maxLength_ - 1 as an
// index. Shortening to 4 with the cursor on 6 moves it to 3.
void CNameInput::SetMaxLength(int cells) {
    maxLength_ = std::clamp(cells, 1, kMaxCells);
    textCursor_ = std::min(textCursor_, maxLength_ - 1);
}

void CNameInput::PutChar(int cell, std::uint16_t code) {
    if (cell < 0 || cell >= maxLength_) {
        return;
    }
    text_[2 * cell] = static_cast<char>(code >> 8);
    text_[2 * cell + 1] = static_cast<char>(code & 0xFF);
}

std::uint16_t CNameInput::CharAt(int cell) const {
    if (cell < 0 || cell >= maxLength_ || text_[2 * cell] == 0) {
        return 0;
    }
    return CodeAt(text_.data(), 2 * cell);
}

std::string CNameInput::GetText(bool compact) const {
    std::string out;
    int pendingEmpty = 0;
    for (int cell = 0; cell < maxLength_; ++cell) {
        const std::uint16_t code = CharAt(cell);
        if (code == 0) {
            ++pendingEmpty;
            continue;
        }
        if (!compact) {
            for (; pendingEmpty > 0; --pendingEmpty) {
                out += CodeText(kFullWidthSpace);
            }
        }
        pendingEmpty = 0;
        out += CodeText(code);
    }
    return out;
}

void CNameInput::EnterGridChar() {
    const std::uint16_t code = GridChar(page_, gridCursor_);
    // The cursor can rest on an empty cell after a page change, since the page turns without
    // moving it.
    if (code == 0) {
        return;
    }
    PutChar(textCursor_, code);
    // Entering overwrites the cell. On the last one the cursor stays, so the next character
    // replaces the one just entered.
    if (textCursor_ < maxLength_ - 1) {
        ++textCursor_;
    }
}

void CNameInput::CycleSuggestion() {
    if (suggestions_.empty()) {
        return;
    }
    if (nextSuggestion_ < suggestions_.size()) {
        Fill(text_, suggestions_[nextSuggestion_]);
        ++nextSuggestion_;
        return;
    }
    // After the last suggestion comes the saved text, not what was typed before cycling. Two
    // suggestions give first, second, saved, then first again.
    text_ = saved_;
    nextSuggestion_ = 0;
}

void CNameInput::ConvertKana() {
    int cell = textCursor_;
    // After typing, the cursor usually stands one past the character meant, so an empty cell
    // refers to the one before. From cell 0 that is -1, which CharAt answers with 0.
    if (CharAt(cell) == 0) {
        --cell;
    }
    const std::uint16_t code = CharAt(cell);
    if (code != 0) {
        PutChar(cell, NextKanaForm(code));
    }
}

void CNameInput::DeleteChar() {
    // On an empty cell this acts as a backspace, on a filled one it deletes in place. With Ａ, Ｂ, Ｃ
    // and the cursor on Ｂ, the result is Ａ, Ｃ.
    if (CharAt(textCursor_) == 0 && textCursor_ > 0) {
        --textCursor_;
    }
    for (int cell = textCursor_; cell < maxLength_ - 1; ++cell) {
        text_[2 * cell] = text_[2 * cell + 2];
        text_[2 * cell + 1] = text_[2 * cell + 3];
    }
    // The shift copies the last cell but does not empty it; without this the final character would
    // appear twice.
    text_[2 * (maxLength_ - 1)] = 0;
    text_[2 * (maxLength_ - 1) + 1] = 0;
}

void CNameInput::MoveGrid(int rowStep, int columnStep) {
    // Two steps at most: the empty cells of the kana pages never stand side by side.
    for (int steps = 0; steps < 2; ++steps) {
        // The added row count keeps the sum from going negative, as % would keep the sign: column
        // 0 stepping left gives (0 - 1 + 15) % 15 = 14. Moving right from や lands on an empty cell
        // first and the second step reaches ゆ.
        const int row = (gridCursor_ / kGridColumns + rowStep + kGridRows) % kGridRows;
        const int column = (gridCursor_ % kGridColumns + columnStep + kGridColumns) % kGridColumns;
        gridCursor_ = row * kGridColumns + column;
        if (GridChar(page_, gridCursor_) != 0) {
            break;
        }
    }
    screen_.PlaySe(2);
}

bool CNameInput::HandleMoves() {
    auto& keys = screen_.GetKeys();
    if (keys.IsRepeated(0)) {
        MoveGrid(-1, 0);
    } else if (keys.IsRepeated(2)) {
        MoveGrid(1, 0);
    } else if (keys.IsRepeated(3)) {
        MoveGrid(0, -1);
    } else if (keys.IsRepeated(1)) {
        MoveGrid(0, 1);
    } else if (keys.IsRepeated(8)) {
        // Unlike the grid cursor, the text cursor stops at both ends, though the sound plays there
        // too.
        textCursor_ = std::max(textCursor_ - 1, 0);
        screen_.PlaySe(2);
    } else if (keys.IsRepeated(10)) {
        textCursor_ = std::min(textCursor_ + 1, maxLength_ - 1);
        screen_.PlaySe(2);
    } else {
        return false;
    }
    return true;
}

bool CNameInput::Update() {
    // A move uses up the frame, so a button pressed in the same frame is not looked at.
    if (HandleMoves()) {
        return true;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(5)) {
        EnterGridChar();
        // Called after the edit, so that it finds the new text in the cells.
        OnTextChanged();
        screen_.PlaySe(0);
    } else if (keys.IsPressed(4)) {
        CycleSuggestion();
        screen_.PlaySe(0);
    } else if (keys.IsPressed(12)) {
        page_ = (page_ + 1) % kPages;
        screen_.PlaySe(2);
    } else if (keys.IsPressed(7)) {
        ConvertKana();
        OnTextChanged();
        screen_.PlaySe(0);
    } else if (keys.IsPressed(6)) {
        DeleteChar();
        OnTextChanged();
        screen_.PlaySe(1);
    } else if (keys.IsPressed(13)) {
        OnFinish();
        screen_.PlaySe(0);
        // The only way to get false: the owner can take it as the end of the input.
        return false;
    }
    return true;
}

void CNameInput::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    auto& sink = screen_.GetSprites();
    // Drawn back to front: the dimmed screen first, then the window, and the rows, tabs and grid
    // over it.
    sink.FillRect({0, 0, 0, 0.5f * alpha_}, {0, 0, 1280, 720});
    DrawWindow(*skin, WithAlpha(kWhite, alpha_));
    DrawTextRow(*skin);
    DrawPageTabs(*skin);
    DrawGrid(*skin);
    sink.ResetStates();
}

void CNameInput::DrawTextRow(const Talos::Graphics::IDeviceTexture& skin) {
    auto& sink = screen_.GetSprites();
    const DrawColor white = WithAlpha(kWhite, alpha_);
    sink.SetColor(white);
    // The frame grows with the name: six cells give 52 * 6 + 30 = 342. The first cell starts 20
    // inside its left edge.
    DrawWindowFrame(sink, skin, 213, 180, 52 * maxLength_ + 30, 72);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    for (int i = 0; i < maxLength_; ++i) {
        const float left = 233 + kCellAdvance * static_cast<float>(i);
        if (i == textCursor_) {
            // The highlight goes down before the cell and one pixel up and left of it, so the cell
            // and its character stay on top.
            DrawSprite(sink, skin, name_input_layout::kHighlight, left - 1, 194,
                       WithAlpha(kHighlightColour, alpha_));
        }
        DrawSprite(sink, skin, name_input_layout::kCell, left, 195, white);
        if (const std::uint16_t code = CharAt(i); code != 0 && font != nullptr) {
            font->DrawText(CodeText(code), left + 7, 195, white, 2, 0, 0);
        }
    }
}

void CNameInput::DrawPageTabs(const Talos::Graphics::IDeviceTexture& skin) {
    auto& sink = screen_.GetSprites();
    const DrawColor white = WithAlpha(kWhite, alpha_);
    sink.SetColor(white);
    DrawWindowFrame(sink, skin, 45, 310, 202, 170);
    // The bar moves by the same 52 as the cells: page 1 puts it from 375 to 419, around the label
    // at 376.
    const float top = 323 + kCellAdvance * static_cast<float>(page_);
    sink.FillRect(WithAlpha(kHighlightColour, 0.5f * alpha_), {57, top, 234, top + 44});
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
        font->DrawText("ひらがな", 82, 324, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
        font->DrawText("カタカナ", 82, 376, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
        font->DrawText("英数", 67, 427, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
        font->DrawText("/", 138, 427, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
        font->DrawText("記号", 163, 427, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
}

void CNameInput::DrawGrid(const Talos::Graphics::IDeviceTexture& skin) {
    auto& sink = screen_.GetSprites();
    const DrawColor white = WithAlpha(kWhite, alpha_);
    sink.SetColor(white);
    DrawWindowFrame(sink, skin, 322, 310, 900, 322);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    for (int k = 0; k < kGridCells; ++k) {
        const std::uint16_t code = GridChar(page_, k);
        if (code == 0) {
            continue;
        }
        const int column = k % kGridColumns;
        // Every five columns a gap one cell wide sets the blocks apart: column 7 starts at 337 +
        // 364 + 52 = 753. The gap is only drawn; MoveGrid knows nothing of it.
        const float gap = column < 5 ? 0 : column < 10 ? 52 : 104;
        const float left = 337 + kCellAdvance * static_cast<float>(column) + gap;
        const float top = 324 + kCellAdvance * static_cast<float>(k / kGridColumns);
        if (k == gridCursor_) {
            DrawSprite(sink, skin, name_input_layout::kHighlight, left - 1, top - 1,
                       WithAlpha(kHighlightColour, alpha_));
        }
        DrawSprite(sink, skin, name_input_layout::kCell, left, top, white);
        if (font != nullptr) {
            font->DrawText(CodeText(code), left + 7, top, white, 2, 0, 0);
        }
    }
}
