/*
 * Draws layers into an RGBA picture in memory and loads sheets for them from the game's resource
 * archives. Callers give rectangles in unscaled layer units, and scale_ turns them into pixels.
 * Textures and screen pieces both go through DrawFrom, which samples the nearest texel and either
 * blends it or adds it, while Fill blends one flat colour. The loaders return no value when any
 * step of opening, reading or decoding fails.
 */
#include "SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/FileArchiver/ResourceArchives.h"

using Talos::FileArchiver::TaArchiveManager;

// Starts opaque black, so the first blended layer has a solid ground under it.
SoftwareCanvas::SoftwareCanvas(int width, int height, float scale)
    : picture_(width, height, {0, 0, 0, 255}), scale_(scale) {}

// Only the pointers are kept: both images must outlive the drawing, and null makes draws from that
// sheet do nothing.
void SoftwareCanvas::SetSheets(const datagen::RgbaImage* own, const datagen::RgbaImage* first) {
    own_ = own;
    first_ = first;
}

void SoftwareCanvas::DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) {
    const datagen::RgbaImage* sheet = texture == eLayerTexture::Own ? own_ : first_;
    if (sheet != nullptr) {
        DrawFrom(*sheet, destination, source);
    }
}

void SoftwareCanvas::DrawPiece(const ObjRect& destination, const ObjRect& source) {
    if (screen_ != nullptr) {
        // Pieces of the screen are blended, never added. The mode is not restored afterwards, so
        // later textures are blended too until additive mode is set again.
        additive_ = false;
        DrawFrom(*screen_, destination, source);
    }
}

void SoftwareCanvas::Fill(const CanvasColor& color, const ObjRect& rect) {
    const auto channel = [](float value) {
        // Clamped before the cast, which cuts the fraction off: 0.5 gives 127, and 1.7 gives 255.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
    };
    const datagen::Rgba colour{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // Edges round outwards, so a partly covered pixel is filled whole, then they are cut to the
    // picture. At scale 2, a rect from 1.3 to 3.1 spans 2.6 to 6.2 and fills columns 2 to 6.
    const int left = std::max(static_cast<int>(std::floor(rect.left * scale_)), 0);
    const int top = std::max(static_cast<int>(std::floor(rect.top * scale_)), 0);
    const int right = std::min(static_cast<int>(std::ceil(rect.right * scale_)), picture_.Width());
    const int bottom = std::min(static_cast<int>(std::ceil(rect.bottom * scale_)), picture_.Height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            picture_.Blend(x, y, colour);
        }
    }
}

void SoftwareCanvas::DrawFrom(const datagen::RgbaImage& sheet, const ObjRect& destination,
                              const ObjRect& source) {
    const float width = destination.right - destination.left;
    const float height = destination.bottom - destination.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    // Counted after empty rectangles are turned away but before clipping, so a draw wholly outside
    // the picture still counts.
    ++draws_;
    const int left = static_cast<int>(std::floor(destination.left * scale_));
    const int top = static_cast<int>(std::floor(destination.top * scale_));
    const int right = static_cast<int>(std::ceil(destination.right * scale_));
    const int bottom = static_cast<int>(std::ceil(destination.bottom * scale_));
    for (int y = std::max(top, 0); y < std::min(bottom, picture_.Height()); ++y) {
        // Takes the pixel's centre back to layer units and then to a fraction of the destination.
        // At scale 2, with a destination from 0 to 4 and a source from 0 to 8, row 3 gives 1.75 /
        // 4 = 0.4375 and so source row 3. A source whose bottom is less than its top is read
        // upside down.
        const float v = ((y + 0.5f) / scale_ - destination.top) / height;
        const int sy = static_cast<int>(source.top + v * (source.bottom - source.top));
        for (int x = std::max(left, 0); x < std::min(right, picture_.Width()); ++x) {
            const float u = ((x + 0.5f) / scale_ - destination.left) / width;
            const int sx = static_cast<int>(source.left + u * (source.right - source.left));
            const datagen::Rgba texel = sheet.At(sx, sy);
            if (!additive_) {
                picture_.Blend(x, y, texel);
                continue;
            }
            const datagen::Rgba under = picture_.At(x, y);
            const auto add = [&](std::uint8_t a, std::uint8_t b) {
                // The texel is weighted by its alpha and the sum is capped: 200 under 100 at alpha
                // 128 gives 200 + 50 = 250. The sum is worked out as int, so it can't wrap before
                // the cap.
                return static_cast<std::uint8_t>(std::min(255, a + b * texel.a / 255));
            };
            picture_.Set(x, y, {add(under.r, texel.r), add(under.g, texel.g), add(under.b, texel.b), 255});
        }
    }
}

// Archives are nested here: the catalogue holds one entry per set, and that entry is itself an
// archive of PNG frames. One frame that can't be read or decoded fails the whole set, so an
// image's index always equals its entry number.
std::optional<std::vector<datagen::RgbaImage>> LoadMapChipSet(const std::string& catalogue, int set) {
    TaArchiveManager sheets;
    // A negative number is refused first because the later cast to unsigned would turn -1 into
    // 4294967295.
    if (set < 0 || !sheets.OpenNested(Talos::FileArchiver::GetResourceArchive(2), catalogue,
                                      Talos::FileArchiver::kGameArchiveKey)) {
        return std::nullopt;
    }
    std::uint32_t size = 0;
    // Declared before `frames`, which is opened from this memory, so it is freed after it.
    const std::unique_ptr<std::uint8_t[]> group = sheets.ReadEntry(static_cast<std::uint32_t>(set), size);
    TaArchiveManager frames;
    if (group == nullptr || !frames.OpenFromMemory(group.get(), size, Talos::FileArchiver::kGameArchiveKey)) {
        return std::nullopt;
    }
    std::vector<datagen::RgbaImage> images;
    for (std::uint32_t i = 0; i < frames.GetEntryCount(); ++i) {
        std::uint32_t frameSize = 0;
        const std::unique_ptr<std::uint8_t[]> bytes = frames.ReadEntry(i, frameSize);
        std::optional<datagen::RgbaImage> image =
            bytes != nullptr ? datagen::DecodePng(bytes.get(), frameSize) : std::nullopt;
        if (!image) {
            return std::nullopt;
        }
        images.push_back(std::move(*image));
    }
    return images;
}

// One level less than a chip set: the catalogue's entry is the PNG itself.
std::optional<datagen::RgbaImage> LoadCataloguePicture(const std::string& catalogue, int entry) {
    TaArchiveManager pictures;
    if (entry < 0 || !pictures.OpenNested(Talos::FileArchiver::GetResourceArchive(3), catalogue,
                                          Talos::FileArchiver::kGameArchiveKey)) {
        return std::nullopt;
    }
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes = pictures.ReadEntry(static_cast<std::uint32_t>(entry), size);
    return bytes != nullptr ? datagen::DecodePng(bytes.get(), size) : std::nullopt;
}
