// Arbitrary bytes as a marked-up message, laid out the ways the message log, its backlog and the
// story scenes lay messages out (one-row and two-row records, right alignment, no width limit,
// icons, speech with a name and brackets), then drawn by every drawing operation. The same bytes,
// escaped, must come back as plain text. Texts are given as bytes: this build's literals are UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "talos/FontLib/CharKey.h"
#include "text/RichTextBuffer.h"
#include "text/RichTextMarkup.h"
#include "tools/fonts/BmFontWriter.h"
#include "tools/packer/ArchiveWriter.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDecodedImage;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;
using Talos::Graphics::TextureRef;

class Texture final : public IDeviceTexture {
public:
    std::uint32_t GetWidth() const override { return 256; }
    std::uint32_t GetHeight() const override { return 256; }
};

class Decoded final : public IDecodedImage {};

class Maker final : public Talos::Graphics::ITextureMaker {
public:
    std::unique_ptr<IDecodedImage> Decode(const std::uint8_t*, std::uint32_t) override {
        return std::make_unique<Decoded>();
    }
    TextureRef Upload(const IDecodedImage&) override { return std::make_shared<Texture>(); }
};

// Counts quads; a quad with a coordinate that is no number is a fault of the layout.
class Sink final : public Talos::Graphics::ISpriteSink {
public:
    void ResetStates() override {}
    void SetColor(const DrawColor&) override {}
    void DrawTexture(const IDeviceTexture&, const TaRect& destination, const TaRect&) override {
        if (destination.left != destination.left || destination.top != destination.top) {
            std::abort();
        }
        ++quads;
    }
    void DrawTextureRotated(const IDeviceTexture& texture, const TaRect& destination, const TaRect& source,
                            float) override {
        DrawTexture(texture, destination, source);
    }
    void FillRect(const DrawColor&, const TaRect&) override { ++quads; }
    long quads = 0;
};

// A font of ASCII and a few Japanese characters (ids as UTF-16 units), every glyph `advance` wide.
std::vector<std::uint8_t> FontEntry(std::int16_t size, std::int16_t advance) {
    fontbuild::BmFontDesc font;
    font.size = size;
    font.lineHeight = static_cast<std::uint16_t>(size + 2);
    font.pageWidth = 256;
    font.pageHeight = 256;
    font.pageNames = {"p"};
    std::u16string chars;
    for (char16_t c = 33; c < 127; ++c) {
        chars.push_back(c);
    }
    chars += u"\u3042\u3044\u300C\u300D\u3002\u3001\uFF08\uFF09\u6F22\u5B57\uFF76";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        fontbuild::BmGlyph glyph;
        glyph.id = chars[i];
        glyph.x = static_cast<std::uint16_t>(i % 16 * 16);
        glyph.y = static_cast<std::uint16_t>(i / 16 * 16);
        glyph.width = 12;
        glyph.height = 14;
        glyph.xAdvance = advance;
        font.glyphs.push_back(glyph);
    }
    return packer::BuildArchive({{"f", fontbuild::WriteBmFont(font)}, {"p", {1}}}, {});
}

struct Fonts {
    Fonts() {
        const std::int16_t sizes[3][2] = {{24, 24}, {20, 20}, {12, 11}};
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::uint8_t> entry = FontEntry(sizes[i][0], sizes[i][1]);
            fonts[i].SetRenderer(&maker, &sink);
            if (!fonts[i].Load(entry.data(), static_cast<std::uint32_t>(entry.size()))) {
                std::abort();
            }
        }
    }
    Maker maker;
    Sink sink;
    Talos::FontLib::CBmpFont fonts[3];
};

Fonts& SharedFonts() {
    static Fonts fonts;
    return fonts;
}

std::unique_ptr<RichTextBuffer> Buffer(std::uint8_t maxRows, std::uint16_t charsPerLine, std::uint8_t flags,
                                       bool icons) {
    Fonts& shared = SharedFonts();
    auto buffer = std::make_unique<RichTextBuffer>();
    buffer->Init(shared.fonts);
    buffer->rubyFont = &shared.fonts[2];
    buffer->pitch = 3;
    buffer->maxRows = maxRows;
    buffer->charsPerLine = charsPerLine;
    buffer->flags = flags;
    buffer->spriteDrawer = &shared.sink;
    if (icons) {
        for (int n = 0; n < 47; ++n) {
            const float left = 36.0f * (n % 7);
            const float top = 36.0f * (n / 7);
            buffer->iconRects.push_back({left, top, left + 36, top + 36});
        }
        buffer->iconTexture = [] { return std::make_shared<Texture>(); };
    }
    return buffer;
}

void DrawEverything(const RichTextBuffer& buffer) {
    const int count = buffer.GetCount();
    for (int age = 0; age < count && age < 4; ++age) {
        buffer.DrawLine(age, 23, 140, {1, 1, 1, 0.5f});
        buffer.DrawName(age, 10, 10);
        buffer.DrawBodyRevealed(age, buffer.GetRevealLength(age) / 2);
    }
    const RichTextBuffer::RowPosition page = buffer.FindRow(9);
    buffer.DrawPage(page.age, page.rowsToSkip);
    buffer.DrawStoryBacklog(3, 0, 1);
}

// The text as the layout keeps it: every character but the line breaks.
std::string WithoutLineBreaks(std::string_view text) {
    std::string kept;
    Talos::FontLib::ForEachSjisChar(text, [&](const Talos::FontLib::SjisChar& c, std::size_t at) {
        if (c.key != Talos::FontLib::kLineBreakKey) {
            kept.append(text.substr(at, c.length));
        }
    });
    return kept;
}

void CheckEscapedTextComesBack(RichTextBuffer& buffer, std::string_view text) {
    buffer.Clear();
    const int records = buffer.AddText(EscapeMarkup(text), false);
    if (records >= RichTextBuffer::kCapacity) {
        return;  // the ring has overwritten the beginning
    }
    std::string shown;
    for (int age = records - 1; age >= 0; --age) {
        for (const TextBlock& block : *buffer.GetLine(age)) {
            if (!block.IsRuby() && !block.IsIcon()) {
                shown += block.text;
            }
        }
    }
    if (shown != WithoutLineBreaks(text)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view text = Talos::FontLib::UpToNul(input);
    static const std::unique_ptr<RichTextBuffer> buffers[] = {
        Buffer(1, 20, 2, true),                                     // the on-screen log
        Buffer(1, 20, 2 | 2 << RichTextBuffer::kAlignShift, true),  // at the right edge
        Buffer(2, 35, 2, true),                                     // the backlog
        Buffer(3, 24, 1 | RichTextBuffer::kUnlimitedWidth, false),
        Buffer(2, 1, 0, true),
    };
    for (const std::unique_ptr<RichTextBuffer>& buffer : buffers) {
        buffer->Clear();
        buffer->AddText(text, false);
        DrawEverything(*buffer);
    }
    // The bytes after the first NUL, if any, name the speaker.
    const std::size_t nul = input.find('\0');
    static const std::unique_ptr<RichTextBuffer> story = Buffer(3, 24, 0, true);
    story->Clear();
    if (nul != std::string_view::npos) {
        story->AddSpeech(text, input.substr(nul + 1), 4);
    } else {
        story->AddSpeech(text, std::nullopt, -1);
    }
    DrawEverything(*story);
    CheckEscapedTextComesBack(*buffers[2], text);
    return 0;
}
