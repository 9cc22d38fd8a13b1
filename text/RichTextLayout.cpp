/*
 * Turns marked-up Shift-JIS text into positioned blocks of a line. Run opens a block with the
 * opening bracket, puts the carried style, alignment and indent back in force, then takes the text
 * piece by piece: a tag goes to ApplyTag, a character through BreaksBefore, EndRow if the row is
 * over, and Place. x_ measures the row for breaking and alignment, current_ names the block being
 * filled, and alignedRun_ and ruby_ mark blocks whose final place is still open. Finish settles
 * those, closes the brackets and hands the style on through carried_.
 */
#include "text/RichTextLayout.h"

#include <algorithm>

#include "talos/FontLib/CharKey.h"

using Talos::FontLib::CBmpFont;
using Talos::FontLib::kLineBreakKey;
using Talos::FontLib::ReadSjisChar;
using Talos::FontLib::SjisChar;
using Talos::Graphics::DrawColor;
using Talos::Graphics::kWhite;

namespace {

// The brackets of a speech in Shift-JIS: 「 」 and （ ）.
constexpr std::string_view kOpening[] = {"\x81\x75", "\x81\x69", ""};
constexpr std::string_view kClosing[] = {"\x81\x76", "\x81\x6A", ""};

// A ruby sits this far above the top of its base text.
constexpr float kRubyRise = 12;

// The largest row step, either way, that a layout holds: far beyond any screen, and small enough
// that the rows of a record (at most 255) and the record's height stay well inside an int.
constexpr std::int64_t kRowStepLimit = 0x7FFF;

// The row step of a linespace tag's number: the buffer's own step plus the number, held to what
// a layout holds.
int RowStepOf(std::uint8_t lineStep, std::int32_t number) {
    // The sum is made in 64 bits, since a tag's number can be as large as INT32_MAX. A lineStep of
    // 30 and a number of -10 give 20.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{lineStep} + number, -kRowStepLimit, kRowStepLimit));
}

int LineHeightOf(const CBmpFont* font) {
    return font != nullptr ? font->GetLineHeight() : 0;
}

bool IsWhite(const DrawColor& color) {
    return color.r == kWhite.r && color.g == kWhite.g && color.b == kWhite.b && color.a == kWhite.a;
}

// The flags with the reveal index replaced; an index past the field's range stays at its
// largest value rather than running into the row bits.
std::uint16_t WithReveal(std::uint16_t flags, std::int64_t reveal) {
    const auto index =
        static_cast<std::uint16_t>(std::clamp<std::int64_t>(reveal, 0, TextBlock::kRevealMask));
    return static_cast<std::uint16_t>((flags & ~TextBlock::kRevealMask) | index);
}

std::uint16_t WithRow(std::uint16_t flags, int row) {
    const int bits = (row << TextBlock::kRowShift) & TextBlock::kRowMask;
    return static_cast<std::uint16_t>((flags & ~TextBlock::kRowMask) | bits);
}

std::int16_t ToInt16(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

TextAlignment DefaultAlignmentOf(std::uint8_t flags) {
    const int bits = (flags & RichTextBuffer::kAlignMask) >> RichTextBuffer::kAlignShift;
    return bits == 1 ? TextAlignment::Center : bits == 2 ? TextAlignment::Right : TextAlignment::Left;
}

RichTextLayout::RichTextLayout(const RichTextBuffer& buffer, RichTextLine& line, std::string_view text,
                               float originX, float originY, CarriedLayout& carried, BracketKind brackets)
    : buffer_(buffer),
      line_(line),
      text_(text),
      originX_(originX),
      originY_(originY),
      carried_(carried),
      brackets_(brackets),
      defaultAlignment_(DefaultAlignmentOf(buffer.flags)),
      unlimited_((buffer.flags & RichTextBuffer::kUnlimitedWidth) != 0),
      widthLimit_(buffer.GetWidthLimit()) {}

std::size_t RichTextLayout::Run(std::size_t at) {
    // The line may already hold blocks; Finish adds up the text from this one on, so theirs is
    // left out of the sum.
    firstBlock_ = line_.blockCount;
    TextBlock& first = line_.AppendBlock();
    TakeAppendedBlock();
    const std::string_view opening = kOpening[static_cast<int>(brackets_)];
    first.font = buffer_.defaultFont;
    first.pitch = buffer_.pitch;
    first.flags = TextBlock::kBodyText;
    first.x = originX_;
    first.y = originY_;
    first.text = opening;
    currentAdvance_ = first.font != nullptr ? first.font->GetTextWidth(first.text, first.pitch) : 0;
    // Later rows start here, behind the opening bracket, and x_ counts from here, so the bracket
    // takes nothing from the width limit. With originX_ 0 and a bracket 24 wide, the second row
    // starts at 24 plus the indent.
    textStart_ = originX_ + CurrentWidth();

    if (carried_.style) {
        StartBlock();
        ApplyStyle(*carried_.style);
        // The shift rounds down where ApplyFont's division truncates: with a default height of 12
        // and a carried one of 24, -11 gives -6 here and -5 there.
        Current().y += (LineHeightOf(buffer_.defaultFont) - LineHeightOf(carried_.style->font) + 1) >> 1;
    }
    if (carried_.alignment != TextAlignment::Left) {
        StartBlock();
        alignedRun_ = current_;
    }
    if (carried_.indent > 0) {
        StartBlock();
        Current().x = textStart_ + carried_.indent;
    }

    while (at < text_.size()) {
        const bool escaped = text_[at] == '<' && IsEscapedLessThan(text_, at);
        if (text_[at] == '<' && !escaped) {
            // Text that ReadMarkupTag refuses falls through, and its '<' is laid out as a
            // character.
            if (const std::optional<MarkupTag> tag = ReadMarkupTag(text_, at)) {
                ApplyTag(*tag);
                at = tag->end;
                continue;
            }
        }
        const SjisChar c = ReadSjisChar(text_, at);
        // On a full record the loop stops with the character unread, so the next record starts
        // with it; a line break is consumed first and does not come up again there. If a new row
        // was begun, the character falls through to Place.
        if (BreaksBefore(c)) {
            const bool full = EndRow();
            if (c.key == kLineBreakKey) {
                ++at;  // a line break that ends a row is not stored
                if (!full) {
                    continue;
                }
            }
            if (full) {
                break;
            }
        }
        Place(text_.substr(at, c.length), c.key);
        at += escaped ? 2 : c.length;
    }
    Finish();
    return at;
}

void RichTextLayout::StartBlock() {
    const TextBlock& current = Current();
    if (current.text.empty() && !current.IsIcon()) {
        return;
    }
    const BlockStyle style = StyleOf(current);
    const float x = current.x + CurrentWidth();
    const float y = current.y;
    const auto flags = static_cast<std::uint16_t>(current.flags & ~(TextBlock::kIcon | TextBlock::kRuby));
    // The reveal index goes on by the bytes stored: index 10 with 6 bytes gives 16. All that is
    // needed from the old block is copied before AppendBlock, and nothing reads it through the
    // reference afterwards.
    const std::int64_t reveal = current.RevealIndex() + static_cast<std::int64_t>(current.text.size());
    TextBlock& next = line_.AppendBlock();
    TakeAppendedBlock();
    ApplyStyle(style);
    next.x = x;
    next.y = y;
    next.flags = WithReveal(flags, reveal);
}

void RichTextLayout::ApplyStyle(const BlockStyle& style) {
    TextBlock& block = Current();
    block.font = style.font;
    block.color = style.color;
    block.pitch = style.pitch;
}

BlockStyle RichTextLayout::StyleOf(const TextBlock& block) const {
    return {block.font, block.color, block.pitch};
}

float RichTextLayout::TextWidth(const TextBlock& block) const {
    return block.font != nullptr ? static_cast<float>(block.font->GetTextWidth(block.text, block.pitch))
                                 : 0.0f;
}

float RichTextLayout::CurrentWidth() const {
    // Clamped as the font clamps a measured text's width.
    return static_cast<float>(
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(currentAdvance_, 0, UINT32_MAX)));
}

void RichTextLayout::TakeAppendedBlock() {
    current_ = line_.blockCount - 1u;
    currentAdvance_ = 0;
}

// The test looks at where the character would start, so one that starts just inside the limit may
// run over it. With a limit of 400 and a largest advance of 24, an ordinary character breaks from
// x 400 on, a closing mark hangs over the edge instead, and an opening bracket breaks from 376 on,
// to keep it from ending the row.
bool RichTextLayout::BreaksBefore(const SjisChar& c) const {
    if (c.key == kLineBreakKey) {
        return true;
    }
    // A row that holds nothing yet takes its first character whatever the width, so that every
    // row, and every record, moves the text on.
    if (unlimited_ || !rowHasContent_) {
        return false;
    }
    if (x_ >= widthLimit_ && !IsNoLineStart(c.key)) {
        return true;
    }
    const CBmpFont* font = line_.blocks[current_].font;
    const int largestAdvance = font != nullptr ? font->GetMaxAdvance() : 0;
    return x_ >= widthLimit_ - largestAdvance && IsNoLineEnd(c.key);
}

void RichTextLayout::Place(std::string_view bytes, std::uint32_t key) {
    TextBlock& block = Current();
    block.text.append(bytes);
    const std::uint32_t width = block.font != nullptr ? block.font->GetCharWidth(key) : 0;
    x_ += block.pitch + static_cast<int>(width);
    currentAdvance_ += static_cast<std::int64_t>(width) + (block.font != nullptr ? block.pitch : 0);
    rowHasContent_ = true;
}

bool RichTextLayout::EndRow() {
    // This comes first because the shift is worked out from x_, which the next line resets.
    ShiftAlignedRun();
    x_ = carried_.indent;
    rowHasContent_ = false;
    // With maxRows 4 the record is full when row 3 ends; row_ then stays at 3, from which Finish
    // works out the row count.
    if (row_ + 1 >= buffer_.maxRows) {
        return true;
    }
    ++row_;
    StartBlock();
    TextBlock& block = Current();
    block.x = textStart_ + carried_.indent;
    // Measured from the record's top with the step now in force: row 2 is at 60 with a step of 30,
    // and a row 3 begun after a change to 40 is at 120. This also drops the shift that a font
    // change gave y.
    block.y = originY_ + static_cast<float>(carried_.rowStep * row_);
    block.flags = WithRow(block.flags, row_);
    if (carried_.alignment != TextAlignment::Left) {
        alignedRun_ = current_;
    }
    // A ruby still open moves along to the new row, to be centred over the part of its base that
    // stands there.
    if (ruby_) {
        TextBlock& ruby = line_.blocks[*ruby_];
        ruby.x = static_cast<float>(x_) + textStart_;
        ruby.y = block.y - kRubyRise;
    }
    return false;
}

// A row 300 wide under a limit of 400 moves by 100 for right and 50 for centre. A row with a
// hanging mark can be wider than the limit, and the shift is then negative. Unlimited width has no
// edge to align to.
int RichTextLayout::AlignShift() const {
    if (unlimited_) {
        return 0;
    }
    switch (carried_.alignment) {
        case TextAlignment::Right:
            return widthLimit_ - x_;
        case TextAlignment::Center:
            return (widthLimit_ - x_) / 2;
        default:
            return 0;
    }
}

void RichTextLayout::ShiftAlignedRun() {
    if (!alignedRun_) {
        return;
    }
    const int shift = AlignShift();
    for (std::size_t i = *alignedRun_; i < line_.blockCount; ++i) {
        line_.blocks[i].x += static_cast<float>(shift);
    }
    alignedRun_.reset();
}

void RichTextLayout::CenterRuby(bool adjustReveal) {
    TextBlock& ruby = line_.blocks[*ruby_];
    const int rubyWidth = static_cast<int>(TextWidth(ruby));
    // ruby.x already includes textStart_ once, while x_ counts from it, so it is added once more
    // before halving. With textStart_ 24, a base from 100 to 148 and a ruby 30 wide, (124 + 24 +
    // 148 - 30) / 2 is 133, which is 24 plus 109.
    ruby.x = static_cast<float>((static_cast<int>(ruby.x + textStart_) + x_ - rubyWidth) / 2);
    if (adjustReveal) {
        const TextBlock& base = Current();
        const std::int64_t baseEnd = base.RevealIndex() + static_cast<std::int64_t>(base.text.size());
        const std::int64_t reveal = ruby.RevealIndex();
        // Moves the index from the start of the base to its middle: from 11 with a base ending at
        // 18, 11 + 4 is 15.
        ruby.flags = WithReveal(ruby.flags, reveal + (baseEnd - reveal + 1) / 2);
    }
    ruby_.reset();
}

// The closing tags of colour, font and pitch go back to white or the buffer's defaults, not to the
// value before the opening tag, so these do not nest. A name not listed has no effect.
void RichTextLayout::ApplyTag(const MarkupTag& tag) {
    const std::string_view name = tag.name;
    if (name == "color" || name == "/color") {
        StartBlock();
        Current().color = name == "color" ? MarkupColor(tag.value) : kWhite;
    } else if (name == "font") {
        ApplyFont(tag.value);
    } else if (name == "/font") {
        StartBlock();
        Current().font = buffer_.defaultFont;
        Current().y = originY_ + static_cast<float>(carried_.rowStep * row_);
    } else if (name == "ruby") {
        OpenRuby(tag.value);
    } else if (name == "/ruby") {
        if (ruby_) {
            CenterRuby(true);
        }
    } else if (name == "align" || name == "left" || name == "center" || name == "right") {
        OpenAlignment(name, tag.value);
    } else if (name == "/align" || name == "/left" || name == "/center" || name == "/right") {
        CloseAlignment();
    } else if (name == "linespace" || name == "/linespace") {
        // Moves nothing already laid out; the step is read when EndRow or a closing font tag next
        // sets a y.
        carried_.rowStep = RowStepOf(buffer_.lineStep, name == "linespace" ? MarkupNumber(tag.value) : 0);
    } else if (name == "pitch" || name == "/pitch") {
        StartBlock();
        Current().pitch = name == "pitch" ? ToInt16(MarkupNumber(tag.value)) : buffer_.pitch;
    } else if (name == "indent" || name == "/indent") {
        StartBlock();
        // The indent is where the tag stands, measured from the text start. Rows begun after it
        // start there, in later records too, until the closing tag.
        carried_.indent = name == "indent" ? static_cast<int>(Current().x - textStart_) : 0;
    } else if (name == "icon") {
        PlaceIcon(tag.value);
    }
}

void RichTextLayout::ApplyFont(std::string_view value) {
    StartBlock();
    const std::int32_t n = MarkupNumber(value);
    if (buffer_.fonts == nullptr || n < 0 || n >= buffer_.fontCount) {
        return;
    }
    TextBlock& block = Current();
    const CBmpFont* font = &buffer_.fonts[n];
    // Halved truncating toward zero: from height 12 to 24 the block moves by -5.
    block.y += (LineHeightOf(block.font) - LineHeightOf(font) + 1) / 2;
    block.font = font;
}

void RichTextLayout::OpenRuby(std::string_view value) {
    const TextBlock& base = Current();
    const std::uint16_t flags = base.flags;
    const std::int64_t reveal = base.RevealIndex() + static_cast<std::int64_t>(base.text.size()) + 1;
    const float y = base.y - kRubyRise;
    // The ruby is appended without becoming current: the base text goes on into the block that was
    // current, and ruby_ remembers where the ruby is.
    TextBlock& ruby = line_.AppendBlock();
    ruby.font = buffer_.rubyFont;
    ruby.pitch = buffer_.pitch;
    ruby.text = value;
    ruby.x = static_cast<float>(x_) + textStart_;
    ruby.y = y;
    ruby.flags = WithReveal(flags, reveal) | TextBlock::kRuby;
    ruby_ = line_.blockCount - 1u;
}

void RichTextLayout::OpenAlignment(std::string_view name, std::string_view value) {
    StartBlock();
    alignedRun_ = current_;
    if (value == "left" || name == "left") {
        carried_.alignment = TextAlignment::Left;
    } else if (value == "center" || name == "center") {
        carried_.alignment = TextAlignment::Center;
    } else if (value == "right" || name == "right") {
        carried_.alignment = TextAlignment::Right;
    } else {
        carried_.alignment = defaultAlignment_;
    }
}

void RichTextLayout::CloseAlignment() {
    if (alignedRun_ && carried_.alignment != TextAlignment::Left) {
        const int shift = AlignShift();
        // StartBlock comes before the loop so that the block for the following text is shifted
        // too, and x_ moves with it: a right-aligned row of 100 under a limit of 400 shifts by
        // 300, and the text after it starts at 400.
        StartBlock();
        x_ += shift;
        for (std::size_t i = *alignedRun_; i < line_.blockCount; ++i) {
            line_.blocks[i].x += static_cast<float>(shift);
        }
    }
    carried_.alignment = defaultAlignment_;
    alignedRun_.reset();
    // Under a default other than left, the text after the tag is aligned as well and needs a run
    // of its own.
    if (defaultAlignment_ != TextAlignment::Left) {
        alignedRun_ = current_;
    }
}

// No row break is tried before an icon. Its number goes into pitch and its font is cleared, so the
// text style is saved first and given to a fresh block behind it. An index outside the rectangles
// still makes an icon block, of no size.
void RichTextLayout::PlaceIcon(std::string_view value) {
    if (buffer_.iconRects.empty()) {
        return;
    }
    StartBlock();
    const std::int32_t index = MarkupNumber(value);
    float width = 0;
    float height = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < buffer_.iconRects.size()) {
        const Talos::Graphics::TaRect& rect = buffer_.iconRects[static_cast<std::size_t>(index)];
        width = rect.right - rect.left;
        height = rect.bottom - rect.top;
    }
    const std::size_t iconIndex = current_;
    TextBlock& icon = Current();
    const BlockStyle style = StyleOf(icon);
    icon.font = nullptr;
    icon.pitch = ToInt16(index);
    icon.flags |= TextBlock::kIcon;
    const float x = icon.x;
    const float y = icon.y;
    const auto flags = static_cast<std::uint16_t>(icon.flags & ~TextBlock::kIcon);

