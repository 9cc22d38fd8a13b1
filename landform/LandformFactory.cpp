/*
 * Chooses a behaviour by indexing one shared table of makers with the feature's kind. A
 * registration affects only behaviours created after it; existing ones stay as they are.
 */
#include "landform/LandformFactory.h"

#include <array>

#include "landform/Landform.h"
#include "landform/LandformImpl.h"
#include "landform/LandformTable.h"

namespace {

// Built on first use, so a registration made during static initialization finds the table ready
// whatever the order of initialization.
std::array<LandformImplMaker, kLandformKindCount>& Makers() {
    static std::array<LandformImplMaker, kLandformKindCount> makers;
    return makers;
}

}  // namespace

std::unique_ptr<ILandformImpl> CreateLandformImpl(CLandform& landform) {
    const int kind = landform.GetKind();
    if (kind < 0 || kind >= kLandformKindCount) {
        return nullptr;
    }
    const LandformImplMaker& maker = Makers()[static_cast<std::size_t>(kind)];
    return maker ? maker(landform) : std::make_unique<CTableLandformImpl>(landform, kind);
}

bool RegisterLandformClass(int kind, LandformImplMaker maker) {
    if (kind < 0 || kind >= kLandformKindCount) {
        return false;
    }
    Makers()[static_cast<std::size_t>(kind)] = std::move(maker);
    return true;
}
