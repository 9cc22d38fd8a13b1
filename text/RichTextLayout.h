#pragma once
// The layout of one record of a rich-text buffer: reads the text from a position, breaks it into
// rows of the buffer's width under the line-breaking rules, applies its tags and stores the
// blocks, until the text ends or the record has its rows. The state that runs on from record to
// record of one message is carried outside.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "talos/FontLib/CharKey.h"
#include "text/RichTextBuffer.h"
#include "text/RichTextMarkup.h"

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// The default alignment that bits 4-5 of a buffer's flags hold (an unknown value is left).
TextAlignment DefaultAlignmentOf(std::uint8_t flags);

// The style a block has and the next record of a message takes on.
struct BlockStyle {
    const Talos::FontLib::CBmpFont* font = nullptr;
    Talos::Graphics::DrawColor color;
    std::int16_t pitch = 0;
};

// What runs on from record to record of one message.
struct CarriedLayout {
    TextAlignment alignment = TextAlignment::Left;
    int rowStep = 0;
    int indent = 0;
    std::optional<BlockStyle> style;
};

// The kinds of brackets around a speech's text.
enum class BracketKind { Corner = 0, Round = 1, None = 2 };

class RichTextLayout {
public:
    RichTextLayout(const RichTextBuffer& buffer, RichTextLine& line, std::string_view text, float originX,
                   float originY, CarriedLayout& carried, BracketKind brackets);

    // Lays out the record from `at`; returns where the next record starts.
    std::size_t Run(std::size_t at);

private:
    TextBlock& Current() { return line_.blocks[current_]; }
    // Starts a new block that follows the current one in its style, unless the current one is
    // still empty, which then takes the change itself.
    void StartBlock();
    void ApplyStyle(const BlockStyle& style);
    BlockStyle StyleOf(const TextBlock& block) const;
    float TextWidth(const TextBlock& block) const;
    // The current block's width, summed as its characters are placed.
    float CurrentWidth() const;
    // Makes the block just appended the current one, with nothing measured in it yet.
    void TakeAppendedBlock();

    bool BreaksBefore(const Talos::FontLib::SjisChar& c) const;
    void Place(std::string_view bytes, std::uint32_t key);
    // Ends the row; true when the record has all its rows.
    bool EndRow();
    int AlignShift() const;
    void ShiftAlignedRun();
    void CenterRuby(bool adjustReveal);

    void ApplyTag(const MarkupTag& tag);
    void ApplyFont(std::string_view value);
    void OpenRuby(std::string_view value);
    void OpenAlignment(std::string_view name, std::string_view value);
    void CloseAlignment();
    void PlaceIcon(std::string_view value);

    void Finish();
    void CloseBrackets();

    const RichTextBuffer& buffer_;
    RichTextLine& line_;
    std::string_view text_;
    const float originX_;
    const float originY_;
    CarriedLayout& carried_;
    const BracketKind brackets_;
    const TextAlignment defaultAlignment_;
    const bool unlimited_;
    const int widthLimit_;
    float textStart_ = 0;
    int x_ = 0;  // pixels from the text start
    int row_ = 0;
    bool rowHasContent_ = false;
    std::size_t firstBlock_ = 0;  // the first block this layout made
    std::size_t current_ = 0;
    // The advances placed in the current block (the buffer's texts hold no NUL byte).
    std::int64_t currentAdvance_ = 0;
    std::optional<std::size_t> alignedRun_;  // the first block of the run to align
    std::optional<std::size_t> ruby_;        // the open ruby block
};
