#pragma once
// A ring of 255 laid-out records of running text: the message log, its backlog and the speech of
// story scenes. Adding a message reads its mark-up (see RichTextMarkup.h), breaks it into rows of
// a fixed width under the Japanese line-breaking rules and stores it as runs of one style (text
// blocks) whose positions relative to the record's origin are already known; drawing only walks
// the blocks. Texts are Shift-JIS. Records are addressed by age: 0 is the newest.
//
// Game thread only; no locks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureMaker.h"

// A run of text in one style, or an icon.
struct TextBlock {
    static constexpr std::uint16_t kIcon = 0x8000;
    static constexpr std::uint16_t kRuby = 0x4000;      // reading aid drawn above its base text
    static constexpr std::uint16_t kBodyText = 0x2000;  // blocks of a speaker's name lack it
    static constexpr int kRowShift = 11;
    static constexpr std::uint16_t kRowMask = 0x1800;
    static constexpr std::uint16_t kRevealMask = 0x07FF;

    const Talos::FontLib::CBmpFont* font = nullptr;  // null for an icon
    std::string text;                                // Shift-JIS, tags removed
    float x = 0;
    float y = 0;
    Talos::Graphics::DrawColor color;
    std::int16_t pitch = 0;  // letter spacing; an icon's index for an icon
    std::uint16_t flags = 0;

    bool IsIcon() const { return (flags & kIcon) != 0; }
    bool IsRuby() const { return (flags & kRuby) != 0; }
    bool IsBody() const { return (flags & kBodyText) != 0; }
    int Row() const { return (flags & kRowMask) >> kRowShift; }
    // The number of text bytes of the record before this block (one more for a ruby).
    int RevealIndex() const { return flags & kRevealMask; }
};

// One laid-out record.
struct RichTextLine {
    static constexpr std::uint8_t kMarked = 0x80;
    static constexpr std::uint8_t kRowCountMask = 0x7F;

    std::vector<TextBlock> blocks;  // the first blockCount in use, the rest kept for reuse
    std::uint16_t blockCount = 0;
    std::uint16_t revealLength = 0;  // text bytes of the record, the length a typewriter runs through
    std::int16_t speakerId = -1;     // voice id of a speech record
    std::uint16_t nameWidth = 0;     // width of the speaker's name
    std::int8_t height = 0;          // distance to the next record when records are stacked
    std::uint8_t rows = 0;           // row count in bits 0-6, the mark in bit 7

    // A new block at the end, all fields cleared (a reused block keeps its text storage).
    TextBlock& AppendBlock();
    // Removes the block at the index; the ones behind it move up.
    void RemoveBlock(std::size_t index);

    int RowCount() const { return rows & kRowCountMask; }
    bool IsMarked() const { return (rows & kMarked) != 0; }
    const TextBlock* begin() const { return blocks.data(); }
    const TextBlock* end() const { return blocks.data() + blockCount; }
};

class RichTextBuffer {
public:
    static constexpr std::uint8_t kCapacity = 255;
    // Bits of `flags`.
    static constexpr std::uint8_t kBracketMask = 0x03;  // speech brackets: 0 「」, 1 （）, 2 none
    static constexpr std::uint8_t kUnlimitedWidth = 0x04;
    static constexpr std::uint8_t kHideRuby = 0x08;
    static constexpr int kAlignShift = 4;  // bits 4-5: default alignment 0 left, 1 centre, 2 right
    static constexpr std::uint8_t kAlignMask = 0x30;

    using IconTextureSource = std::function<Talos::Graphics::TextureRef()>;

    RichTextBuffer() = default;
    RichTextBuffer(const RichTextBuffer&) = delete;
    RichTextBuffer& operator=(const RichTextBuffer&) = delete;
    virtual ~RichTextBuffer() = default;

    // Sets the buffer up with the fonts the font tag picks from (their first one as the default
    // and ruby font) and 255 empty records; false without fonts (the buffer stays released).
    bool Init(const Talos::FontLib::CBmpFont* fontArray);
    // Frees every record; the buffer ignores additions until the next Init.
    void Release();
    // Empties every record, keeping their memory.
    void Clear();

