/*
 * Stores laid-out text in a ring of reusable records. AddText and AddSpeech take a record, let
 * RichTextLayout fill it from the current offset, and repeat from the offset it returns until the
 * text is used up. The readers address records by age, counting back from head_, the newest. Init
 * has to run before text is added, and the owner's set-up belongs between the two, as Init first
 * releases everything and restores the defaults.
 */
#include "text/RichTextBuffer.h"

#include <algorithm>
#include <cmath>

#include "talos/FontLib/CharKey.h"
#include "text/RichTextLayout.h"

using Talos::FontLib::CBmpFont;

namespace {

constexpr std::uint8_t kInitialFontCount = 3;
constexpr std::uint8_t kDefaultLineStep = 50;
constexpr std::uint16_t kDefaultCharsPerLine = 32;
constexpr std::uint8_t kDefaultMaxRows = 2;
constexpr std::size_t kBlockChunk = 16;
constexpr float kVoiceIconGap = 5;

// The distance to the next record: the top of the last row of text plus the row step. Rubies sit
// above their row and icons are moved within it, so the last block of text gives the row.
std::int8_t RecordHeight(const RichTextLine& line, int rowStep) {
    // Later text blocks replace earlier ones: a last block at y 50 with a row step of 50 gives
    // 100. A record without text blocks gets the row step alone.
    float y = 0;
    for (const TextBlock& block : line) {
        if (!block.IsRuby() && !block.IsIcon()) {
            y = block.y;
        }
    }
    return static_cast<std::int8_t>(static_cast<int>(y) + rowStep);
}

}  // namespace

TextBlock& RichTextLine::AppendBlock() {
    // Storage grows only when no spare block is left. Growing may move the vector, so references
    // to earlier blocks must not be kept across this call.
    if (blockCount == blocks.size()) {
        blocks.emplace_back();
    }
    TextBlock& block = blocks[blockCount++];
    block.font = nullptr;
    block.text.clear();
    block.x = 0;
    block.y = 0;
    block.color = Talos::Graphics::kWhite;
    block.pitch = 0;
    block.flags = 0;
    return block;
}

void RichTextLine::RemoveBlock(std::size_t index) {
    const auto first = blocks.begin() + static_cast<std::ptrdiff_t>(index);
    // Rotating instead of erasing keeps the removed block's string storage as a spare: removing
    // index 0 of A B C gives B C A with two in use. The index must be below blockCount.
    std::rotate(first, first + 1, blocks.begin() + blockCount);
    --blockCount;
}

bool RichTextBuffer::Init(const CBmpFont* fontArray) {
    Release();
    if (fontArray == nullptr) {
        return false;
    }
    fonts = fontArray;
    defaultFont = fontArray;
    rubyFont = fontArray;
    // The count is fixed, not measured, so the array must hold at least three fonts and outlive
    // the buffer's use of it.
    fontCount = kInitialFontCount;
    lines_.resize(kCapacity);
    for (RichTextLine& line : lines_) {
        line.blocks.reserve(kBlockChunk);
    }
    return true;
}

void RichTextBuffer::Release() {
    lines_.clear();
    lines_.shrink_to_fit();
    head_ = 0;
    count_ = 0;
    fonts = nullptr;
    defaultFont = nullptr;
    rubyFont = nullptr;
    fontCount = 0;
    lineStep = kDefaultLineStep;
    charsPerLine = kDefaultCharsPerLine;
    pitch = 0;
    maxRows = kDefaultMaxRows;
    flags = 0;
    spriteDrawer = nullptr;
    iconTexture = nullptr;
    iconRects.clear();
}

void RichTextBuffer::Clear() {
    for (RichTextLine& line : lines_) {
        // Covers the spare blocks too, not just those in use. The records themselves stay, so the
        // buffer still counts as set up.
        for (TextBlock& block : line.blocks) {
            block.text.clear();
        }
        line.blockCount = 0;
    }
    head_ = 0;
    count_ = 0;
}

int RichTextBuffer::GetWidthLimit() const {
    const int advance = defaultFont != nullptr ? defaultFont->GetMaxAdvance() : 0;
    // With 20 characters, a pitch of 3 and a largest advance of 24 the limit is 20 x 27 = 540.
    return charsPerLine * (pitch + advance);
}

RichTextLine& RichTextBuffer::TakeRecord(int speakerId) {
    if (count_ < kCapacity) {
        // Until the ring is full, head_ is count_ - 1, so the records in use start at index 0.
        // Once full, count_ stays at 255 and head_ steps on from 254 to 0, overwriting the oldest.
        head_ = count_++;
    } else {
        head_ = static_cast<std::uint16_t>((head_ + 1) % kCapacity);
    }
    RichTextLine& line = lines_[head_];
    line.blockCount = 0;
    line.revealLength = 0;
    line.speakerId = static_cast<std::int16_t>(speakerId);
    line.nameWidth = 0;
    line.height = 0;
    line.rows = 0;
    return line;
}

