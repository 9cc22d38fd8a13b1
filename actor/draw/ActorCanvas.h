#pragma once
// Where an actor draws itself: pieces of the actor catalogue's images, of the pictures of what it
// wears and of the status sheets (the condition icons, the partner gauge, the level tag, the digits
// and the talk balloon), the texts of its pop-ups and the effects a character owns. The renderer
// (RendererActorCanvas.h) or a test's picture answers it.

#include <cstdint>
#include <string_view>

#include "actor/draw/ActorPictures.h"
#include "map/GameObj.h"

struct ActorTint {
    float r = 1, g = 1, b = 1, a = 1;
};

// Where a worn piece lands on the screen: its centre, its drawn size, its turn about the centre
// (radians, clockwise) and whether its picture is mirrored left to right.
struct PiecePlacement {
    float x = 0, y = 0;
    float width = 0, height = 0;
    float angle = 0;
    bool mirrored = false;
};

class IActorCanvas {
public:
    virtual ~IActorCanvas() = default;
    // The source rectangle of page `page` of actor image `image` (0 the shadow sheet) drawn into
    // the destination rectangle (screen pixels), modulated by the tint.
    virtual void DrawActorImage(int image, int page, const ObjRect& source, const ObjRect& destination,
                                ActorTint tint) = 0;
    // The source rectangle of a held worn piece's picture drawn at the placement, modulated by the
    // tint.
    virtual void DrawWornPiece(eWornPicture picture, int id, const ObjRect& source, const PiecePlacement& at,
                               ActorTint tint) = 0;
    // The same for image 0 of the floor items' image set (the Sheltered figure).
    virtual void DrawItemImage(const ObjRect& source, const ObjRect& destination, ActorTint tint) = 0;
    // The same for image `image` (0..3) of the status sheets.
    virtual void DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                                 ActorTint tint) = 0;
    // A Shift-JIS text in the pop-up font, its top left at (x, y), in the ARGB colour.
    virtual void DrawText(std::string_view text, float x, float y, std::uint32_t argb) = 0;
    // A map object the character owns and draws itself (an aura), its position put at (x, y); a
    // canvas without the map's drawing leaves it out.
    virtual void DrawOwnedObject(IGameObj& /*object*/, float /*x*/, float /*y*/) {}
};
