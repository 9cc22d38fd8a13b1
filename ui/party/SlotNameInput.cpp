/*
 * Runs the entry of a preset slot's name: StartFor resets the entry before opening it, DrawWindow
 * frames the prompt, and OnFinish slides the guide bar out.
 */
#include "ui/party/SlotNameInput.h"

#include "ui/draw/WindowFrame.h"

void CSlotNameInput::StartFor(std::string_view name) {
    SetMaxLength(kMaxLength);
    SetSuggestions({});
    ClearSavedText();
    Start(name, 1.0f);
}

void CSlotNameInput::OnFinish() {
    Screen().SlideGuideBarOut();
}

void CSlotNameInput::DrawWindow(const Talos::Graphics::IDeviceTexture& skin,
                                const Talos::Graphics::DrawColor& colour) {
    auto& sink = Screen().GetSprites();
    sink.SetColor(colour);
    DrawWindowFrame(sink, skin, 213, 40, 854, 130);
    // Without font 0 the frame is still drawn and just the prompt is left out.
    if (const Talos::FontLib::CBmpFont* font = Screen().GetFont(0)) {
        font->DrawText("保存する場所の名前をへんこうします", 243, 60, colour,
                       Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
}
