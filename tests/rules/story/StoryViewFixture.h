#pragma once
// A menu screen and a story text ring on its fonts (no speech brackets, so a line's bytes are its
// text's), for the tests of the story scene's text views.

#include <optional>
#include <string_view>
#include <vector>

#include "support/MenuFixtures.h"
#include "text/RichTextBuffer.h"

class StoryViewFixture {
public:
    StoryViewFixture() {
        text.Init(screen.fonts.fonts);
        text.spriteDrawer = &screen.GetSprites();
        text.flags = 2;  // no brackets
        text.charsPerLine = 40;
    }

    void AddLine(std::string_view body, std::optional<std::string_view> name = std::nullopt) {
        text.AddSpeech(body, name, -1);
    }
    // A repeated button: held over two frames, then let go.
    void Hold(int button) {
        screen.Press(button);
        screen.Press(button);
    }
    // The quads of the window skin drawn so far.
    std::vector<DrawnQuad> SkinQuads() {
        std::vector<DrawnQuad> skin;
        for (const DrawnQuad& quad : screen.Quads()) {
            if (quad.texture == "skin") {
                skin.push_back(quad);
            }
        }
        return skin;
    }

    FakeMenuScreen screen;
    RichTextBuffer text;
};
