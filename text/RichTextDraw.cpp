// The drawing operations of RichTextBuffer: text blocks through their fonts, icons through the
// buffer's sprite drawer.
#include <algorithm>

#include "text/RichTextBuffer.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;

namespace {

constexpr int kPageRows = 9;
constexpr float kPageLeft = 72;
constexpr float kPageTop = 187;
constexpr float kStoryTextX = 88;
constexpr float kStoryTextY = 583;
constexpr float kBacklogLeft = 60;
constexpr float kBacklogTop = 60;
constexpr float kBacklogStep = 180;
constexpr float kBacklogBodyX = 28;
constexpr float kBacklogBodyY = 55;
constexpr DrawColor kHighlight{0, 1, 0, 1};

DrawColor Multiply(const DrawColor& color, const DrawColor& factor) {
    return {color.r * factor.r, color.g * factor.g, color.b * factor.b, color.a * factor.a};
}

}  // namespace

void RichTextBuffer::ResetSpriteStates() const {
    if (spriteDrawer != nullptr) {
        spriteDrawer->ResetStates();
    }
}

// Icons take no byte bound and are drawn whole; a text block without a font draws nothing.
void RichTextBuffer::DrawBlock(const TextBlock& block, float x, float y, const DrawColor& color,
                               std::uint32_t byteBound) const {
    if (block.IsIcon()) {
        DrawIcon(block, x, y, color);
    } else if (block.font != nullptr) {
        block.font->DrawText(block.text, x, y, color, byteBound, block.pitch, 0);
    }
}

void RichTextBuffer::DrawIcon(const TextBlock& block, float x, float y, const DrawColor& color) const {
    // PlaceIcon stores the icon's number in the pitch field. A number outside iconRects draws
    // nothing, although the layout keeps a block for it.
    const int index = block.pitch;
    if (spriteDrawer == nullptr || !iconTexture || index < 0 ||
        static_cast<std::size_t>(index) >= iconRects.size()) {
        return;
    }
    const Talos::Graphics::TextureRef sheet = iconTexture();
    if (sheet == nullptr) {
        return;
    }
    const Talos::Graphics::TaRect& source = iconRects[static_cast<std::size_t>(index)];
    spriteDrawer->SetColor(color);
    spriteDrawer->DrawTexture(
        *sheet, {x, y, x + (source.right - source.left), y + (source.bottom - source.top)}, source);
    spriteDrawer->ResetStates();
}

void RichTextBuffer::DrawLine(int age, float x, float y, const DrawColor& factor) const {
    const RichTextLine* line = GetLine(age);
    if (line == nullptr) {
        return;
    }
    ResetSpriteStates();
    for (const TextBlock& block : *line) {
        DrawBlock(block, x + block.x, y + block.y, Multiply(block.color, factor), CBmpFont::kNoBound);
    }
    ResetSpriteStates();
}

void RichTextBuffer::DrawPage(int startAge, int rowsToSkip) const {
    const RichTextLine* start = GetLine(startAge);
    if (start == nullptr) {
        return;
    }
    // Held to the last stored age, so that the loop below starts at a stored record and its test
    // for the first record matches.
    startAge = std::min<int>(startAge, count_ - 1);
    // At least one row of the first record stays: with 4 rows and a rowsToSkip of 6 the skip is 3.
    const int skip = std::clamp(rowsToSkip, 0, std::max(0, start->RowCount() - 1));
    float top = kPageTop;
    // The topmost block left after the skip lands on kPageTop: if its y is 50, top becomes 137,
    // and 137 + 50 is 187 again. The found flag is needed because highest starts at 0, which a
    // positive y would never undercut.
    if (skip > 0) {
        float highest = 0;
        bool found = false;
        for (const TextBlock& block : *start) {
            if (block.Row() >= skip && (!found || block.y < highest)) {
                highest = block.y;
                found = true;
            }
        }
        top -= highest;
    }
    ResetSpriteStates();
    int drawn = 0;
    for (int age = startAge; age >= 0 && drawn < kPageRows; --age) {
        const RichTextLine& line = *GetLine(age);
        const int skipped = age == startAge ? skip : 0;
        for (const TextBlock& block : line) {
            // For a record after the first, rows count on from those already drawn: after 7 rows,
            // a record of 4 shows its rows 0 and 1, and the rest falls off the page.
            if (block.Row() >= skipped && block.Row() + drawn < kPageRows) {
                DrawBlock(block, kPageLeft + block.x, top + block.y, block.color, CBmpFont::kNoBound);
            }
        }
        drawn += line.RowCount() - skipped;
        // The whole height is added even after a skip, since top was already raised by the skipped
        // part.
        top += line.height;
    }
    ResetSpriteStates();
}

void RichTextBuffer::DrawName(int age, float offsetX, float offsetY) const {
    const RichTextLine* line = GetLine(age);
    if (line == nullptr) {
        return;
    }
    for (const TextBlock& block : *line) {
        if (block.IsIcon() || block.IsBody() || (block.IsRuby() && (flags & kHideRuby) != 0)) {
            continue;
        }
        DrawBlock(block, block.x + offsetX, block.y + offsetY, block.color, CBmpFont::kNoBound);
    }
}

void RichTextBuffer::DrawBodyRevealed(int age, std::uint32_t revealed) const {
    const RichTextLine* line = GetLine(age);
    if (line == nullptr) {
        return;
    }
    for (const TextBlock& block : *line) {
        if (!block.IsBody() || block.IsIcon()) {
            continue;
        }
        const auto reveal = static_cast<std::uint32_t>(block.RevealIndex());
        const float x = kStoryTextX + block.x;
        const float y = kStoryTextY + block.y;
        if (block.IsRuby()) {
            // A ruby has no partial state: it appears whole once the reveal reaches its index,
            // which CenterRuby sets near the middle of its base.
            if ((flags & kHideRuby) == 0 && revealed >= reveal) {
                DrawBlock(block, x, y, block.color, CBmpFont::kNoBound);
            }
            continue;
        }
        // Text blocks are stored in reveal order, so the first one not yet reached ends the
        // drawing. The test also keeps the unsigned subtraction below from wrapping.
        if (reveal > revealed) {
            return;
        }
        const auto length = static_cast<std::uint32_t>(block.text.size());
        // With index 10, 8 bytes of text and a reveal of 14, the first 4 bytes are drawn; from 18
        // on, all 8.
        DrawBlock(block, x, y, block.color, std::min(length, revealed - reveal));
    }
}

void RichTextBuffer::DrawStoryBacklog(int count, int firstAge, int highlightedAge) const {
    if (firstAge < 0) {
        return;
    }
    // The count shrinks to the records stored: firstAge 2 and count 3 with 4 records leave 2,
    // drawn as age 3 at y 60 and age 2 at y 240. A firstAge of count_ or more draws nothing.
    count = std::min(count, count_ - firstAge);
    float top = kBacklogTop;
    for (int age = firstAge + count - 1; age >= firstAge; --age, top += kBacklogStep) {
        for (const TextBlock& block : *GetLine(age)) {
            if (block.IsRuby() && (flags & kHideRuby) != 0) {
                continue;
            }
            const float bodyX = block.IsBody() ? kBacklogBodyX : 0;
            const float bodyY = block.IsBody() ? kBacklogBodyY : 0;
            const DrawColor& color = age == highlightedAge && !block.IsIcon() ? kHighlight : block.color;
            DrawBlock(block, kBacklogLeft + block.x + bodyX, top + block.y + bodyY, color,
                      CBmpFont::kNoBound);
        }
    }
}
