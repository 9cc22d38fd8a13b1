#pragma once
// Input on a running engine window (the engine window the devices join): after the test the window
// and then the input singletons are destroyed. DeviceFixture opens the window before each test.

#include <memory>

#include "platform/InputCollector.h"
#include "support/FreshThreadManager.h"
#include "support/InputTestWindow.h"
#include "talos/InputSystem/GamePadManager.h"
#include "talos/InputSystem/InputSystem.h"

class InputFixture : public FreshThreadManager {
protected:
    // Opens the window; `onCreated` runs on its thread once the window exists.
    void OpenWindow(std::function<void()> onCreated = {}, std::string title = "Talos") {
        window = std::make_unique<InputTestWindow>(std::move(onCreated), std::move(title));
        ASSERT_TRUE(window->Open());
    }
    // The window's thread ends first: it takes SDL's events, pads' among them, until then, so the
    // pads must not be shut before it.
    void TearDown() override {
        window.reset();
        Talos::System::singleton<Talos::InputSystem::TaInputSystem>::Destroy();
        Talos::System::singleton<Talos::InputSystem::TaDI8GamePadManager>::Destroy();
        FreshThreadManager::TearDown();
    }

    // An event of the window without data.
    static platform::WindowEvent Of(platform::WindowEventKind kind) {
        platform::WindowEvent event;
        event.kind = kind;
        return event;
    }
    // A key event of engine key code `code`, as the window reports it.
    static platform::WindowEvent Key(platform::WindowEventKind kind, int code) {
        platform::WindowEvent event = Of(kind);
        event.key = platform::UsageOfKey(code);
        return event;
    }

    std::unique_ptr<InputTestWindow> window;
    std::shared_ptr<platform::InputCollector> input = std::make_shared<platform::InputCollector>();
};

class DeviceFixture : public InputFixture {
protected:
    void SetUp() override { OpenWindow(); }
};
