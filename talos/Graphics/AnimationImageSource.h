#pragma once
// Where an animation image finds its picture: frame n of the image set of its key. The
// image-resource manager serves the animation system's three catalogues; a scene with a catalogue
// of its own serves that one the same way.

#include <cstdint>

#include "talos/Graphics/TextureMaker.h"

namespace Talos::Graphics {

class IAnimationImageSource {
public:
    // Frame n of the key's image set, or null while it is missing, loading or busy. Never waits.
    virtual TextureRef TryGetFrame(std::int32_t key, std::uint32_t frame) = 0;

protected:
    // Sources are owned and destroyed as what they are, never through this interface.
    ~IAnimationImageSource() = default;
};

}  // namespace Talos::Graphics
