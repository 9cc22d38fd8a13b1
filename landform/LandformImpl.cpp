/*
 * Answers for a feature out of its kind's row in the landform table. The table behaviour keeps no
 * state besides its kind and reads the row anew at each query, so its answers stay at the starting
 * ones whatever happens to the feature.
 */
#include "landform/LandformImpl.h"

#include "landform/Landform.h"
#include "landform/LandformTable.h"
#include "map/DungeonMap.h"

// Goes by the owner's current kind, so the name follows a ChangeKind.
const char* ILandformImpl::GetName() const {
    const LandformRow* row = FindLandformRow(owner_.GetKind());
    return row == nullptr ? "" : row->name;
}

void ILandformImpl::RemoveItself() {
    if (CDungeonMap* map = owner_.GetMap()) {
        map->RemoveObject(owner_);
    }
}

CTableLandformImpl::CTableLandformImpl(CLandform& owner, int kind) : ILandformImpl(owner), kind_(kind) {}

namespace {

// Both possible results have static storage, so the returned reference stays valid; a kind without
// a row gets the default answers.
const LandformAnswers& AnswersOf(int kind) {
    static const LandformAnswers plain{};
    const LandformRow* row = FindLandformRow(kind);
    return row == nullptr ? plain : row->answers;
}

}  // namespace

bool CTableLandformImpl::AllowsActor() const {
    return AnswersOf(kind_).allowsActor;
}
bool CTableLandformImpl::LetsProjectilesPass() const {
    return AnswersOf(kind_).letsProjectilesPass;
}
bool CTableLandformImpl::AcceptsItems() const {
    return AnswersOf(kind_).acceptsItems;
}
bool CTableLandformImpl::LetsItemsPass() const {
    return AnswersOf(kind_).letsItemsPass;
}
bool CTableLandformImpl::CatchesItems() const {
    return AnswersOf(kind_).catchesItems;
}
bool CTableLandformImpl::IsStrikeTarget() const {
    return AnswersOf(kind_).isStrikeTarget;
}
bool CTableLandformImpl::IsPlayerAttackTarget() const {
    return AnswersOf(kind_).isPlayerAttackTarget;
}
bool CTableLandformImpl::LetsLinesPass() const {
    return AnswersOf(kind_).letsLinesPass;
}
bool CTableLandformImpl::CatchesFloaters() const {
    return AnswersOf(kind_).catchesFloaters;
}
bool CTableLandformImpl::CanBeSearched() const {
    return AnswersOf(kind_).canBeSearched;
}
