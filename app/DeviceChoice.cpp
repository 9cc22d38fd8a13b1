/*
 * Turns the wanted window size and mode into device parameters by enumerating the display modes
 * and letting the enumeration choose.
 */
#include "app/DeviceChoice.h"

#include "talos/Graphics/Enumeration.h"

bool ChooseDeviceParams(platform::IWindow* window, platform::IDrawingSystem* system, bool fullscreen,
                        int width, int height, Talos::Graphics::DeviceParams& params) {
    Talos::Graphics::D3DEnumeration enumeration;
    // Zero means success; on failure `params` has not been touched yet.
    if (enumeration.Enumerate(window, system, static_cast<std::int16_t>(width),
                              static_cast<std::int16_t>(height)) != 0) {
        return false;
    }
    Talos::Graphics::DeviceSettings chosen;
    if (fullscreen) {
        enumeration.ChooseFullscreenSettings(chosen);
    } else {
        enumeration.ChooseWindowedSettings(chosen);
    }
    params.fullScreen = fullscreen;
    // The back buffer takes the chosen size, which need not be the requested one.
    params.backBufferWidth = static_cast<std::uint32_t>(chosen.setup.backBufferWidth);
    params.backBufferHeight = static_cast<std::uint32_t>(chosen.setup.backBufferHeight);
    return true;
}
