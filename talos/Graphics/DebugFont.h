#pragma once
// Debug text drawn with an outline font: a sprite batch (TaDXSprite), a font drawn through it
// (TaDXFont) and the two together as the renderer's debug font (TaDebugFont). The renderer makes
// the debug font in its set-up and again after every device reset.

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/TextFont.h"
#include "talos/Graphics/Renderer.h"

namespace Talos::Graphics {

// A batch of text quads: nested Begin and End calls begin and end it once; while it runs the
// device blends with the source alpha.
class TaDXSprite {
public:
    TaDXSprite() = default;
    TaDXSprite(const TaDXSprite&) = delete;
    TaDXSprite& operator=(const TaDXSprite&) = delete;
    virtual ~TaDXSprite() { Destroy(); }

    // Ready to draw on the device, whose back buffer's size it reads: false without a device.
    bool Create(platform::IDrawingDevice* device);
    // False without a batch; counts the call, and the first of nested calls turns the device's
    // alpha blending on.
    bool Begin();
    // False without a batch; counts the call off, and the last gives the device back the blending
    // it had before the first Begin.
    bool End();
    void Destroy();

    platform::IDrawingDevice* GetDevice() const { return device_; }
    int GetBeginCount() const { return beginCount_; }
    int GetBackBufferWidth() const { return backBufferWidth_; }
    int GetBackBufferHeight() const { return backBufferHeight_; }

private:
    platform::IDrawingDevice* device_ = nullptr;
    int backBufferWidth_ = 0;
    int backBufferHeight_ = 0;
    platform::BlendState blendBefore_;
    int beginCount_ = 0;
};

struct TaFontDescription {
    std::int32_t height = 16;
    std::string faceName = "ゴシック体";  // at most 31 bytes are used
};

class TaDXFont final : public TaGraphicsObject {
public:
    explicit TaDXFont(TaRenderer* renderer) : TaGraphicsObject(renderer) {}
    ~TaDXFont() override { Release(); }

    // The renderer replaces the whole debug font after a reset, so these do nothing.
    void ReleaseResources() override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    // The font of the description (null: height 16, "ゴシック体") on the sprite's device: false when
    // it cannot be made (the default description is kept then).
    bool Create(TaDXSprite* sprite, const TaFontDescription* description);
    // The text with its top-left corner at (x, y), not clipped, in the ARGB colour: false without a font.
    bool DrawString(int x, int y, const char* text, std::uint32_t color);
    // The formatted text (at most 1023 bytes) drawn as DrawString does.
    bool DrawFormat(int x, int y, std::uint32_t color, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    // DrawFormat with the arguments as a list.
    bool DrawFormatList(int x, int y, std::uint32_t color, const char* format, std::va_list arguments);
    // Releases the font, back to the default description, without a sprite.
    void Release();

    const TaFontDescription& GetDescription() const { return description_; }

private:
    TaDXSprite* sprite_ = nullptr;
    TaFontDescription description_;
    std::unique_ptr<platform::ITextFont> font_;
};

// At most this many bytes of a formatted text are drawn.
inline constexpr std::size_t kDebugTextLimit = 1023;

class ITalosDebugFont {
public:
    virtual ~ITalosDebugFont() = default;
    virtual bool Begin() = 0;
    virtual bool End() = 0;
    // Formats once into its own buffer and draws the text unchanged.
    virtual bool DrawFormat(int x, int y, std::uint32_t color, const char* format, ...)
        __attribute__((format(printf, 5, 6))) = 0;
    virtual bool DrawString(int x, int y, const char* text, std::uint32_t color) = 0;
};

class TaDebugFont final : public ITalosDebugFont {
public:
    // The sprite on the renderer's device and the font through it, 12 pixels of "ゴシック体"; when a
    // step fails the drawing calls answer false.
    explicit TaDebugFont(TaRenderer* renderer);
    ~TaDebugFont() override;

    bool Begin() override { return sprite_.Begin(); }
    bool End() override { return sprite_.End(); }
    bool DrawFormat(int x, int y, std::uint32_t color, const char* format, ...) override
        __attribute__((format(printf, 5, 6)));
    bool DrawString(int x, int y, const char* text, std::uint32_t color) override {
        return font_.DrawString(x, y, text, color);
    }

    TaDXSprite& GetSprite() { return sprite_; }
    TaDXFont& GetFont() { return font_; }

private:
    TaDXSprite sprite_;
    TaDXFont font_;
};

}  // namespace Talos::Graphics
