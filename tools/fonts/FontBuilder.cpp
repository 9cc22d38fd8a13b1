/*
 * Draws one character set in six font variants, each on a thread of its own, and packs the results
 * into one archive. A thread opens a face, sets its size and renders character by character; the
 * packer finds each glyph a spot on a page, the glyph is blended in there, and its position and
 * metrics go into the font description. Pages are encoded only after the last glyph, and the
 * description is written after them because it lists their names.
 */
#include "tools/fonts/FontBuilder.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/fonts/BmFontWriter.h"
#include "tools/packer/ArchiveWriter.h"

namespace fontbuild {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 2;      // empty texels between glyphs, so that filtering never mixes two
constexpr int kOutline = 1;  // the outline's width in the outlined variant
// Indexed by the font number, so the order here decides which size a catalogue entry gets.
constexpr int kFontSizes[3] = {28, 22, 14};
constexpr datagen::Rgba kGlyph{255, 255, 255, 255};
constexpr datagen::Rgba kOutlineColor{24, 24, 32, 255};

// Places glyph images on pages row by row.
class PagePacker {
public:
    // Pages start transparent in the colour that glyph edges fade to, so that filtering does not
    // darken them.
    explicit PagePacker(datagen::Rgba background) : background_(background) {}

    struct Place {
        int page;
        int x;
        int y;
    };

    // Reserves a slot of the image plus the gap and returns where the image itself goes. Glyphs
    // are never moved afterwards, so rows keep the order of the calls.
    Place Add(int width, int height) {
        if (width + kGap > kPageSide || height + kGap > kPageSide) {
            throw std::runtime_error("a glyph is larger than a page");
        }
        // The new row starts below the tallest slot of the old one. On the first call there is no
        // row yet and all three values stay 0.
        if (pages_.empty() || x_ + width + kGap > kPageSide) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        // Tested after the row break, since moving down a row is what can run past the bottom.
        if (pages_.empty() || y_ + height + kGap > kPageSide) {
            pages_.emplace_back(kPageSide, kPageSide, background_);
            x_ = 0;
            y_ = 0;
            shelf_ = 0;
        }
        // Half the gap lies on each side. Two glyphs 20 wide land at x 1 and 23, which leaves
        // texels 21 and 22 empty.
        const Place place{static_cast<int>(pages_.size()) - 1, x_ + kGap / 2, y_ + kGap / 2};
        x_ += width + kGap;
        shelf_ = std::max(shelf_, height + kGap);
        return place;
    }

    // The reference holds only until Add opens another page, which may move the images in memory.
    datagen::RgbaImage& Page(int index) { return pages_[static_cast<std::size_t>(index)]; }
    std::vector<datagen::RgbaImage>& Pages() { return pages_; }

private:
    datagen::Rgba background_;
    std::vector<datagen::RgbaImage> pages_;
    // The next free slot's corner is (x_, y_); shelf_ is the height of the tallest slot in the
    // current row, gap included.
    int x_ = 0;
    int y_ = 0;
    int shelf_ = 0;
};

BmGlyph PlaceGlyph(PagePacker& packer, const RenderedGlyph& rendered, const FontStyle& style, int ascender,
                   char32_t character) {
    const int pad = style.outlined ? kOutline : 0;
    const Mask outline = style.outlined ? Dilate(rendered.mask, kOutline) : Mask{};
    const int width = rendered.mask.width + 2 * pad;
    const int height = rendered.mask.height + 2 * pad;
    const PagePacker::Place place = packer.Add(width, height);
    datagen::RgbaImage& page = packer.Page(place.page);
    if (style.outlined) {
        BlendMask(page, outline, place.x, place.y, kOutlineColor);
    }
    // Drawn after the outline so that white covers its inside, and shifted by the pad because the
    // outline mask is that much larger on each side.
    BlendMask(page, rendered.mask, place.x + pad, place.y + pad, kGlyph);

    BmGlyph glyph;
    glyph.id = character;
    glyph.x = static_cast<std::uint16_t>(place.x);
    glyph.y = static_cast<std::uint16_t>(place.y);
    glyph.width = static_cast<std::uint16_t>(width);
    glyph.height = static_cast<std::uint16_t>(height);
    glyph.xOffset = static_cast<std::int16_t>(rendered.left - pad);
    // Measured from the top of the line down to the image: with an ascender of 25, a glyph top of
    // 20 and a pad of 1, the image starts 4 pixels down.
    glyph.yOffset = static_cast<std::int16_t>(ascender - rendered.top - pad);
    // The outline does not widen the advance, so both variants space text alike.
    glyph.xAdvance = static_cast<std::int16_t>(rendered.advance);
    glyph.page = static_cast<std::uint8_t>(place.page);
    return glyph;
}

}  // namespace