    line_.AppendBlock();
    TakeAppendedBlock();
    ApplyStyle(style);
    Current().x = x + width;
    Current().y = y;
    Current().flags = flags;
    // Centres the icon on the text's line height: 24 against an icon 32 high moves it by -4. The
    // block behind it keeps the unshifted y.
    line_.blocks[iconIndex].y += (static_cast<float>(LineHeightOf(style.font)) - height) / 2;
    x_ += static_cast<int>(width);
    rowHasContent_ = true;
}

void RichTextLayout::Finish() {
    ShiftAlignedRun();
    if (ruby_) {
        CenterRuby(false);
    }
    // Taken before CloseBrackets, which may add a block in the default font that the next record
    // must not inherit.
    const BlockStyle style = StyleOf(Current());
    CloseBrackets();
    // Counted after the brackets are closed, since their bytes are part of the reveal.
    std::int64_t length = line_.revealLength;
    for (std::size_t i = firstBlock_; i < line_.blockCount; ++i) {
        const TextBlock& block = line_.blocks[i];
        length += block.IsRuby() ? 0 : static_cast<std::int64_t>(block.text.size());
    }
    line_.revealLength = static_cast<std::uint16_t>(std::min<std::int64_t>(length, UINT16_MAX));
    carried_.style = style;
    const int rows = std::min(line_.RowCount() + row_ + 1, static_cast<int>(RichTextLine::kRowCountMask));
    line_.rows = static_cast<std::uint8_t>((line_.rows & RichTextLine::kMarked) | rows);
}

