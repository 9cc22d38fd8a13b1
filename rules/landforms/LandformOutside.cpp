/*
 * Keeps one program-wide pointer to the installed calls and falls back to a plain object while it
 * is null.
 */
#include "rules/landforms/LandformOutside.h"

#include "actor/ActorWorld.h"

namespace {

ILandformOutside*& Installed() {
    static ILandformOutside* installed = nullptr;
    return installed;
}

}  // namespace

void ILandformOutside::PushDrop(TaPoint cell, IItemImpl& item) {
    GetActorWorld().DropItem(item, cell);
}

ILandformOutside& GetLandformOutside() {
    static ILandformOutside plain;
    return Installed() != nullptr ? *Installed() : plain;
}

// The pointer is not owned; the object must outlive its installation.
void SetLandformOutside(ILandformOutside* outside) {
    Installed() = outside;
}
