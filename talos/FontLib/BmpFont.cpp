#include "talos/FontLib/BmpFont.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Text.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FontLib/CharKey.h"

namespace Talos::FontLib {
namespace {

constexpr std::uint8_t kSignature[4] = {'B', 'M', 'F', 3};
constexpr std::uint32_t kBlockHeaderSize = 5;  // type byte and 32-bit size
constexpr std::uint8_t kInfoBlock = 1;
constexpr std::uint8_t kCommonBlock = 2;
constexpr std::uint8_t kCharsBlock = 4;
constexpr std::uint32_t kCommonPageCountAt = 8;
constexpr std::uint32_t kCharRecordSize = 20;
constexpr std::uint8_t kAllChannels = 15;
constexpr std::uint32_t kLargestOneByteId = 127;

std::uint16_t Read16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    return Read16(bytes) | static_cast<std::uint32_t>(Read16(bytes + 2)) << 16;
}

// The key of a glyph id: ids up to 127 as they are, others as one UTF-16 unit in Shift-JIS (the
// first two bytes of the result, or its one byte), or the id itself when that has no Shift-JIS form.
std::uint32_t KeyOfId(std::uint32_t id, const std::string& sjis) {
    if (id <= kLargestOneByteId || sjis.empty()) {
        return id;
    }
    const auto first = static_cast<unsigned char>(sjis[0]);
    return sjis.size() == 1 ? first : first + 256u * static_cast<unsigned char>(sjis[1]);
}

CharDesc DescOf(const std::uint8_t* record) {
    CharDesc glyph;
    const float x = Read16(record + 4);
    const float y = Read16(record + 6);
    glyph.left = x;
    glyph.top = y;
    glyph.right = x + Read16(record + 8);
    glyph.bottom = y + Read16(record + 10);
    glyph.xOffset = static_cast<std::int8_t>(record[12]);
    glyph.yOffset = static_cast<std::int8_t>(record[14]);
    glyph.xAdvance = record[16];
    glyph.page = record[18];
    return glyph;
}

}  // namespace

void CBmpFont::SetRenderer(Graphics::ITextureMaker* textures, Graphics::ISpriteSink* sprites) {
    textures_ = textures;
    sprites_ = sprites;
}

bool CBmpFont::Load(const std::uint8_t* data, std::uint32_t size) {
    if (textures_ == nullptr) {
        return false;
    }
    Release();
    FileArchiver::TaArchiveManager archive;
    if (!FileArchiver::OpenInMemory(archive, data, size)) {
        return false;
    }
    bool loaded;
    {
        const FileArchiver::TaEntryBytes file(archive, 0);
        loaded = !file.Empty() && ReadFontFile(file.Data(), file.Size());
    }
    if (!loaded || !CreatePages(archive)) {
        Release();
        return false;
    }
    return true;
}

bool CBmpFont::LoadPages(const std::uint8_t* data, std::uint32_t size) {
    if (textures_ == nullptr) {
        return false;
    }
    FileArchiver::TaArchiveManager archive;
    if (!FileArchiver::OpenInMemory(archive, data, size)) {
        return false;
    }
    if (!CreatePages(archive)) {
        Release();
        return false;
    }
    return true;
}

void CBmpFont::ReleasePages() {
    std::fill(pages_.begin(), pages_.end(), nullptr);
}

void CBmpFont::Release() {
    pages_.clear();
    glyphMap_.Clear();
    glyphs_.clear();
    advances_ = {};
    size_ = 0;
    lineHeight_ = 0;
    maxAdvance_ = 0;
    pageCount_ = 0;
}

