#pragma once
// The judgement's pictures in a visit: effect catalogue images held through the object manager's
// texture catalogues, drawn on the render queue with the cut-ins by the renderer's sprite drawer.
//
// Game thread only.

#include "rules/action/death/JudgementAction.h"

class IGameServices;
class VisitObjectTextures;

class VisitJudgementCanvas final : public IJudgementCanvas {
public:
    // The game and the textures outlive this.
    VisitJudgementCanvas(IGameServices& game, VisitObjectTextures& textures)
        : game_(game), textures_(textures) {}

    void Hold(int image) override;
    void Release(int image) override;
    void Draw(const Images& images, const Tracks& tracks) override;

private:
    void DrawNow(const Images& images, const Tracks& tracks) const;

    IGameServices& game_;
    VisitObjectTextures& textures_;
};
