/*
 * Connects terrain features to the object manager and the map. A feature is made in two steps,
 * ConstructLandform and then SetUpLandform, and until the second it has no behaviour. The map's
 * questions arrive with a plain game object, which is narrowed to a feature and then asked through
 * its behaviour.
 */
#include "landform/LandformObjects.h"

#include "landform/LandformTable.h"

// The caller receives a raw pointer from new and owns the object.
CLandform* ConstructLandform(const LandformPlace& place, const GameObjCreation& creation) {
    if (FindLandformRow(creation.kind) == nullptr) {
        return nullptr;
    }
    return new CLandform(place, creation.kind);
}

void SetUpLandform(CLandform& landform) {
    landform.Init();
}

// Fills in just the type and the kind, the latter being all that ConstructLandform reads; other
// fields keep their defaults.
GameObjCreation DescribeLandform(const CLandform& landform) {
    GameObjCreation creation;
    creation.objType = eGameObjType::Landform;
    creation.kind = landform.GetKind();
    return creation;
}

// Texture 0 is also the bamboo's own picture, so a 0 does not by itself mean an unknown kind.
int LandformTextureOf(int kind) {
    const LandformRow* row = FindLandformRow(kind);
    return row == nullptr ? 0 : row->textureId;
}

// The type number is checked before the static_cast, so a class that reports Landform must derive
// from CLandform.
CLandform* AsLandform(IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Landform)
               ? static_cast<CLandform*>(object)
               : nullptr;
}

const CLandform* AsLandform(const IGameObj* object) {
    return AsLandform(const_cast<IGameObj*>(object));
}

namespace {

// Null covers both another kind of object and a feature before Init; the queries below turn it
// into true, the answer of open floor.
const ILandformImpl* ImplOf(const IGameObj& feature) {
    const CLandform* landform = AsLandform(&feature);
    return landform == nullptr ? nullptr : landform->GetImpl();
}

}  // namespace

int LandformMapServices::KindOf(const IGameObj& feature) const {
    const CLandform* landform = AsLandform(&feature);
    return landform == nullptr ? -1 : landform->GetKind();
}

bool LandformMapServices::AllowsActor(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl == nullptr || impl->AllowsActor();
}

bool LandformMapServices::AcceptsItems(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl == nullptr || impl->AcceptsItems();
}

bool LandformMapServices::LetsItemsPass(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl == nullptr || impl->LetsItemsPass();
}

bool LandformMapServices::LetsLinesPass(const IGameObj& feature) const {
    const ILandformImpl* impl = ImplOf(feature);
    return impl == nullptr || impl->LetsLinesPass();
}

void LandformMapServices::Populate(IGameObj& feature) {
    CLandform* landform = AsLandform(&feature);
    if (landform != nullptr && landform->GetImpl() != nullptr) {
        landform->GetImpl()->Populate();
    }
}

void LandformMapServices::RemoveItself(IGameObj& feature) {
    CLandform* landform = AsLandform(&feature);
    if (landform != nullptr && landform->GetImpl() != nullptr) {
        landform->GetImpl()->RemoveItself();
    }
}
