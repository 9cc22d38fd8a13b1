/*
 * Draws the framed question with its yes and no key hints, and draws nothing at all while it is
 * not shown or the skin or font is absent.
 */
#include "rules/story/AdvEndConfirm.h"

#include "rules/story/AdvSkin.h"
#include "ui/draw/WindowFrame.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::kWhite;

void AdvEndConfirm::Draw() const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const CBmpFont* font = screen_.GetFont(0);
    if (shown == 0 || skin == nullptr || font == nullptr) {
        return;
    }
    Talos::Graphics::ISpriteSink& sink = screen_.GetSprites();
    sink.ResetStates();
    // The frame goes first because the text and key pictures lie on top of it.
    DrawWindowFrame(sink, *skin, 384, 249, 536, 205);
    font->DrawText("会話を終了しますか？", 484, 292, kWhite, CBmpFont::kNoBound, 0, 0);
    AdvSkin::DrawKey(sink, *skin, AdvSkin::Key::kDecide, 506, 375, 1);
    AdvSkin::DrawKey(sink, *skin, AdvSkin::Key::kCancel, 656, 375, 1);
    font->DrawText("はい", 542, 368, kWhite, CBmpFont::kNoBound, 0, 0);
    font->DrawText("いいえ", 692, 368, kWhite, CBmpFont::kNoBound, 0, 0);
}
