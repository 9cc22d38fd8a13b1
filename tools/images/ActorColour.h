#pragma once
// The colour that tells an actor type apart on the placeholder pictures of the faces and portraits.

#include "tools/datagen/Image.h"

namespace images {

datagen::Rgba ActorTypeColour(int type);

}  // namespace images
