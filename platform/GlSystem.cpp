// The graphics system on SDL2's displays and an OpenGL 3.3 core context made with the window.

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "platform/DrawingSystem.h"
#include "platform/GlDevice.h"
#include "platform/SdlSystems.h"
#include "platform/SdlWindow.h"
#include "platform/Text.h"
#include "platform/VideoSystem.h"

namespace platform {
namespace {

// Formats outside this list become Unknown rather than failing. Comparisons against a named format
// then simply miss, while asking DisplayModes for Unknown matches the modes whose formats have no
// case here.
PixelFormat FromSdlFormat(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB888:
            return PixelFormat::Xrgb8888;
        case SDL_PIXELFORMAT_ARGB8888:
            return PixelFormat::Argb8888;
        case SDL_PIXELFORMAT_RGB555:
            return PixelFormat::Xrgb1555;
        case SDL_PIXELFORMAT_ARGB1555:
            return PixelFormat::Argb1555;
        case SDL_PIXELFORMAT_RGB565:
            return PixelFormat::Rgb565;
        case SDL_PIXELFORMAT_ARGB2101010:
            return PixelFormat::Argb2101010;
        default:
            return PixelFormat::Unknown;
    }
}

// The refresh rate is passed on as SDL reports it, which is 0 where SDL does not know it.
DisplayMode FromSdlMode(const SDL_DisplayMode& mode) {
    return DisplayMode{mode.w, mode.h, mode.refresh_rate, FromSdlFormat(mode.format)};
}

bool IsEightBitColor(PixelFormat format) {
    return format == PixelFormat::Xrgb8888 || format == PixelFormat::Argb8888;
}

// Every OpenGL device draws into buffers of its own, so its answers do not depend on the display's
// format: eight bits a colour channel, the common depth formats, no multisampling.
class GlSystem final : public IDrawingSystem {
public:
    GlSystem() = default;
    GlSystem(const GlSystem&) = delete;
    GlSystem& operator=(const GlSystem&) = delete;
    // SDL counts the starts of a subsystem, so this gives back one start and leaves video running
    // for other holders.
    ~GlSystem() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // SDL answers a failure with a negative number. Clamped to 0, it makes the range check in
    // Capabilities refuse every adapter.
    int AdapterCount() const override { return std::max(SDL_GetNumVideoDisplays(), 0); }

    std::string AdapterDescription(int adapter) const override {
        const char* name = SDL_GetDisplayName(adapter);
        return name != nullptr ? Utf8ToSjis(name) : std::string();
    }

    // The format must match exactly: asking for Argb8888 does not list Xrgb8888 modes. Modes that
    // differ only in refresh rate stay separate entries. A failed count is negative, so the loop
    // does not run and the list is empty.
    std::vector<DisplayMode> DisplayModes(int adapter, PixelFormat format) const override {
        std::vector<DisplayMode> modes;
        const int count = SDL_GetNumDisplayModes(adapter);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(adapter, i, &mode) == 0 && FromSdlFormat(mode.format) == format) {
                modes.push_back(FromSdlMode(mode));
            }
        }
        return modes;
    }

    std::optional<DisplayMode> CurrentDisplayMode(int adapter) const override {
        SDL_DisplayMode mode;
        // The desktop mode stays the same while a fullscreen window has switched the display to
        // another mode.
        if (SDL_GetDesktopDisplayMode(adapter, &mode) != 0) {
            return std::nullopt;
        }
        return FromSdlMode(mode);
    }

    void PrimaryScreenSize(int& width, int& height) const override {
        // Zeroed first because the result of the query is not checked: a query that fills nothing
        // in gives 0 x 0, not stray values.
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(0, &mode);
        width = mode.w;
        height = mode.h;
    }

    std::optional<DeviceCaps> Capabilities(int adapter, DeviceKind kind) const override {
        if (kind != DeviceKind::Hardware || adapter < 0 || adapter >= AdapterCount()) {
            return std::nullopt;
        }
        return GlDeviceCaps();
    }

    // Creates no context, so a true answer covers only the kind and the adapter range. OpenDevice
    // can still return null when the driver has no 3.3 core context.
    bool ProbeDevice(int adapter, DeviceKind kind) override {
        return Capabilities(adapter, kind).has_value();
    }

    bool SupportsBackBuffer(int, DeviceKind, PixelFormat display, PixelFormat backBuffer,
                            bool windowed) const override {
        // The display's format counts only in fullscreen: an Argb8888 back buffer over an Rgb565
        // display is accepted windowed and refused fullscreen.
        return IsEightBitColor(backBuffer) && (windowed || display == PixelFormat::Xrgb8888);
    }

    bool SupportsBlending(int, DeviceKind, PixelFormat, PixelFormat format) const override {
        return IsEightBitColor(format);
    }

    bool SupportsDepth(int, DeviceKind, PixelFormat, PixelFormat, DepthFormat depth) const override {
        return depth == DepthFormat::Depth16 || depth == DepthFormat::Depth24 ||
               depth == DepthFormat::Depth24Stencil8 || depth == DepthFormat::Depth32;
    }

    std::optional<std::uint32_t> MultisampleQualities(int, DeviceKind, PixelFormat, bool,
                                                      int samples) const override {
        // Zero samples, meaning no multisampling, has one quality level. Any other count, 1
        // included, gets nothing. DepthMultisampleQualities answers the same way, so colour and
        // depth agree.
        return samples == 0 ? std::optional<std::uint32_t>(1) : std::nullopt;
    }

    std::optional<std::uint32_t> DepthMultisampleQualities(int, DeviceKind, DepthFormat, bool,
                                                           int samples) const override {
        return samples == 0 ? std::optional<std::uint32_t>(1) : std::nullopt;
    }

    // The adapter is only checked for range; the context is made for the window wherever it
    // stands. Null means a window without an SDL handle, a refused adapter or kind, or no usable
    // context.
    std::unique_ptr<IDrawingDevice> OpenDevice(int adapter, DeviceKind kind, IWindow& window,
                                               const DeviceSetup& setup) override {
        SDL_Window* native = NativeWindow(&window);
        if (native == nullptr || !Capabilities(adapter, kind)) {
            return nullptr;
        }
        // SDL reads these attributes when it creates a context, so they must be set before
        // SDL_GL_CreateContext.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GLContext context = SDL_GL_CreateContext(native);
        if (context == nullptr) {
            std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
            return nullptr;
        }
        // Epoxy gives the version as ten times the major number plus the minor, so 3.3 reads 33.
        // It asks the current context, so this must come after creation, which makes the context
        // current, and before the release below.
        const bool usable = epoxy_gl_version() >= 33;
        SDL_GL_MakeCurrent(native, nullptr);
        // Wrapped before the version result is acted on, so the context has an owner on both
        // paths.
        auto shared = std::make_shared<GlContext>(native, context);
        if (!usable) {
            return nullptr;
        }
        return GlDevice::Create(std::move(shared), setup);
    }
};

}  // namespace

std::unique_ptr<IDrawingSystem> CreateDrawingSystem() {
    // The order matters: StartSdlSystems runs only once KeepVideoSystem has succeeded. The
    // GlSystem is made last because its destructor quits the video subsystem, which a failed start
    // must not lead to.
    if (!KeepVideoSystem() || !StartSdlSystems(SDL_INIT_VIDEO)) {
        return nullptr;
    }
    return std::make_unique<GlSystem>();
}

}  // namespace platform
