/*
 * Answers the graphics system's queries from public fields and fixed rules, so code that chooses
 * adapters, modes and formats can be tested independently of the machine. The fields are read at
 * each call, so a test may change them between calls. Only OpenDevice reaches the real system,
 * which it creates on first need, after recording the requested set-up.
 */
#pragma once
// A graphics system whose adapters, display modes and capabilities a test writes; devices open on
// the machine's own system, and the set-up each was asked for is kept.

#include <optional>
#include <string>
#include <vector>

#include "platform/DrawingSystem.h"

namespace graphics_test {

// The mode list starts empty, so a test must add the modes it wants found. The current mode is
// separate and need not appear in the list.
struct ScriptedAdapter {
    std::string description = "Adapter";
    std::vector<platform::DisplayMode> modes;
    platform::DisplayMode current{1920, 1080, 60, platform::PixelFormat::Xrgb8888};
};

class ScriptedDrawingSystem final : public platform::IDrawingSystem {
public:
    ScriptedDrawingSystem() {
        caps.hardwareTransform = true;
        caps.vertexShaderVersion = platform::ShaderVersion(3, 0);
        caps.pixelShaderVersion = platform::ShaderVersion(3, 0);
    }

    int AdapterCount() const override { return static_cast<int>(adapters.size()); }
    // An index out of range throws std::out_of_range here, as in the two mode queries, whereas
    // Capabilities answers an index past the end with nullopt.
    std::string AdapterDescription(int adapter) const override { return adapters.at(adapter).description; }
    std::vector<platform::DisplayMode> DisplayModes(int adapter,
                                                    platform::PixelFormat format) const override {
        std::vector<platform::DisplayMode> modes;
        for (const platform::DisplayMode& mode : adapters.at(adapter).modes) {
            // Formats must match exactly; order and duplicates are kept as the test wrote them.
            if (mode.format == format) {
                modes.push_back(mode);
            }
        }
        return modes;
    }
    std::optional<platform::DisplayMode> CurrentDisplayMode(int adapter) const override {
        return adapters.at(adapter).current;
    }
    void PrimaryScreenSize(int& width, int& height) const override {
        width = screenWidth;
        height = screenHeight;
    }
    std::optional<platform::DeviceCaps> Capabilities(int adapter, platform::DeviceKind kind) const override {
        // Only hardware devices exist, and all adapters share the same caps.
        if (kind != platform::DeviceKind::Hardware || adapter >= AdapterCount()) {
            return std::nullopt;
        }
        return caps;
    }
    bool ProbeDevice(int, platform::DeviceKind) override { return false; }
    bool SupportsBackBuffer(int, platform::DeviceKind, platform::PixelFormat,
                            platform::PixelFormat backBuffer, bool) const override {
        // Display format and window mode play no part; only the back buffer's format decides.
        return backBuffer == platform::PixelFormat::Xrgb8888;
    }
    bool SupportsBlending(int, platform::DeviceKind, platform::PixelFormat,
                          platform::PixelFormat) const override {
        return true;
    }
    bool SupportsDepth(int, platform::DeviceKind, platform::PixelFormat, platform::PixelFormat,
                       platform::DepthFormat depth) const override {
        return depth == platform::DepthFormat::Depth24Stencil8;
    }
    std::optional<std::uint32_t> MultisampleQualities(int, platform::DeviceKind, platform::PixelFormat, bool,
                                                      int samples) const override {
        // Only a sample count of 0 is supported, with one quality level, so multisampling is
        // always refused.
        return samples == 0 ? std::optional<std::uint32_t>(1) : std::nullopt;
    }
    std::optional<std::uint32_t> DepthMultisampleQualities(int, platform::DeviceKind, platform::DepthFormat,
                                                           bool, int samples) const override {
        return samples == 0 ? std::optional<std::uint32_t>(1) : std::nullopt;
    }
    std::unique_ptr<platform::IDrawingDevice> OpenDevice(int adapter, platform::DeviceKind kind,
                                                         platform::IWindow& window,
                                                         const platform::DeviceSetup& setup) override {
        // Recorded before opening, so a failed attempt is kept too.
        openedWith.push_back(setup);
        // Tests that only query never create the real system. The adapter index is passed on
        // unchanged and so refers to the machine's adapters, not the scripted ones.
        if (real_ == nullptr) {
            real_ = platform::CreateDrawingSystem();
        }
        return real_ != nullptr ? real_->OpenDevice(adapter, kind, window, setup) : nullptr;
    }

    std::vector<ScriptedAdapter> adapters{ScriptedAdapter{}};
    platform::DeviceCaps caps;
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::vector<platform::DeviceSetup> openedWith;

private:
    std::unique_ptr<platform::IDrawingSystem> real_;
};

}  // namespace graphics_test
