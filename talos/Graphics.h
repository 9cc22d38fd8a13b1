#pragma once
// Chief header of the engine namespace Graphics.
#include "talos/Graphics/DebugFont.h"
#include "talos/Graphics/Enumeration.h"
#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/Texture.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Graphics/TextureMaker.h"