bool CBmpFont::ReadFontFile(const std::uint8_t* bytes, std::uint32_t size) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
        return false;
    }
    std::uint32_t at = sizeof kSignature;
    while (at < size) {
        if (size - at < kBlockHeaderSize) {
            return false;  // a block header cut off by the end of the file
        }
        const std::uint8_t type = bytes[at];
        const std::uint32_t length = Read32(bytes + at + 1);
        at += kBlockHeaderSize;
        if (length == 0) {
            break;
        }
        if (length > size - at || !ReadBlock(type, bytes + at, length)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool CBmpFont::ReadBlock(std::uint8_t type, const std::uint8_t* content, std::uint32_t length) {
    switch (type) {
        case kInfoBlock:
            size_ = content[0];
            return true;
        case kCommonBlock:
            if (length <= kCommonPageCountAt) {
                return false;
            }
            lineHeight_ = content[0];
            pageCount_ = content[kCommonPageCountAt];
            pages_.assign(pageCount_, nullptr);
            return true;
        case kCharsBlock:
            return ReadChars(content, length);
        default:
            return true;  // page names and kerning pairs are not used
    }
}

bool CBmpFont::ReadChars(const std::uint8_t* content, std::uint32_t length) {
    const std::uint32_t count = length / kCharRecordSize;
    std::u16string units(count, u'\0');
    for (std::uint32_t i = 0; i < count; ++i) {
        units[i] = static_cast<char16_t>(Read32(content + i * kCharRecordSize));
    }
    const std::vector<std::string> sjis = platform::Utf16UnitsToSjis(units);
    glyphMap_.Reserve(glyphMap_.Count() + count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* record = content + i * kCharRecordSize;
        if (record[19] != kAllChannels) {
            return false;
        }
        glyphs_.push_back(DescOf(record));
        maxAdvance_ = std::max(maxAdvance_, glyphs_.back().xAdvance);
        const std::uint32_t key = KeyOfId(Read32(record), sjis[i]);
        glyphMap_.Insert(key, &glyphs_.back());
        TableAdvance(key, glyphs_.back().xAdvance);
    }
    return true;
}

void CBmpFont::TableAdvance(std::uint32_t key, std::uint8_t advance) {
    if (key >= kTabledKeys) {
        return;
    }
    if (advances_.empty()) {
        advances_.assign(kTabledKeys, 0);
    }
    advances_[key] = advance;  // a later glyph of the same key replaces it, as in the map
}

bool CBmpFont::CreatePages(FileArchiver::TaArchiveManager& archive) {
    for (std::uint32_t i = 0; i < pages_.size(); ++i) {
        const FileArchiver::TaEntryBytes image(archive, i + 1);
        pages_[i] = image.Empty() ? nullptr : textures_->CreateFromMemory(image.Data(), image.Size());
        if (pages_[i] == nullptr) {
            return false;
        }
    }
    return true;
}

const CharDesc* CBmpFont::FindGlyph(std::uint32_t key) const {
    const CharDesc* const* glyph = glyphMap_.Find(key);
    return glyph != nullptr ? *glyph : nullptr;
}

const Graphics::IDeviceTexture* CBmpFont::PageOf(const CharDesc& glyph) const {
    return glyph.page < pages_.size() ? pages_[glyph.page].get() : nullptr;
}

void CBmpFont::DrawGlyph(const CharDesc& glyph, float x, float y, float scale) const {
    const Graphics::IDeviceTexture* page = PageOf(glyph);
    if (page == nullptr) {
        return;
    }
    Graphics::TaRect destination;
    destination.left = x + glyph.xOffset * scale;
    destination.top = y + glyph.yOffset * scale;
    destination.right = destination.left + (glyph.right - glyph.left) * scale;
    destination.bottom = destination.top + (glyph.bottom - glyph.top) * scale;
    sprites_->DrawTexture(*page, destination, {glyph.left, glyph.top, glyph.right, glyph.bottom});
}

void CBmpFont::DrawText(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                        std::uint32_t byteBound, float letterSpacing, float lineSpacing) const {
    DrawRun(text, x, y, color, byteBound, 1.0f, letterSpacing, lineSpacing);
}

void CBmpFont::DrawTextScaled(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                              float scale, float letterSpacing, float lineSpacing) const {
    DrawRun(text, x, y, color, kNoBound, scale, letterSpacing, lineSpacing);
}

void CBmpFont::DrawRun(std::string_view text, float x, float y, const Graphics::DrawColor& color,
                       std::uint32_t byteBound, float scale, float letterSpacing, float lineSpacing) const {
    if (sprites_ == nullptr) {
        return;
    }
    text = UpToNul(text);
    sprites_->ResetStates();
    sprites_->SetColor(color);
    const float lineStep = lineHeight_ * scale + lineSpacing;
    float penX = x;
    float penY = y;
    for (std::size_t at = 0; at < text.size() && at < byteBound;) {
        const SjisChar c = ReadSjisChar(text, at);
        at += c.length;
        if (c.key == kLineBreakKey) {
            penX = x;
            penY += lineStep;
        } else if (c.key == kSpaceKey) {
            penX += (size_ / 2) * scale;
        } else if (c.key == kFullWidthSpaceKey) {
            penX += size_ * scale;
        } else if (const CharDesc* glyph = FindGlyph(c.key)) {
            DrawGlyph(*glyph, penX, penY, scale);
            penX += glyph->xAdvance * scale;
        } else {
            penX += size_ * scale;  // a character the font lacks
        }
        penX += letterSpacing;
    }
    sprites_->ResetStates();
}

int CBmpFont::DrawNumber(std::int32_t value, float x, float y, const Graphics::DrawColor& color,
                         float letterSpacing) const {
    if (sprites_ == nullptr) {
        return 0;
    }
    // Widened first, so that the magnitude of the smallest value has its digits too.
    const std::string digits = std::to_string(static_cast<std::int64_t>(value));
    sprites_->ResetStates();
    sprites_->SetColor(color);
    float penX = x;
    for (const char digit : digits) {
        if (const CharDesc* glyph = FindGlyph(static_cast<unsigned char>(digit))) {
            DrawGlyph(*glyph, penX, y, 1.0f);
            penX += glyph->xAdvance;
        }
        penX += letterSpacing;
    }
    sprites_->ResetStates();
    return static_cast<int>(penX - x);
}

int CBmpFont::DrawNumberRightAligned(std::int32_t value, float x, float y, const Graphics::DrawColor& color,
                                     float letterSpacing) const {
    if (sprites_ == nullptr) {
        return 0;
    }
    sprites_->ResetStates();
    sprites_->SetColor(color);
    // The magnitude in unsigned arithmetic, where the smallest value has one too.
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    float penX = x;
    for (;;) {
        if (const CharDesc* glyph = FindGlyph('0' + magnitude % 10)) {
            penX -= glyph->xAdvance;
            DrawGlyph(*glyph, penX, y, 1.0f);
        }
        magnitude /= 10;
        if (magnitude == 0) {
            break;
        }
        penX -= letterSpacing;
    }
    if (value < 0) {
        if (const CharDesc* glyph = FindGlyph('-')) {
            penX -= glyph->xAdvance + letterSpacing;
            DrawGlyph(*glyph, penX, y, 1.0f);
        }
    }
    sprites_->ResetStates();
    return static_cast<int>(x - penX);
}

std::uint32_t CBmpFont::GetCharWidth(std::uint32_t key) const {
    if (key == 0) {
        return 0;
    }
    if (key == kSpaceKey) {
        return size_ / 2;
    }
    if (key == kFullWidthSpaceKey) {
        return size_;
    }
    if (key < advances_.size()) {
        return advances_[key];
    }
    const CharDesc* glyph = FindGlyph(key);
    return glyph != nullptr ? glyph->xAdvance : 0;
}

std::uint32_t CBmpFont::GetTextWidth(std::string_view text, int letterSpacing) const {
    text = UpToNul(text);
    std::int64_t width = 0;
    ForEachSjisChar(text, [&](const SjisChar& c, std::size_t) {
        width += static_cast<std::int64_t>(GetCharWidth(c.key)) + letterSpacing;
    });
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(width, 0, UINT32_MAX));
}

std::uint32_t CBmpFont::GetTextHeight(std::string_view text, int lineSpacing) const {
    text = UpToNul(text);
    std::int64_t breaks = 0;
    ForEachSjisChar(text, [&](const SjisChar& c, std::size_t) { breaks += c.key == kLineBreakKey ? 1 : 0; });
    const std::int64_t height = lineHeight_ + breaks * (lineHeight_ + lineSpacing);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(height, 0, UINT32_MAX));
}

}  // namespace Talos::FontLib
