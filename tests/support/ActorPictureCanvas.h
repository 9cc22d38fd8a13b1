#pragma once
// A picture for a look at actors: the actor images of the build's actor_dds.cat and
// status_effects.cat drawn into an RGBA picture over a floor grid, nearest pixel, blended. The
// resource archives must be open.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "actor/ActorCanvas.h"
#include "tools/datagen/Image.h"

class PictureCanvas : public IActorCanvas {
public:
    PictureCanvas(int width, int height);
    void DrawActorImage(int image, const ObjRect& source, const ObjRect& destination,
                        ActorTint tint) override;
    void DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                         ActorTint tint) override;
    // Part of image `image` of a catalogue of a resource archive, scaled into the destination.
    void DrawCatalogueImage(int archive, const char* catalogueName, int image, const ObjRect& source,
                            const ObjRect& destination, ActorTint tint);

    datagen::RgbaImage picture;

private:
    void Blit(const datagen::RgbaImage* sheet, const ObjRect& source, const ObjRect& destination,
              ActorTint tint);
    // The image decoded once; null when the catalogue or the image cannot be read.
    const datagen::RgbaImage* Sheet(int archive, const char* catalogueName, int image);

    std::map<std::pair<std::string, int>, std::optional<datagen::RgbaImage>> sheets_;
};