void RichTextLayout::CloseBrackets() {
    const std::string_view closing = kClosing[static_cast<int>(brackets_)];
    TextBlock& current = Current();
    // A plain block with text takes the bracket directly. A plain but empty one is removed, and
    // the bracket goes to the last block that is neither icon nor ruby. Any other end gets a new
    // block in the default font behind it, unless there are no brackets.
    const bool plain = current.font == buffer_.defaultFont && IsWhite(current.color) && current.pitch == 0;
    if (plain && !current.text.empty()) {
        current.text.append(closing);
        return;
    }
    if (plain) {
        line_.RemoveBlock(current_);
        for (std::size_t i = line_.blockCount; i-- > 0;) {
            TextBlock& block = line_.blocks[i];
            if (!block.IsIcon() && !block.IsRuby()) {
                block.text.append(closing);
                return;
            }
        }
        return;
    }
    if (brackets_ == BracketKind::None) {
        return;
    }
    const float x = current.x + CurrentWidth();
    const float y = current.y;
    const std::uint16_t flags =
        WithReveal(current.flags | TextBlock::kBodyText,
                   current.RevealIndex() + static_cast<std::int64_t>(current.text.size()));
    TextBlock& block = line_.AppendBlock();
    block.font = buffer_.defaultFont;
    block.pitch = buffer_.pitch;
    block.text = closing;
    block.x = x;
    block.y = y;
    block.flags = flags;
}