std::vector<std::uint8_t> BuildFontEntry(FontFace& face, const FontStyle& style,
                                         const CharacterSet& characters) {
    // Must come first: the line metrics and the rendered glyphs below depend on the size.
    face.SetPixelSize(style.pixelSize);
    BmFontDesc font;
    font.face = "IPAGothic";
    font.size = static_cast<std::int16_t>(style.pixelSize);
    font.lineHeight = static_cast<std::uint16_t>(face.LineHeight());
    font.base = static_cast<std::uint16_t>(face.Ascender());
    font.pageWidth = kPageSide;
    font.pageHeight = kPageSide;
    font.outline = style.outlined ? kOutline : 0;
    const datagen::Rgba edge = style.outlined ? kOutlineColor : kGlyph;
    PagePacker packer({edge.r, edge.g, edge.b, 0});
    for (const char32_t character : characters) {
        if (character > 0xFFFF) {
            continue;  // no Shift-JIS character lies beyond the basic plane
        }
        if (const std::optional<RenderedGlyph> rendered = face.Render(character)) {
            font.glyphs.push_back(PlaceGlyph(packer, *rendered, style, face.Ascender(), character));
        }
    }
    std::vector<packer::ArchiveEntry> entries;
    for (std::size_t i = 0; i < packer.Pages().size(); ++i) {
        const std::string name = "page" + std::to_string(i) + ".png";
        font.pageNames.push_back(name);
        entries.push_back({name, datagen::EncodePng(packer.Pages()[i])});
    }
    // Written last, when the page names are known, but stored first, so page i is entry i + 1.
    entries.insert(entries.begin(), {"font.fnt", WriteBmFont(font)});
    return packer::BuildArchive(entries, {});
}

std::vector<std::uint8_t> BuildFontCatalogue(const std::string& fontFile, const CharacterSet& characters) {
    constexpr int kEntries = 6;
    // Sized before the threads start, so each thread writes only its own element and no lock is
    // needed.
    std::vector<packer::ArchiveEntry> entries(kEntries);
    std::vector<std::exception_ptr> failures(kEntries);
    std::vector<std::thread> builders;
    // The six fonts are drawn at once, each with a face of its own (a face serves one thread).
    for (int entry = 0; entry < kEntries; ++entry) {
        // The entry number is captured by value because the loop goes on changing it; the rest is
        // shared by reference and outlives the threads, which are joined below.
        builders.emplace_back([&, entry] {
            try {
                FontFace face(fontFile);
                // Entry 3, for example, gives size index 1 (22 pixels) and the outlined variant,
                // named "font1_1".
                const FontStyle style{kFontSizes[entry / 2], entry % 2 == 1};
                entries[entry] = {"font" + std::to_string(entry / 2) + "_" + std::to_string(entry % 2),
                                  BuildFontEntry(face, style, characters)};
            } catch (...) {
                // An exception leaving a thread would end the program, so it is kept for the
                // calling thread.
                failures[entry] = std::current_exception();
            }
        });
    }
    for (std::thread& builder : builders) {
        builder.join();
    }
    // Looked at only after all joins, since destroying a running thread object also ends the
    // program. The failure with the lowest entry number is the one reported.
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return packer::BuildArchive(entries, {});
}

}  // namespace fontbuild
