#pragma once
// A temporary list of the graphics system's adapters, their display modes and the device
// combinations they can draw with, from which the back-buffer size for a window or for full screen
// is chosen. It owns its records; Clear deletes them, and its users clear it as soon as they have
// their choice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingSystem.h"

namespace Talos::Graphics {

struct AdapterInfo;
struct DeviceInfo;

struct DeviceCombo {
    AdapterInfo* adapterInfo = nullptr;
    DeviceInfo* deviceInfo = nullptr;
    int adapterOrdinal = 0;
    platform::DeviceKind deviceKind = platform::DeviceKind::Hardware;
    platform::PixelFormat adapterFormat = platform::PixelFormat::Unknown;
    platform::PixelFormat backBufferFormat = platform::PixelFormat::Unknown;
    bool windowed = false;
    std::vector<platform::DepthFormat> depthStencilFormats;
    std::vector<int> multisampleTypes;                // samples a pixel, 0 for none
    std::vector<std::uint32_t> multisampleQualities;  // one count for each type
    struct Conflict {
        platform::DepthFormat depthFormat;
        int multisampleType;
    };
    std::vector<Conflict> conflicts;  // depth formats that do not go with a multisample type
    std::vector<platform::SwapInterval> presentIntervals;
};

struct DeviceInfo {
    int adapterOrdinal = 0;
    platform::DeviceKind deviceKind = platform::DeviceKind::Hardware;
    platform::DeviceCaps caps;
    std::vector<std::unique_ptr<DeviceCombo>> combos;
};

struct AdapterInfo {
    int adapterOrdinal = 0;
    std::string description;                          // as the system names it (Shift-JIS)
    std::string uniqueDescription;                    // the description, numbered when two adapters share it
    std::vector<platform::DisplayMode> displayModes;  // sorted by width, height, format, refresh rate
    std::vector<platform::PixelFormat> adapterFormats;
    std::vector<std::unique_ptr<DeviceInfo>> devices;
};

// The outcome of a choice. The callers read the back-buffer size of the setup.
struct DeviceSettings {
    int adapterOrdinal = 0;
    platform::DeviceKind deviceKind = platform::DeviceKind::Hardware;
    platform::PixelFormat adapterFormat = platform::PixelFormat::Unknown;
    bool hardwareVertexProcessing = false;
    bool pureDevice = false;
    platform::DeviceSetup setup;
    int backBufferCount = 1;
    int multisampleType = 0;
    std::uint32_t multisampleQuality = 0;
    int refreshRate = 0;  // 0: the display's own
};

class D3DEnumeration {
public:
    D3DEnumeration() = default;
    D3DEnumeration(const D3DEnumeration&) = delete;
    D3DEnumeration& operator=(const D3DEnumeration&) = delete;
    ~D3DEnumeration() { Clear(); }

    // Lists the adapters of the system with their accepted display modes and usable device
    // combinations; 0 on success, nonzero without a graphics system. Refused modes, device kinds
    // and combinations are left out without failing.
    int Enumerate(platform::IWindow* window, platform::IDrawingSystem* system, std::int16_t preferredWidth,
                  std::int16_t preferredHeight);
    // The best combination for a window with the preferred size; the settings stay as they were
    // when no combination exists.
    void ChooseWindowedSettings(DeviceSettings& settings) const;
    // The best combination for full screen with the display mode of the largest size reaching the
    // preferred one; the settings stay as they were when no combination exists.
    void ChooseFullscreenSettings(DeviceSettings& settings) const;
    // Deletes every adapter record with its device and combination records.
    void Clear() { adapters.clear(); }

    std::int16_t preferredWidth = 0;
    std::int16_t preferredHeight = 0;
    std::uint16_t minWidth = 640;
    std::uint16_t maxWidth = 65535;
    std::uint16_t minHeight = 480;
    std::uint16_t maxHeight = 65535;
    std::uint8_t minRefresh = 60;
    std::uint8_t maxRefresh = 255;
    bool requirePostPixelShaderBlending = true;
    bool enumerated = false;
    std::uint32_t multisampleQualityMax = 65535;
    std::vector<std::unique_ptr<AdapterInfo>> adapters;

private:
    bool AcceptsMode(const platform::DisplayMode& mode) const;
    void EnumerateDevices(AdapterInfo& adapter);
    void EnumerateCombos(AdapterInfo& adapter, DeviceInfo& device);
    void NameAdapters();
    void Choose(DeviceSettings& settings, bool fullScreen) const;
    void Fill(DeviceSettings& settings, const DeviceCombo& combo, const platform::DisplayMode& mode) const;

    platform::IWindow* window_ = nullptr;
    platform::IDrawingSystem* system_ = nullptr;
};

}  // namespace Talos::Graphics
