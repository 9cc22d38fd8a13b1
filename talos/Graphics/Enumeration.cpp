/*
 * Builds a tree of adapters, devices and combinations from the answers of the drawing system, then
 * picks one combination and one display mode from it by score. Enumerate fills the tree and must
 * come before a choice, because Choose walks the stored records and leaves the settings alone when
 * there are none. Each combination points back to its adapter and device records, so those must
 * stay at their heap addresses until Clear. Choose also asks the system again for the desktop mode
 * and the screen size, so the system has to outlive the enumeration's use.
 */
#include "talos/Graphics/Enumeration.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "talos/Utility/ShiftJis.h"

namespace Talos::Graphics {
namespace {

using platform::DepthFormat;
using platform::DeviceKind;
using platform::DisplayMode;
using platform::PixelFormat;
using platform::SwapInterval;

// The probing order becomes the order of an adapter's formats and so of its combinations, where
// the earlier of two equal scores wins.
constexpr PixelFormat kAdapterFormats[] = {PixelFormat::Xrgb8888, PixelFormat::Xrgb1555, PixelFormat::Rgb565,
                                           PixelFormat::Argb2101010};
// On an Xrgb8888 adapter the second entry still beats the first, since a back buffer equal to the
// adapter format earns 0.1 more.
constexpr PixelFormat kBackBufferFormats[] = {PixelFormat::Argb8888,    PixelFormat::Xrgb8888,
                                              PixelFormat::Argb2101010, PixelFormat::Rgb565,
                                              PixelFormat::Argb1555,    PixelFormat::Xrgb1555};
// Order is preference: Fill takes the first supported entry, so Depth16 wins wherever it is
// supported.
constexpr DepthFormat kDepthFormats[] = {DepthFormat::Depth16,         DepthFormat::Depth15Stencil1,
                                         DepthFormat::Depth24,         DepthFormat::Depth24Stencil8,
                                         DepthFormat::Depth24Stencil4, DepthFormat::Depth32};
constexpr DeviceKind kDeviceKinds[] = {DeviceKind::Hardware, DeviceKind::Software, DeviceKind::Reference};
constexpr SwapInterval kIntervals[] = {SwapInterval::Immediate, SwapInterval::Default, SwapInterval::One,
                                       SwapInterval::Two,       SwapInterval::Three,   SwapInterval::Four};
// Inclusive, so types 0 to 16 are probed, 17 in all.
constexpr int kMaxMultisampleType = 16;
// Counts characters, not bytes: 100 double-byte characters keep 200 bytes.
constexpr std::size_t kUniqueDescriptionCharacters = 100;

// Keeps the order of first appearance, which later settles ties between combinations.
template <class T>
void AddUnique(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

bool Contains(const std::vector<SwapInterval>& list, SwapInterval value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The start of the text holding at most `count` whole Shift-JIS characters.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        // A lead byte that ends the text counts as one byte, so the cut never passes the end. With
        // a count of 2, one ASCII letter followed by a double-byte character gives 3 bytes.
        at += Utility::IsSjisLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }
    return text.substr(0, at);
}

// The sizes are compared first because std::equal reads as many bytes of b as a has. The casts
// keep bytes above 127 from reaching tolower as negative values, which is undefined.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Both ends of each range are accepted. With the default limits 640x480 at 60 Hz passes, while the
// same size at 59 Hz is refused.
bool D3DEnumeration::AcceptsMode(const DisplayMode& mode) const {
    return mode.width >= minWidth && mode.width <= maxWidth && mode.height >= minHeight &&
           mode.height <= maxHeight && mode.refreshRate >= minRefresh && mode.refreshRate <= maxRefresh;
}

int D3DEnumeration::Enumerate(platform::IWindow* window, platform::IDrawingSystem* system, std::int16_t width,
                              std::int16_t height) {
    // Returns before any member changes, so an earlier enumeration survives the failed call.
    if (system == nullptr) {
        return 1;
    }
    window_ = window;
    system_ = system;
    preferredWidth = width;
    preferredHeight = height;
    for (int ordinal = 0; ordinal < system->AdapterCount(); ++ordinal) {
        auto adapter = std::make_unique<AdapterInfo>();
        adapter->adapterOrdinal = ordinal;
        adapter->description = system->AdapterDescription(ordinal);
        for (const PixelFormat format : kAdapterFormats) {
            for (const DisplayMode& mode : system->DisplayModes(ordinal, format)) {
                if (AcceptsMode(mode)) {
                    adapter->displayModes.push_back(mode);
                    // A format is listed here once one of its modes is accepted; a format whose
                    // modes are all refused adds nothing.
                    AddUnique(adapter->adapterFormats, mode.format);
                }
            }
        }
        // The desktop's format is added even when no mode of it was accepted, so that windowed
        // combinations can still be found for the adapter.
        if (const std::optional<DisplayMode> current = system->CurrentDisplayMode(ordinal)) {
            AddUnique(adapter->adapterFormats, current->format);
        }
        // The order decides ties in Choose: of two modes that differ just in refresh rate, such as
        // 60 and 144 Hz, the lower one comes first and is kept.
        std::sort(adapter->displayModes.begin(), adapter->displayModes.end(),
                  [](const DisplayMode& a, const DisplayMode& b) {
                      return std::make_tuple(a.width, a.height, a.format, a.refreshRate) <
                             std::make_tuple(b.width, b.height, b.format, b.refreshRate);
                  });
        // The combinations store the adapter's address. Moving the unique_ptr into the list
        // afterwards does not move the record itself, so the pointers stay valid.
        EnumerateDevices(*adapter);
        adapters.push_back(std::move(adapter));
    }
    // Runs after the loop because a repeated description shows only when all adapters are known.
    NameAdapters();
    enumerated = true;
    return 0;
}

void D3DEnumeration::EnumerateDevices(AdapterInfo& adapter) {
    for (const DeviceKind kind : kDeviceKinds) {
        const std::optional<platform::DeviceCaps> caps = system_->Capabilities(adapter.adapterOrdinal, kind);
        // A hardware device is taken on its capabilities alone; the software and reference kinds
        // must also pass a probe.
        if (!caps || (kind != DeviceKind::Hardware && !system_->ProbeDevice(adapter.adapterOrdinal, kind))) {
            continue;
        }
        auto device = std::make_unique<DeviceInfo>();
        device->adapterOrdinal = adapter.adapterOrdinal;
        device->deviceKind = kind;
        device->caps = *caps;
        EnumerateCombos(adapter, *device);
        // A device without a usable combination is dropped, so Choose never meets an empty one
        // from here.
        if (!device->combos.empty()) {
            adapter.devices.push_back(std::move(device));
        }
    }
}

void D3DEnumeration::EnumerateCombos(AdapterInfo& adapter, DeviceInfo& device) {
    const int ordinal = adapter.adapterOrdinal;
    const DeviceKind kind = device.deviceKind;
    for (const PixelFormat adapterFormat : adapter.adapterFormats) {
        for (const PixelFormat backBuffer : kBackBufferFormats) {
            for (const bool windowed : {false, true}) {
                // Full screen needs a display mode to switch to; a window does not, so just the
                // full-screen half is skipped.
                if (!windowed && adapter.displayModes.empty()) {
                    continue;
                }
                // Blending support is queried only when it is required, and after the back buffer
                // itself has been accepted.
                if (!system_->SupportsBackBuffer(ordinal, kind, adapterFormat, backBuffer, windowed) ||
                    (requirePostPixelShaderBlending &&
                     !system_->SupportsBlending(ordinal, kind, adapterFormat, backBuffer))) {
                    continue;
                }
                auto combo = std::make_unique<DeviceCombo>();
                combo->adapterInfo = &adapter;
                combo->deviceInfo = &device;
                combo->adapterOrdinal = ordinal;
                combo->deviceKind = kind;
                combo->adapterFormat = adapterFormat;
                combo->backBufferFormat = backBuffer;
                combo->windowed = windowed;
                for (const DepthFormat depth : kDepthFormats) {
                    if (system_->SupportsDepth(ordinal, kind, adapterFormat, backBuffer, depth)) {
                        combo->depthStencilFormats.push_back(depth);
                    }
                }
                for (int type = 0; type <= kMaxMultisampleType; ++type) {
                    // The two lists grow together, so the same index gives a type and its quality
                    // count. The limit is a highest level while the list holds counts, hence the 1
                    // added: a maximum of 65535 allows up to 65536 levels.
                    if (const auto qualities =
                            system_->MultisampleQualities(ordinal, kind, backBuffer, windowed, type)) {
                        combo->multisampleTypes.push_back(type);
                        combo->multisampleQualities.push_back(
                            std::min(*qualities, multisampleQualityMax + 1));
                    }
                }
                // Type 0 counts as a type too, so this drops a combination that cannot be drawn to
                // even without multisampling.
                if (combo->multisampleTypes.empty()) {
                    continue;
                }
                for (const DepthFormat depth : combo->depthStencilFormats) {
                    for (const int type : combo->multisampleTypes) {
                        // Both formats were accepted on their own above; this records the pairs
                        // that fail together.
                        if (!system_->DepthMultisampleQualities(ordinal, kind, depth, windowed, type)) {
                            combo->conflicts.push_back(DeviceCombo::Conflict{depth, type});
                        }
                    }
                }
                for (const SwapInterval interval : kIntervals) {
                    const bool multiple = interval == SwapInterval::Two || interval == SwapInterval::Three ||
                                          interval == SwapInterval::Four;
                    // Intervals of two or more are kept for full screen. Default is listed without
                    // asking the capabilities, so the list is never empty.
                    if (windowed && multiple) {
                        continue;
                    }
                    if (interval == SwapInterval::Default || Contains(device.caps.swapIntervals, interval)) {
                        combo->presentIntervals.push_back(interval);
                    }
                }
                device.combos.push_back(std::move(combo));
            }
        }
    }
}

// One repeated description numbers every adapter, not just the pair. "Card", "card" and "Other"
// become "Card (#0)", "card (#1)" and "Other (#2)". The suffix follows the cut to 100 characters,
// so the result can be longer than that.
void D3DEnumeration::NameAdapters() {
    bool unique = true;
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        for (std::size_t j = i + 1; j < adapters.size(); ++j) {
            unique = unique && !SameIgnoringCase(adapters[i]->description, adapters[j]->description);
        }
    }
    for (const auto& adapter : adapters) {
        adapter->uniqueDescription = FirstCharacters(adapter->description, kUniqueDescriptionCharacters);
        if (!unique) {
            char suffix[32];
            std::snprintf(suffix, sizeof suffix, " (#%d)", adapter->adapterOrdinal);
            adapter->uniqueDescription += suffix;
        }
    }
}

void D3DEnumeration::ChooseWindowedSettings(DeviceSettings& settings) const {
    Choose(settings, false);
}

void D3DEnumeration::ChooseFullscreenSettings(DeviceSettings& settings) const {
    Choose(settings, true);
}

// Both choices score every combination and then every display mode against the best combination
// so far; a candidate replaces the best only with a strictly greater score.
void D3DEnumeration::Choose(DeviceSettings& settings, bool fullScreen) const {
    int screenWidth = 0, screenHeight = 0;
    if (system_ != nullptr) {
        system_->PrimaryScreenSize(screenWidth, screenHeight);
    }
    const DeviceCombo* bestCombo = nullptr;
    double bestComboScore = 0.0;
    DisplayMode bestMode;
    double bestModeScore = 0.0;
    for (const auto& adapter : adapters) {
        std::optional<DisplayMode> desktop;
        if (system_ != nullptr) {
            desktop = system_->CurrentDisplayMode(adapter->adapterOrdinal);
        }
        for (const auto& device : adapter->devices) {
            for (const auto& combo : device->combos) {
                // Each weight outranks the sum of the smaller ones: 10 for the wanted window state
                // beats 1 + 1 + 0.1 for the rest. A full match on the first adapter scores 1000 +
                // 100 + 10 + 1 + 1 + 0.1 = 1112.1. The window state is a preference, not a filter,
                // so a combination of the other kind can win when nothing better exists.
                double score = adapter->adapterOrdinal == 0 ? 1000.0 : 0.0;
                score += combo->deviceKind == DeviceKind::Hardware ? 100.0 : 0.0;
                score += combo->windowed != fullScreen ? 10.0 : 0.0;
                // Full screen can switch the display to Xrgb8888, whereas a window has to live
                // with the desktop's format; without a known desktop mode no format fits.
                const bool formatFits = fullScreen ? combo->adapterFormat == PixelFormat::Xrgb8888
                                                   : desktop && combo->adapterFormat == desktop->format;
                score += formatFits ? 1.0 : 0.0;
                score += device->caps.hardwareTransform ? 1.0 : 0.0;
                score += combo->backBufferFormat == combo->adapterFormat ? 0.1 : 0.0;
                if (score > bestComboScore) {
                    bestComboScore = score;
                    bestCombo = combo.get();
                }
            }
        }
        if (bestCombo == nullptr) {
            continue;
        }
        for (const DisplayMode& mode : adapter->displayModes) {
            double score = bestCombo->windowed != fullScreen ? 10.0 : 0.0;
            score += bestCombo->adapterFormat == mode.format ? 1.0 : 0.0;
            // A score of 0 can never replace the best, so modes larger than the primary screen are
            // out for a window.
            if (!fullScreen && (mode.width > screenWidth || mode.height > screenHeight)) {
                score = 0.0;
            } else {
                // Size outweighs the format point. For full screen with 1280x720 preferred, a
                // matching 1920x1080 scores 10 + 1 + 1920 + 1080 = 3011, 1280x720 scores 2011 and
                // 800x600 just 11.
                score += mode.width >= preferredWidth ? mode.width : 0;
                score += mode.height >= preferredHeight ? mode.height : 0;
            }
            if (score > bestModeScore) {
                bestModeScore = score;
                bestMode = mode;
            }
        }
    }
    if (bestCombo != nullptr) {
        Fill(settings, *bestCombo, bestMode);
    }
}

// The window state comes from the combination, not from the request. A window gets the preferred
// size and ignores the mode, which may then be a default one.
void D3DEnumeration::Fill(DeviceSettings& settings, const DeviceCombo& combo, const DisplayMode& mode) const {
    settings.adapterOrdinal = combo.adapterOrdinal;
    settings.deviceKind = combo.deviceKind;
    settings.adapterFormat = combo.adapterFormat;
    settings.hardwareVertexProcessing = combo.deviceInfo->caps.hardwareTransform;
    settings.pureDevice = combo.deviceInfo->caps.pureDevice;
    settings.setup.backBufferWidth = combo.windowed ? preferredWidth : mode.width;
    settings.setup.backBufferHeight = combo.windowed ? preferredHeight : mode.height;
    settings.setup.backBufferFormat = combo.backBufferFormat;
    settings.setup.windowed = combo.windowed;
    // The front entry is the earliest supported one in kDepthFormats; Depth16 also stands in when
    // the list is empty.
    settings.setup.depthFormat =
        combo.depthStencilFormats.empty() ? DepthFormat::Depth16 : combo.depthStencilFormats.front();
    settings.setup.interval = combo.windowed ? SwapInterval::Immediate : SwapInterval::Default;
    settings.setup.softwareVertexProcessing = !settings.hardwareVertexProcessing;
    settings.backBufferCount = 1;
    settings.multisampleType = 0;
    settings.multisampleQuality = 0;
    settings.refreshRate = 0;
}

}  // namespace Talos::Graphics
