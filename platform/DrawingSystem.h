#pragma once
// The machine's graphics system: its adapters (one per display) with their display modes, the
// device kinds an adapter offers with their capabilities and the surface formats they take, and
// opening a drawing device on a window.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawingDevice.h"
#include "platform/DrawingTypes.h"
#include "platform/Window.h"

namespace platform {

class IDrawingSystem {
public:
    virtual ~IDrawingSystem() = default;

    virtual int AdapterCount() const = 0;
    // The adapter's name as Shift-JIS; empty for an adapter that does not exist.
    virtual std::string AdapterDescription(int adapter) const = 0;
    // Every display mode of the adapter in the format; none for an adapter that does not exist.
    virtual std::vector<DisplayMode> DisplayModes(int adapter, PixelFormat format) const = 0;
    // The mode the adapter's display shows now; nothing when it cannot be read.
    virtual std::optional<DisplayMode> CurrentDisplayMode(int adapter) const = 0;
    // The size of the primary screen in pixels.
    virtual void PrimaryScreenSize(int& width, int& height) const = 0;

    // What a device of the kind can do on the adapter; nothing when the adapter has no such kind.
    virtual std::optional<DeviceCaps> Capabilities(int adapter, DeviceKind kind) const = 0;
    // Whether a device of the kind really opens (a small windowed one, closed at once).
    virtual bool ProbeDevice(int adapter, DeviceKind kind) = 0;
    // Whether the device kind presents a back buffer of the format while the display shows the
    // display format, in a window or full screen.
    virtual bool SupportsBackBuffer(int adapter, DeviceKind kind, PixelFormat display, PixelFormat backBuffer,
                                    bool windowed) const = 0;
    // Whether drawing into a texture of the format can blend with what it holds.
    virtual bool SupportsBlending(int adapter, DeviceKind kind, PixelFormat display,
                                  PixelFormat format) const = 0;
    // Whether the depth format can go with the back-buffer format.
    virtual bool SupportsDepth(int adapter, DeviceKind kind, PixelFormat display, PixelFormat backBuffer,
                               DepthFormat depth) const = 0;
    // The number of quality levels of multisampling with `samples` samples a pixel (0: none) on a
    // surface of the format; nothing when the device cannot multisample it so.
    virtual std::optional<std::uint32_t> MultisampleQualities(int adapter, DeviceKind kind,
                                                              PixelFormat format, bool windowed,
                                                              int samples) const = 0;
    virtual std::optional<std::uint32_t> DepthMultisampleQualities(int adapter, DeviceKind kind,
                                                                   DepthFormat format, bool windowed,
                                                                   int samples) const = 0;

    // Opens a device of the kind drawing into the window; null when the adapter, the kind or the
    // set-up is refused.
    virtual std::unique_ptr<IDrawingDevice> OpenDevice(int adapter, DeviceKind kind, IWindow& window,
                                                       const DeviceSetup& setup) = 0;
};

// The graphics system of SDL2 and OpenGL 3.3; null when no video system can be started.
std::unique_ptr<IDrawingSystem> CreateDrawingSystem();

}  // namespace platform
