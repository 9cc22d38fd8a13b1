#pragma once
// A bitmap font: glyph images on texture pages, described by a file in the BMFont binary format
// version 3, loaded from one entry of the font catalogue. That entry is an archive whose entry 0
// is the BMFont file and whose entries 1 to n are the page images, page 0 first (the page names
// in the file are not used). Glyphs are keyed by Shift-JIS character (see CharKey.h); the font
// draws and measures Shift-JIS texts and decimal numbers.
//
// Drawing runs inside a draw callback of the render queue while the sprite drawer is begun; each
// drawing call leaves the drawer in its reset state (alpha blending, modulation, white).

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureMaker.h"
#include "talos/System/BinarySearchMap.h"

namespace Talos::FontLib {

// One glyph: its rectangle on its page in texels, which is also the source rectangle it is drawn
// from, its offsets from the pen position, its advance and its page.
struct CharDesc {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    std::int8_t xOffset = 0;
    std::int8_t yOffset = 0;
    std::uint8_t xAdvance = 0;
    std::uint8_t page = 0;
};

class CBmpFont {
public:
    // The byte bound of DrawText that reads the whole text.
    static constexpr std::uint32_t kNoBound = 0xFFFFFFFFu;

    CBmpFont() = default;
    CBmpFont(const CBmpFont&) = delete;
    CBmpFont& operator=(const CBmpFont&) = delete;
    virtual ~CBmpFont() { Release(); }

    // The renderer's texture maker, which creates the pages, and its sprite drawer, which draws
    // (neither owned). Set before loading; kept by Release.
    void SetRenderer(Graphics::ITextureMaker* textures, Graphics::ISpriteSink* sprites);

    // Replaces the font's content with the font held in the catalogue entry; false without a
    // texture maker (nothing changes), or when the entry is no such archive, the file is not
    // BMFont version 3, a block runs past the file, a glyph is not in all four channels, or a
    // page is missing or no image (the font is then empty).
    bool Load(const std::uint8_t* data, std::uint32_t size);
    // Creates the page textures again from the same entry, keeping the glyphs (after a device
    // reset); false without a texture maker, or when the entry is no archive (nothing changes) or
    // a page is missing or no image (the font is then empty).
    bool LoadPages(const std::uint8_t* data, std::uint32_t size);
    // Releases every page texture and keeps empty slots (before a device reset).
    void ReleasePages();
    // Releases the pages, frees the glyphs and sets the sizes to 0.
    void Release();

    // Draws the text with the top left of its first line at (x, y): at most `byteBound` bytes
    // (a two-byte character that begins before the bound is drawn whole), line breaks starting
    // new lines, the letter spacing after every character and the line spacing between lines.
    void DrawText(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                  std::uint32_t byteBound, float letterSpacing, float lineSpacing) const;
    // As DrawText with every glyph, advance and line height scaled (the spacings are not).
    void DrawTextScaled(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                        float scale, float letterSpacing, float lineSpacing) const;
    // Draws the value in decimal from x to the right; returns the width drawn.
    int DrawNumber(std::int32_t value, float x, float y, const Graphics::DrawColor& color,
                   float letterSpacing) const;
    // Draws the value in decimal so that it ends at x; returns the width drawn.
    int DrawNumberRightAligned(std::int32_t value, float x, float y, const Graphics::DrawColor& color,
                               float letterSpacing) const;

    // The advance of one character: 0 for key 0 and for a character the font lacks, half the
    // size for a space and the size for a full-width space.
    std::uint32_t GetCharWidth(std::uint32_t key) const;
    // The width of the text as one line: every character's width plus the letter spacing (0 at
    // the least).
    std::uint32_t GetTextWidth(std::string_view text, int letterSpacing) const;
    // The height of the text's lines: the line height, and for each line break the line height
    // and the line spacing more.
    std::uint32_t GetTextHeight(std::string_view text, int lineSpacing) const;

    // The glyph of a character key, or null.
    const CharDesc* FindGlyph(std::uint32_t key) const;

    std::uint8_t GetSize() const { return size_; }
    std::uint8_t GetLineHeight() const { return lineHeight_; }
    std::uint8_t GetMaxAdvance() const { return maxAdvance_; }
    std::uint8_t GetPageCount() const { return pageCount_; }
    std::size_t GetGlyphCount() const { return glyphs_.size(); }

private:
    bool ReadFontFile(const std::uint8_t* bytes, std::uint32_t size);
    bool ReadBlock(std::uint8_t type, const std::uint8_t* content, std::uint32_t length);
    bool ReadChars(const std::uint8_t* content, std::uint32_t length);
    bool CreatePages(FileArchiver::TaArchiveManager& archive);
    // The page texture of a glyph, or null when its page is out of range or not loaded.
    const Graphics::IDeviceTexture* PageOf(const CharDesc& glyph) const;
    void DrawGlyph(const CharDesc& glyph, float x, float y, float scale) const;
    void DrawRun(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                 std::uint32_t byteBound, float scale, float letterSpacing, float lineSpacing) const;
    // Keeps a glyph's advance in the table of the keys below kTabledKeys.
    void TableAdvance(std::uint32_t key, std::uint8_t advance);

    // Every two-byte key has a slot in the advance table, so measuring needs no search.
    static constexpr std::uint32_t kTabledKeys = 0x10000;

    std::uint8_t size_ = 0;
    std::uint8_t lineHeight_ = 0;
    std::uint8_t maxAdvance_ = 0;
    std::uint8_t pageCount_ = 0;
    std::vector<Graphics::TextureRef> pages_;
    std::deque<CharDesc> glyphs_;  // in file order; the map points into it
    System::binary_search_map<std::uint32_t, const CharDesc*> glyphMap_;
    std::vector<std::uint8_t> advances_;  // by key; 0 for a character the font lacks; empty unloaded
    Graphics::ITextureMaker* textures_ = nullptr;
    Graphics::ISpriteSink* sprites_ = nullptr;
};

}  // namespace Talos::FontLib
