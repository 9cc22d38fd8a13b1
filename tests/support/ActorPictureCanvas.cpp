/*
 * Renders actor and status images into a picture in memory, so that drawing code can be looked at
 * without a graphics device. The draw calls choose an archive and a catalogue, Sheet decodes and
 * caches the image, and Blit scales, tints and blends it. An image that cannot be read draws
 * nothing and raises no error.
 */
#include "support/ActorPictureCanvas.h"

#include <cstdint>
#include <memory>

#include "talos/FileArchiver/ResourceArchives.h"

namespace {

// Gives an empty result if the catalogue does not open, the entry cannot be read or the PNG does
// not decode. The catalogue is opened anew for each load and closed on return.
std::optional<datagen::RgbaImage> LoadImage(int archive, const char* catalogueName, int image) {
    Talos::FileArchiver::TaArchiveManager catalogue;
    if (!catalogue.OpenNested(Talos::FileArchiver::GetResourceArchive(archive), catalogueName,
                              Talos::FileArchiver::kGameArchiveKey)) {
        return std::nullopt;
    }
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes =
        catalogue.ReadEntry(static_cast<std::uint32_t>(image), size);
    return bytes != nullptr ? datagen::DecodePng(bytes.get(), size) : std::nullopt;
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height) : picture(width, height, {70, 74, 82, 255}) {
    // Grid lines are 2 pixels thick and start at 0, so a picture 250 high has them at 0, 100 and
    // 200.
    for (int y = 0; y < height; y += 100) {
        picture.Fill(0, y, width, 2, {56, 60, 66, 255});
    }
    for (int x = 0; x < width; x += 100) {
        picture.Fill(x, 0, 2, height, {56, 60, 66, 255});
    }
}

void PictureCanvas::DrawActorImage(int image, const ObjRect& source, const ObjRect& destination,
                                   ActorTint tint) {
    Blit(Sheet(0, "actor_dds.cat", image), source, destination, tint);
}

void PictureCanvas::DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                                    ActorTint tint) {
    Blit(Sheet(3, "status_effects.cat", image), source, destination, tint);
}

void PictureCanvas::DrawCatalogueImage(int archive, const char* catalogueName, int image,
                                       const ObjRect& source, const ObjRect& destination, ActorTint tint) {
    Blit(Sheet(archive, catalogueName, image), source, destination, tint);
}

void PictureCanvas::Blit(const datagen::RgbaImage* sheet, const ObjRect& source, const ObjRect& destination,
                         ActorTint tint) {
    // Turning away empty and reversed destinations also keeps the divisions below from dividing by
    // zero.
    if (sheet == nullptr || destination.right <= destination.left || destination.bottom <= destination.top) {
        return;
    }
    // Source pixels per destination pixel: 64 source pixels over 128 give 0.5, so the column 10 to
    // the right of the destination's edge reads source column 5.
    const float sx = (source.right - source.left) / (destination.right - destination.left);
    const float sy = (source.bottom - source.top) / (destination.bottom - destination.top);
    for (int y = static_cast<int>(destination.top); y < static_cast<int>(destination.bottom); ++y) {
        for (int x = static_cast<int>(destination.left); x < static_cast<int>(destination.right); ++x) {
            datagen::Rgba colour = sheet->At(static_cast<int>(source.left + (x - destination.left) * sx),
                                             static_cast<int>(source.top + (y - destination.top) * sy));
            // The tint is a factor per channel: 200 at 0.5 becomes 100, with fractions dropped.
            // Factors from 0 to 1 keep the product within a byte.
            colour.r = static_cast<std::uint8_t>(colour.r * tint.r);
            colour.g = static_cast<std::uint8_t>(colour.g * tint.g);
            colour.b = static_cast<std::uint8_t>(colour.b * tint.b);
            colour.a = static_cast<std::uint8_t>(colour.a * tint.a);
            picture.Blend(x, y, colour);
        }
    }
}

// Failed loads are cached as empty values too, so they are not tried again. The returned pointer
// stays good while the canvas lives, since a std::map does not move its elements on insertion.
const datagen::RgbaImage* PictureCanvas::Sheet(int archive, const char* catalogueName, int image) {
    const auto key = std::pair{std::string(catalogueName), image};
    auto found = sheets_.find(key);
    if (found == sheets_.end()) {
        found = sheets_.emplace(key, LoadImage(archive, catalogueName, image)).first;
    }
    return found->second ? &*found->second : nullptr;
}
