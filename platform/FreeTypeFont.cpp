// The text font on FreeType with the IPA Gothic font.

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <vector>

#include "platform/Text.h"
#include "platform/TextFont.h"

namespace platform {
namespace {

// Side of the square glyph texture in pixels; a glyph wider or higher than this is not drawn.
constexpr int kAtlasSide = 512;

// Tried in this order; the first that is a regular file is used.
constexpr const char* kGothicFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

// Measures in whole pixels. A glyph without a bitmap, such as a space, keeps atlas place 0, 0 and
// matters only for its advance.
struct Glyph {
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    int advance = 0;
};

// Handed to the device as raw memory, so the order of the fields must agree with the position,
// colour and texture coordinate flags in DrawQuads.
struct TextVertex {
    float x, y, z;
    std::uint32_t argb;
    float u, v;
};

// The Unicode characters of a Shift-JIS text.
std::u32string Characters(std::string_view sjis) {
    const std::string utf8 = SjisToUtf8(sjis);
    std::u32string characters;
    // The size includes the closing zero byte, so the result ends with a zero character, which is
    // what stops the loop below. A failed conversion gives an empty text.
    char* converted = SDL_iconv_string("UTF-32LE", "UTF-8", utf8.c_str(), utf8.size() + 1);
    if (converted == nullptr) {
        return characters;
    }
    for (const char* at = converted;; at += 4) {
        char32_t character = 0;
        SDL_memcpy(&character, at, 4);
        if (character == 0) {
            break;
        }
        characters.push_back(character);
    }
    SDL_free(converted);
    return characters;
}

// Maps pixels, counted from the top left with y downwards, to clip space; the offsets stand in the
// last row, for row vectors. In a viewport of 640 by 480 the pixel (320, 120) becomes (0, 0.5).
Matrix4 PixelProjection(const Viewport& viewport) {
    const float w = static_cast<float>(viewport.width);
    const float h = static_cast<float>(viewport.height);
    return {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
}

// Renders each glyph at its first use, keeps it in the atlas texture and draws a text as one list
// of triangles. It owns the FreeType library and face, but only refers to the device, which must
// outlive it.
class FreeTypeFont final : public ITextFont {
public:
    FreeTypeFont(IDrawingDevice& device, FT_Library library, FT_Face face, std::shared_ptr<ITexture> atlas)
        : device_(device), library_(library), face_(face), atlas_(std::move(atlas)) {}
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;
    ~FreeTypeFont() override {
        // The face goes first: closing the library also frees the faces still open in it, and the
        // face would then be released twice.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }

    // FreeType gives these measures in 64ths of a pixel; the shift drops the fraction, so 1180
    // becomes 18.
    int LineHeight() const override { return static_cast<int>(face_->size->metrics.height >> 6); }

    bool Draw(float x, float y, std::string_view text, std::uint32_t argb) override {
        std::vector<TextVertex> vertices;
        // The caller's y is the top of the first line; the ascender leads from there down to the
        // baseline. With y 100, ascender 18 and a glyph top of 15, the bitmap starts at 103.
        const float ascender = static_cast<float>(face_->size->metrics.ascender >> 6);
        float penX = x;
        float penY = y;
        for (const char32_t character : Characters(text)) {
            if (character == U'\n') {
                penX = x;
                penY += static_cast<float>(LineHeight());
                continue;
            }
            const Glyph* glyph = Find(character);
            // A glyph that cannot be loaded or placed is left out without moving the pen, and the
            // result of Draw does not tell of it.
            if (glyph == nullptr) {
                continue;
            }
            AddQuad(vertices, *glyph, penX + glyph->left, penY + ascender - glyph->top, argb);
            penX += static_cast<float>(glyph->advance);
        }
        return vertices.empty() || DrawQuads(vertices);
    }

private:
    const Glyph* Find(char32_t character) {
        const auto found = glyphs_.find(character);
        if (found != glyphs_.end()) {
            return &found->second;
        }
        if (FT_Load_Char(face_, character, FT_LOAD_RENDER) != 0) {
            return nullptr;
        }
        // The face has a single slot, which the next load overwrites, so Place must copy the
        // bitmap before another character is loaded.
        const FT_GlyphSlot slot = face_->glyph;
        Glyph glyph;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<int>(slot->advance.x >> 6);
        if (!Place(glyph)) {
            return nullptr;
        }
        // Entered only after Place, which may empty the map. The pointer holds until a later Find
        // makes the atlas start over, so use it before the next call.
        return &glyphs_.emplace(character, glyph).first->second;
    }

    // Finds room for the glyph's bitmap in the atlas and copies it there; a full atlas starts over.
    bool Place(Glyph& glyph) {
        if (glyph.width == 0 || glyph.height == 0) {
            return true;
        }
        if (glyph.width > kAtlasSide || glyph.height > kAtlasSide) {
            return false;
        }
        // Glyphs fill rows from left to right with a free pixel between them. At pen 500 a glyph
        // 20 wide would end at 520, past 512, so a new row starts below the highest glyph of this
        // one.
        if (penX_ + glyph.width > kAtlasSide) {
            penX_ = 0;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + glyph.height > kAtlasSide) {
            glyphs_.clear();
            penX_ = penY_ = rowHeight_ = 0;
        }
        glyph.atlasX = penX_;
        glyph.atlasY = penY_;
        penX_ += glyph.width + 1;
        rowHeight_ = std::max(rowHeight_, glyph.height);
        const FT_Bitmap& bitmap = face_->glyph->bitmap;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                // Rows in FreeType's bitmap are pitch bytes apart, which may differ from the
                // width.
                const std::uint32_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                // White with the coverage as alpha: modulated with the vertex colour, it gives the
                // text's colour, fading at the edges. Coverage 128 becomes 0x80FFFFFF.
                pixels[static_cast<std::size_t>(row) * glyph.width + column] = coverage << 24 | 0x00FFFFFFu;
            }
        }
        const PixelRect rect{glyph.atlasX, glyph.atlasY, glyph.atlasX + glyph.width,
                             glyph.atlasY + glyph.height};
        return atlas_->Write(rect, pixels.data(), glyph.width);
    }

    static void AddQuad(std::vector<TextVertex>& vertices, const Glyph& glyph, float left, float top,
                        std::uint32_t argb) {
        const float l = left - 0.5f, t = top - 0.5f;
        const float r = l + static_cast<float>(glyph.width), b = t + static_cast<float>(glyph.height);
        const float side = kAtlasSide;
        // Texture coordinates are fractions of the atlas side: pixel 128 becomes 0.25.
        const float u0 = static_cast<float>(glyph.atlasX) / side,
                    v0 = static_cast<float>(glyph.atlasY) / side;
        const float u1 = static_cast<float>(glyph.atlasX + glyph.width) / side;
        const float v1 = static_cast<float>(glyph.atlasY + glyph.height) / side;
        const TextVertex tl{l, t, 0, argb, u0, v0}, tr{r, t, 0, argb, u1, v0};
        const TextVertex br{r, b, 0, argb, u1, v1}, bl{l, b, 0, argb, u0, v1};
        // Two triangles sharing the diagonal from top left to bottom right, six vertices for a
        // glyph.
        vertices.insert(vertices.end(), {tl, tr, br, tl, br, bl});
    }

    bool DrawQuads(const std::vector<TextVertex>& vertices) {
        // Everything set below is undone by PopState, also when the draw fails, so the caller's
        // state survives a text.
        device_.PushState();
        RasterState raster = device_.GetRasterState();
        raster.depthTest = false;
        raster.alphaTest = false;
        raster.wireframe = false;
        raster.cull = CullMode::None;
        device_.SetRasterState(raster);
        device_.SetBlend(BlendState{true, BlendFactor::SourceAlpha, BlendFactor::InverseSourceAlpha});
        device_.SetStageOperations(StageOperation::Modulate, StageOperation::Modulate);
        device_.SetShader(ShaderStage::Vertex, nullptr);
        device_.SetShader(ShaderStage::Pixel, nullptr);
        device_.SetTexture(0, atlas_);
        device_.SetSamplerFilters(
            0, SamplerFilters{TextureFilter::Point, TextureFilter::Point, TextureFilter::None});
        device_.SetTransform(TransformKind::World, IdentityMatrix());
        device_.SetTransform(TransformKind::View, IdentityMatrix());
        // The viewport is read at each draw, so the pixel scale follows a change of render target
        // or size.
        device_.SetTransform(TransformKind::Projection, PixelProjection(device_.GetViewport()));
        const bool drawn =
            device_.Draw(PrimitiveKind::TriangleList, kVertexPosition | kVertexColor | kVertexTexCoord,
                         vertices.data(), static_cast<int>(vertices.size() / 3));
        device_.PopState();
        return drawn;
    }

    IDrawingDevice& device_;
    FT_Library library_;
    FT_Face face_;
    std::shared_ptr<ITexture> atlas_;
    std::map<char32_t, Glyph> glyphs_;
    // Where the next glyph goes, and the height of the highest glyph in the current row.
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

const char* GothicFontFile() {
    for (const char* path : kGothicFontFiles) {
        // With an error code the check does not throw for a path it cannot examine; it counts as
        // no file.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ITextFont> OpenTextFont(IDrawingDevice& device, int height, std::string_view /*face*/) {
    const char* path = GothicFontFile();
    if (path == nullptr || height <= 0) {
        return nullptr;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        FT_Done_FreeType(library);
        return nullptr;
    }
    std::shared_ptr<ITexture> atlas =
        device.CreateTexture(kAtlasSide, kAtlasSide, PixelFormat::Argb8888, TextureUse::Image);
    // Width 0 means the same as the height. Until the font object exists, each failure must
    // release the face and library itself; afterwards its destructor does.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0 || !atlas) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return nullptr;
    }
    return std::make_unique<FreeTypeFont>(device, library, face, std::move(atlas));
}

}  // namespace platform
