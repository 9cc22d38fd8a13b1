// Arbitrary bytes as a BMFont file, the font file of a font catalogue entry whose two pages
// follow it: loaded, measured and drawn the ways the game draws text, then its pages made again
// as after a device reset.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "talos/FontLib/BmpFont.h"
#include "tools/packer/ArchiveWriter.h"

namespace {

using namespace Talos::Graphics;

class Page final : public IDeviceTexture {
public:
    std::uint32_t GetWidth() const override { return 256; }
    std::uint32_t GetHeight() const override { return 256; }
};

class Decoded final : public IDecodedImage {};

// Every page decodes; drawing is checked, not the images.
class Maker final : public ITextureMaker {
public:
    std::unique_ptr<IDecodedImage> Decode(const std::uint8_t*, std::uint32_t) override {
        return std::make_unique<Decoded>();
    }
    TextureRef Upload(const IDecodedImage&) override { return std::make_shared<Page>(); }
};

// A quad placed at a coordinate that is no finite number is a fault of the font.
class FiniteQuads final : public ISpriteSink {
public:
    void ResetStates() override {}
    void SetColor(const DrawColor&) override {}
    void DrawTexture(const IDeviceTexture&, const TaRect& destination, const TaRect& source) override {
        CheckFinite(destination);
        CheckFinite(source);
    }
    void DrawTextureRotated(const IDeviceTexture& texture, const TaRect& destination, const TaRect& source,
                            float) override {
        DrawTexture(texture, destination, source);
    }
    void FillRect(const DrawColor&, const TaRect& rect) override { CheckFinite(rect); }

private:
    static void CheckFinite(const TaRect& rect) {
        for (const float value : {rect.left, rect.top, rect.right, rect.bottom}) {
            if (!std::isfinite(value)) {
                std::abort();
            }
        }
    }
};

// ASCII, a half-width and a full-width space, kana, a kanji, a line break, a lone lead byte.
constexpr std::string_view kTexts[] = {"Hello, world!", " \x81\x40\x82\xA0\x8A\xBF\nAB", "\x82", ""};

void Exercise(const Talos::FontLib::CBmpFont& font) {
    for (const std::string_view text : kTexts) {
        font.GetTextWidth(text, 2);
        font.GetTextHeight(text, 3);
        font.DrawText(text, 10, 20, kWhite, Talos::FontLib::CBmpFont::kNoBound, 1, 2);
        font.DrawText(text, 10, 20, kWhite, 3, -1, 0);
        font.DrawTextScaled(text, 0, 0, kWhite, 0.5f, 1, 1);
    }
    font.DrawNumber(-2147483647 - 1, 0, 0, kWhite, 1);
    font.DrawNumberRightAligned(999999999, 100, 0, kWhite, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Maker maker;
    static FiniteQuads sink;
    const std::vector<std::uint8_t> entry = packer::BuildArchive(
        {{"f", std::vector<std::uint8_t>(data, data + size)}, {"p0", {1}}, {"p1", {1}}}, {});
    Talos::FontLib::CBmpFont font;
    font.SetRenderer(&maker, &sink);
    if (!font.Load(entry.data(), static_cast<std::uint32_t>(entry.size()))) {
        return 0;
    }
    Exercise(font);
    font.ReleasePages();
    Exercise(font);
    if (font.LoadPages(entry.data(), static_cast<std::uint32_t>(entry.size()))) {
        Exercise(font);
    }
    return 0;
}