int RichTextBuffer::AddText(std::string_view text, bool mark) {
    text = Talos::FontLib::UpToNul(text);
    if (!IsSetUp() || text.empty()) {
        return 0;
    }
    CarriedLayout carried{DefaultAlignmentOf(flags), lineStep, 0, std::nullopt};
    int added = 0;
    // Each pass fills one record and resumes at the offset Run returns, so Run must advance for
    // the loop to end.
    for (std::size_t at = 0; at < text.size(); ++added) {
        RichTextLine& line = TakeRecord(-1);
        at = RichTextLayout(*this, line, text, 0, 0, carried, BracketKind::None).Run(at);
        line.height = RecordHeight(line, carried.rowStep);
        if (mark) {
            line.rows |= RichTextLine::kMarked;
        }
    }
    return added;
}

int RichTextBuffer::AddSpeech(std::string_view text, std::optional<std::string_view> name, int voiceId) {
    text = Talos::FontLib::UpToNul(text);
    if (!IsSetUp() || text.empty()) {
        return 0;
    }
    // The two bits can hold 3, which is treated as 2, no brackets.
    const auto brackets = static_cast<BracketKind>(std::min(flags & kBracketMask, 2));
    CarriedLayout carried{DefaultAlignmentOf(flags), lineStep, 0, std::nullopt};
    int added = 0;
    for (std::size_t at = 0; at < text.size(); ++added) {
        RichTextLine& line = TakeRecord(voiceId < 0 ? -1 : voiceId);
        if (name) {
            // The name has its own layout state, so it starts at the left whatever the body's
            // alignment and leaves the body's state alone.
            CarriedLayout nameLayout{TextAlignment::Left, lineStep, 0, std::nullopt};
            RichTextLayout(*this, line, Talos::FontLib::UpToNul(*name), 0, 0, nameLayout, BracketKind::None)
                .Run(0);
            int nameWidth = 0;
            for (TextBlock* block = line.blocks.data(); block != line.blocks.data() + line.blockCount;
                 ++block) {
                block->flags &= static_cast<std::uint16_t>(~TextBlock::kBodyText);
                const float width =
                    block->font != nullptr ? block->font->GetTextWidth(block->text, block->pitch) : 0;
                // Keeps the right edge that reaches furthest: a block at x 40.6 with width 60 ends
                // at 41 + 60 = 101.
                nameWidth = std::max(nameWidth, static_cast<int>(width + std::lround(block->x)));
            }
            line.nameWidth = static_cast<std::uint16_t>(std::clamp(nameWidth, 0, UINT16_MAX));
            line.rows |= RichTextLine::kMarked;
        }
        if (voiceId >= 0 && !iconRects.empty()) {
            // AppendBlock leaves pitch at 0, which for an icon is its index and so matches the
            // first rectangle measured here. The y value puts the icon's bottom edge at the font's
            // line height: 30 with a 36 pixel icon gives -6.
            TextBlock& icon = line.AppendBlock();
            const Talos::Graphics::TaRect& rect = iconRects.front();
            icon.flags = TextBlock::kIcon;
            icon.x = line.nameWidth + kVoiceIconGap;
            icon.y = static_cast<float>(defaultFont != nullptr ? defaultFont->GetLineHeight() : 0) -
                     (rect.bottom - rect.top);
        }
        at = RichTextLayout(*this, line, text, 0, 0, carried, brackets).Run(at);
        line.height = RecordHeight(line, carried.rowStep);
    }
    return added;
}

const RichTextLine* RichTextBuffer::GetLine(int age) const {
    if (age < 0 || count_ == 0) {
        return nullptr;
    }
    age = std::min<int>(age, count_ - 1);
    int index = head_ - age;
    // Going below 0 happens only in a full ring, where count_ equals the capacity: head 2 and age
    // 5 give -3 + 255 = 252.
    if (index < 0) {
        index += count_;
    }
    return &lines_[static_cast<std::size_t>(index)];
}

std::uint32_t RichTextBuffer::GetTotalRows() const {
    std::uint32_t rows = 0;
    for (int age = 0; age < count_; ++age) {
        rows += static_cast<std::uint32_t>(GetLine(age)->RowCount());
    }
    return rows;
}

RichTextBuffer::RowPosition RichTextBuffer::FindRow(std::uint32_t n) const {
    if (count_ == 0) {
        return {};
    }
    std::int64_t left = n;
    for (int age = 0; age < count_; ++age) {
        const int rows = GetLine(age)->RowCount();
        // With 2 rows in the newest record and 3 in the next, n = 3 leaves 1 after the first and
        // returns age 1 with 2 rows to skip. At n = 2 the newest record still fits whole, giving
        // age 0 and 0.
        if (left <= rows) {
            return {age, static_cast<int>(rows - left)};
        }
        left -= rows;
    }
    return {count_ - 1, 0};
}

std::uint32_t RichTextBuffer::GetRevealLength(int age) const {
    const RichTextLine* line = GetLine(age);
    return line != nullptr ? line->revealLength : 0;
}
