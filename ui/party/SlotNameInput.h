#pragma once
// The name entry of the preset menu: at most seven characters for the name of one preset slot, in a
// window that says what is being named.

#include "ui/nameinput/NameInput.h"

class CSlotNameInput final : public CNameInput {
public:
    static constexpr int kMaxLength = 7;

    explicit CSlotNameInput(IMenuScreen& screen) : CNameInput(screen) {}

    // Starts the entry with the slot's present name.
    void StartFor(std::string_view name);

    void OnFinish() override;
    void DrawWindow(const Talos::Graphics::IDeviceTexture& skin,
                    const Talos::Graphics::DrawColor& colour) override;
};
