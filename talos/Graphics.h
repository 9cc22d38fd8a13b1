#pragma once
// Chief header of the engine namespace Graphics.
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Graphics/TextureMaker.h"
