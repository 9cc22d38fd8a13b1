#pragma once
// The graphics device settings of the game's window, chosen from the display modes of the graphics
// system for the size and the window mode of the settings; at start-up and again for every device
// reset.

#include "platform/DrawingSystem.h"
#include "talos/Graphics/GraphicsTypes.h"

// Enumerates the adapters and display modes for the window at width x height, chooses the
// windowed or full-screen settings and writes the window mode and the chosen back-buffer size into
// `params` (its shader requirements stay as they are). False when the enumeration fails.
bool ChooseDeviceParams(platform::IWindow* window, platform::IDrawingSystem* system, bool fullscreen,
                        int width, int height, Talos::Graphics::DeviceParams& params);
