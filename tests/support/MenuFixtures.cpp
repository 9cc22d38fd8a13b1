/*
 * Sets up the fonts, button bindings and images that menus under test read, and steps the key
 * state one frame at a time.
 */
#include "support/MenuFixtures.h"

namespace {

std::u16string FontChars() {
    std::u16string chars = AsciiChars();
    chars += u"はいえ";
    return chars;
}

}  // namespace

FakeMenuScreen::FakeMenuScreen() {
    for (int i = 0; i < 3; ++i) {
        fontbuild::BmFontDesc font = UniformFont(20, 20, FontChars(), 10);
        for (auto& glyph : font.glyphs) {
            // One ASCII letter and one kana together advance 10 + 20 = 30 pixels.
            if (glyph.id > 127) {
                glyph.xAdvance = 20;
            }
        }
        fonts.Load(i, font);
    }
    keys.AddDevice(&device);
    for (int button = 0; button < kButtons; ++button) {
        keys.Bind(button, 0, button);
    }
}

// Updates the keys once; the button stays down until Idle or another Press replaces it.
void FakeMenuScreen::Press(int button) {
    device.down = {button};
    keys.Update();
}

void FakeMenuScreen::Idle() {
    device.down.clear();
    keys.Update();
}

Talos::Graphics::TextureRef FakeMenuScreen::TryGetImage(int slot) const {
    if (slot == kWindowSkinSlot) {
        // Clearing skinLoaded lets a test see a menu without its skin.
        return skinLoaded ? skin : nullptr;
    }
    if (slot == 9) {
        return portraits;
    }
    if (slot == 4) {
        return results;
    }
    if (slot == 3) {
        return status;
    }
    return slot == 8 ? faces : nullptr;
}