    // Lays out one message into as many records as it needs (the oldest records are overwritten
    // once 255 exist), marking them when asked; returns the number of records added (0 for an
    // empty text or a buffer that was never set up).
    int AddText(std::string_view text, bool mark);
    // Lays out one speech: every record repeats the speaker's name (when given), carries a voice
    // icon when the voice id is not negative and holds the next part of the body in the brackets
    // of `flags`. Returns the number of records added.
    int AddSpeech(std::string_view text, std::optional<std::string_view> name, int voiceId);

    // The sum of the row counts of the records in use.
    std::uint32_t GetTotalRows() const;
    struct RowPosition {
        int age = 0;
        int rowsToSkip = 0;
    };
    // The record n rows up from the bottom of the newest one and the rows of it to skip; the
    // oldest record and 0 when n exceeds the total; (0, 0) for an empty buffer.
    RowPosition FindRow(std::uint32_t n) const;
    // The record's reveal length; 0 for an empty buffer or a negative age.
    std::uint32_t GetRevealLength(int age) const;

    // Draws every block of the record at the position, each colour multiplied by the factor.
    void DrawLine(int age, float x, float y, const Talos::Graphics::DrawColor& factor) const;
    // Draws a page of at most 9 rows, from the record of the start age (less the rows to skip)
    // to newer ones, at x = 72 and y from 187.
    void DrawPage(int startAge, int rowsToSkip) const;
    // Draws the speaker's name of the record at the offset.
    void DrawName(int age, float offsetX, float offsetY) const;
    // Draws the record's body text as far as the revealed count of bytes, at (88, 583).
    void DrawBodyRevealed(int age, std::uint32_t revealed) const;
    // Draws n records from age first + n - 1 down to first, 180 pixels apart, the highlighted one
    // in green.
    void DrawStoryBacklog(int count, int firstAge, int highlightedAge) const;

    // The record of the age (clamped to the oldest), or null for a negative age or an empty buffer.
    const RichTextLine* GetLine(int age) const;
    std::uint16_t GetCount() const { return count_; }
    bool IsSetUp() const { return !lines_.empty(); }
    // The row width limit in pixels: charsPerLine x (pitch + the default font's largest advance).
    int GetWidthLimit() const;

    // Set-up the owner may adjust after Init.
    const Talos::FontLib::CBmpFont* fonts = nullptr;  // the array the font tag indexes
    const Talos::FontLib::CBmpFont* defaultFont = nullptr;
    const Talos::FontLib::CBmpFont* rubyFont = nullptr;
    std::uint8_t fontCount = 0;
    std::uint8_t lineStep = 50;
    std::uint16_t charsPerLine = 32;
    std::int8_t pitch = 0;
    std::uint8_t maxRows = 2;
    std::uint8_t flags = 0;
    // The draw context of icons: the sprite drawer, the icon sheet (asked for at every draw, so a
    // busy sheet skips its icons for a frame) and the icons' rectangles on it. Without rectangles
    // the icon tag is ignored.
    Talos::Graphics::ISpriteSink* spriteDrawer = nullptr;
    IconTextureSource iconTexture;
    std::vector<Talos::Graphics::TaRect> iconRects;

private:
    friend class RichTextLayout;

    // Takes the next record of the ring and empties it.
    RichTextLine& TakeRecord(int speakerId);
    void DrawBlock(const TextBlock& block, float x, float y, const Talos::Graphics::DrawColor& color,
                   std::uint32_t byteBound) const;
    void DrawIcon(const TextBlock& block, float x, float y, const Talos::Graphics::DrawColor& color) const;
    // Alpha blending and modulation, before and after a record is drawn.
    void ResetSpriteStates() const;

    std::vector<RichTextLine> lines_;
    std::uint16_t head_ = 0;
    std::uint16_t count_ = 0;
};
