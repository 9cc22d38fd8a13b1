/*
 * Draws formatted debug text through a platform font opened on the renderer's device. The sprite
 * object has to be created first, since the font takes its device from there; the sprite's Begin
 * and End bracket drawing with alpha blending. If either creation fails, the draw calls just
 * return false.
 */
#include "talos/Graphics/DebugFont.h"

#include <cstdarg>
#include <cstdio>

#include "talos/Utility/ShiftJis.h"

namespace Talos::Graphics {
namespace {

constexpr std::size_t kFaceNameLimit = 31;
constexpr std::int32_t kDebugFontHeight = 12;
constexpr platform::BlendState kAlphaBlend{true, platform::BlendFactor::SourceAlpha,
                                           platform::BlendFactor::InverseSourceAlpha};

}  // namespace

bool TaDXSprite::Create(platform::IDrawingDevice* device) {
    Destroy();
    if (device == nullptr) {
        return false;
    }
    // The back buffer's size is read once, here; a later change of size needs another Create.
    const std::shared_ptr<platform::ITexture> backBuffer = device->BackBuffer();
    if (backBuffer == nullptr) {
        return false;
    }
    device_ = device;
    backBufferWidth_ = backBuffer->Width();
    backBufferHeight_ = backBuffer->Height();
    return true;
}

bool TaDXSprite::Begin() {
    if (device_ == nullptr) {
        return false;
    }
    // Pairs may nest: only the outermost Begin saves the device's blend state and only its
    // matching End puts it back. With two Begins, the first End merely lowers the count from 2 to
    // 1.
    if (beginCount_++ == 0) {
        blendBefore_ = device_->GetBlend();
        device_->SetBlend(kAlphaBlend);
    }
    return true;
}

bool TaDXSprite::End() {
    if (device_ == nullptr) {
        return false;
    }
    // An End without a Begin changes nothing, so the count never drops below 0.
    if (beginCount_ > 0 && --beginCount_ == 0) {
        device_->SetBlend(blendBefore_);
    }
    return true;
}

void TaDXSprite::Destroy() {
    device_ = nullptr;
    backBufferWidth_ = backBufferHeight_ = 0;
    beginCount_ = 0;
}

bool TaDXFont::Create(TaDXSprite* sprite, const TaFontDescription* description) {
    // The old font goes first, so a failed Create leaves no font at all rather than the previous
    // one.
    Release();
    if (sprite == nullptr || sprite->GetDevice() == nullptr) {
        return false;
    }
    TaFontDescription wanted = description != nullptr ? *description : TaFontDescription{};
    // The name is limited to 31 bytes; the Shift-JIS helper chooses the length because a plain cut
    // could split a two-byte character.
    wanted.faceName.resize(Utility::SjisPrefixLength(wanted.faceName, kFaceNameLimit));
    font_ = platform::OpenTextFont(*sprite->GetDevice(), wanted.height, wanted.faceName);
    if (font_ == nullptr) {
        return false;
    }
    // Stored only once the font is open, so description and sprite stay empty after a failure.
    description_ = wanted;
    sprite_ = sprite;
    return true;
}

bool TaDXFont::DrawString(int x, int y, const char* text, std::uint32_t color) {
    if (font_ == nullptr || text == nullptr) {
        return false;
    }
    return font_->Draw(static_cast<float>(x), static_cast<float>(y), text, color);
}

bool TaDXFont::DrawFormat(int x, int y, std::uint32_t color, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const bool drawn = DrawFormatList(x, y, color, format, arguments);
    va_end(arguments);
    return drawn;
}

bool TaDXFont::DrawFormatList(int x, int y, std::uint32_t color, const char* format, std::va_list arguments) {
    if (format == nullptr) {
        return false;
    }
    char buffer[kDebugTextLimit + 1];
    // Text longer than kDebugTextLimit bytes is cut, not refused; vsnprintf still ends it with a
    // zero. The argument list is used up here, and the caller may only call va_end on it.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return DrawString(x, y, buffer, color);
}

void TaDXFont::Release() {
    font_.reset();
    description_ = TaFontDescription{};
    sprite_ = nullptr;
}

TaDebugFont::TaDebugFont(TaRenderer* renderer) : font_(renderer) {
    // The renderer must not be null. A failure is not reported here; it shows as false from
    // DrawFormat.
    if (sprite_.Create(renderer->Device())) {
        const TaFontDescription description{kDebugFontHeight, "ゴシック体"};
        font_.Create(&sprite_, &description);
    }
}

TaDebugFont::~TaDebugFont() {
    // The font goes before the sprite it points to.
    font_.Release();
    sprite_.Destroy();
}

bool TaDebugFont::DrawFormat(int x, int y, std::uint32_t color, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // Variable arguments cannot be passed on to another "..." function, so this calls the list
    // form.
    const bool drawn = font_.DrawFormatList(x, y, color, format, arguments);
    va_end(arguments);
    return drawn;
}

}  // namespace Talos::Graphics
