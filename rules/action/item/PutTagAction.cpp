/*
 * Sticks a tag to the ground under its user or, for one kind, first tries to use it on the user.
 * Execute picks the course and fills the presentation. Both courses end in the deferred FinishPut,
 * which makes the terrain feature if the tag was stuck, then spends a place of the source
 * container and a sheet of the tag. A refusal appends its line and never reaches FinishPut, so it
 * costs nothing.
 */
#include "rules/action/item/PutTagAction.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/item/TagSheets.h"
#include "rules/landforms/LandTagImpls.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kStickSound = 175;
constexpr int kStickClip = 49;
constexpr int kStickVoice = 0;
// Kinds from 0 to this one have a terrain feature of their own; StickFeature gives others the
// blank one.
constexpr int kLastTagKind = 24;

}  // namespace

CPutTagAction::CPutTagAction(CActor* user, IItemImpl* tag, IItemImpl* source)
    : CPresentedAction(user), user_(*user), tag_(tag), source_(source) {}

bool CPutTagAction::Execute() {
    ClearCommands();
    if (tag_ == nullptr || Refused()) {
        return true;
    }
    ITagSheets* sheets = TagSheetsOf(*tag_);
    // This comes before the cell test, so the remedy can work where no tag could be stuck. When
    // Activate answers false, the tag is stuck like any other.
    if (tag_->Kind() == eTagType::UniversalRemedyTag && sheets != nullptr) {
        ControllerItemCommands effect(Commands());
        if (sheets->Activate(effect, &user_, &user_, 0)) {
            AppendFinish(false);
            return true;
        }
    }
    if (CellRefuses()) {
        Append(new CCmdLogMessage("ここには貼ることができない！", 0, false));
        return true;
    }
    Append(new CCmdPlaySE(kStickSound, 0));
    CActor* user = &user_;
    // The lambda captures the user's pointer rather than this action, so the user must still exist
    // when the voice plays.
    ControllerItemCommands(Commands()).AddCall([user] { user->GetVoice().Play(100, kStickVoice); }, 0);
    Append(new CCmdPlayAnim(&user_, kStickClip, false, 0));
    Append(new CCmdWait(true, kStickPause));
    AppendFinish(true);
    // Both names are built now, before the deferred FinishPut spends the sheet.
    Append(new CCmdLogMessage(
        FormatItemLine("%sは%sを地面に貼りつけた", user_.GetDisplayName(), tag_->BuildDisplayName()), 0,
        false));
    Append(new CCmdIdleAnim(&user_, 0, true));
    return true;
}

bool CPutTagAction::Refused() {
    // The container is tested before the tag itself, so a locked container hides whatever is wrong
    // with the tag inside.
    if (RefuseLockedContainer(Commands(), source_ != nullptr ? source_ : HoldingContainer(*tag_))) {
        return true;
    }
    if (tag_->HasFlag(ItemFlag::Frozen)) {
        Append(new CCmdLogMessage(FormatItemLine("%sは凍っていて貼ることができない！", *tag_), 0, false));
        return true;
    }
    if (tag_->HasFlag(ItemFlag::Cursed)) {
        Append(new CCmdLogMessage(FormatItemLine("%sは呪われていて貼ることができない！", *tag_), 0, false));
        Append(new CCmdPlayJingle(kCurseJingle, 0));
        return true;
    }
    return false;
}

bool CPutTagAction::CellRefuses() const {
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = user_.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // A missing map or cell refuses as well, and any terrain feature already there blocks the tag.
    if (cell == nullptr || cell->GetOccupant(eGameObjType::Landform) != nullptr) {
        return true;
    }
    // Of the items on the floor only a stair blocks; a tag can be stuck under an ordinary one.
    const auto* lying = dynamic_cast<const CItem*>(cell->GetOccupant(eGameObjType::Item));
    return lying != nullptr && lying->Content() != nullptr &&
           lying->Content()->Category() == eItemCategory::Stair;
}

void CPutTagAction::AppendFinish(bool stuck) {
    // The value of stuck is bound here, so the deferred call knows which course Execute took.
    Append(new CCmdCallFunction(
        RunnableMethod<CPutTagAction, bool>::Create(this, &CPutTagAction::FinishPut, stuck), 0));
}

void CPutTagAction::FinishPut(bool stuck) {
    // StickFeature still reads the kind of the tag, so it runs before the sheet is spent.
    if (stuck) {
        StickFeature();
    }
    SpendContainerPlace(source_);
    SpendTagSheet(*tag_);
}

void CPutTagAction::StickFeature() {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return;
    }
    const int kind = tag_->Kind();
    // Kind 3 gives kFirstTagFeature + 3, while -1 or 25 gives the blank feature. The feature
    // numbers must therefore run in the same order as the tag kinds.
    const int feature = kind >= 0 && kind <= kLastTagKind ? kFirstTagFeature + kind : kBlankTagFeature;
    auto* stuck = dynamic_cast<CLandform*>(map->CreateLandform(feature, user_.GetCellPosition(), 0));
    // The sanctuary raises its barrier at once for the one who stuck it; a feature that could not be
    // made raises nothing.
    auto* sanctuary = stuck != nullptr ? dynamic_cast<CSanctuaryTagImpl*>(stuck->GetImpl()) : nullptr;
    if (kind == eTagType::SanctuaryTag && sanctuary != nullptr) {
        sanctuary->SetActive(&user_, true);
    }
}
