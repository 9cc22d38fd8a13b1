/*
 * Reference-count upkeep for the mesh objects: constructors take or create counted references,
 * destructors give them back, and frame lookup is passed on to the tree.
 */
#include "talos/Graphics/Scene3D/Meshes.h"

#include "talos/Graphics/Graphics.h"

namespace Talos::Graphics {

ITalosFrame* TaSkinController::FindFrame(int index) const {
    if (tree_ == nullptr || index < 0) {
        return nullptr;
    }
    return tree_->FindInPreOrder(index);
}

TaSkinController::~TaSkinController() {
    skeleton_->Release();
    skin_->Release();
}

TaGraphicsChild::TaGraphicsChild(ITalosGraphics* graphics) : graphics_(graphics) {
    graphics_->AddRef();
}

TaGraphicsChild::~TaGraphicsChild() {
    graphics_->Release();
}

TaAnimatedParts::TaAnimatedParts(ITalosGeometry* owner)
    : root_(new TaFrame(owner)), motion_(new TaMotionController), skin_(new TaSkinController) {}

TaAnimatedParts::~TaAnimatedParts() {
    // The skin controller's tree pointer is not owned, so it goes before the root frame.
    skin_->Release();
    motion_->Release();
    root_->Release();
}

}  // namespace Talos::Graphics
