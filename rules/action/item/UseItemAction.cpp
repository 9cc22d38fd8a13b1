/*
 * Builds the command list for one use of an item, while the lasting changes to the item wait in
 * deferred calls. Execute first looks for a reason to refuse, then queues the category's
 * presentation, whose answer is the time handed to the item's own effect. FinishUse is queued
 * behind both, because it may remove the item that the earlier commands still need. The flag
 * `usable_` carries the verdict of the presentation over to FinishUse, so the action must stay
 * alive until its commands have played.
 */
#include "rules/action/item/UseItemAction.h"

#include <algorithm>
#include <cstdint>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemManagers.h"
#include "map/EventRecord.h"
#include "persist/GameData.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/item/TagSheets.h"
#include "rules/items/card/CharacterCards.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

using Lines = CUseItemAction::UseLines;

constexpr Lines kFoodLines{"%sは%sを食べた", "%sは呪われていて食べられない！",
                           "%sは凍っていて食べられない！"};
constexpr Lines kDrugLines{"%sは%sを飲んだ", "%sは呪われていて飲めない！", "%sは凍っていて飲めない！"};
constexpr Lines kCardLines{"%sは%sを宣言した", "%sは呪われていて宣言できない！",
                           "%sは凍っていて宣言できない！"};
constexpr Lines kTagLines{"%sは%sを投げつけた！", "%sは呪われていて投げられない！",
                          "%sは凍っていて投げられない ！"};
constexpr Lines kOtherLines{"%sは%sを使った", "%sは呪われていて使えない！", "%sは凍っていて使えない！"};

constexpr int kWrongItemSound = 6;
constexpr int kSwallowSound = 9;
constexpr int kDeclareSound = 175;
constexpr int kEatClip = 42;
constexpr int kSipClip = 43;
constexpr int kGulpClip = 44;
constexpr int kDeclareClip = 45;
constexpr int kDeclaredClip = 46;
constexpr int kOpenClip = 47;
constexpr int kThrowClip = 25;
constexpr float kSwallowPause = 0.25f;
constexpr int kVoiceEat = 2;
constexpr int kVoiceDeclare = 3;
constexpr int kDrugWithoutRecovery = 17;
constexpr std::uint32_t kMaxCounter = 999999999;

const Lines& LinesOf(int category) {
    switch (category) {
        case eItemCategory::Food:
            return kFoodLines;
        case eItemCategory::Drug:
            return kDrugLines;
        case eItemCategory::Card:
            return kCardLines;
        case eItemCategory::Tag:
            return kTagLines;
        default:
            return kOtherLines;
    }
}

bool NeedsMouth(int category) {
    return category == eItemCategory::Food || category == eItemCategory::Drug ||
           category == eItemCategory::Card;
}

// The drugs sipped rather than gulped down.
bool IsSipped(int kind) {
    constexpr int kSipped[] = {0, 1, 2, 5, 18, 19, 20, 23};
    return std::find(std::begin(kSipped), std::end(kSipped), kind) != std::end(kSipped);
}

}  // namespace

// The user is dereferenced here and must not be null. A null item is accepted and makes Execute do
// nothing.
CUseItemAction::CUseItemAction(CActor* user, IItemImpl* item, IItemImpl* target, IItemImpl* source)
    : CPresentedAction(user), user_(*user), item_(item), target_(target), source_(source) {}

// Answers true on every path, a refusal included, so the result does not tell whether the item was
// used.
bool CUseItemAction::Execute() {
    ClearCommands();
    // The null test has to stand first, as Refused reads the item's category straight away.
    if (item_ == nullptr || Refused()) {
        return true;
    }
    floorObject_ = FloorObjectOf(*item_);
    SetFloorObjectShown(false);
    // The enemy takes the place of the item's effect: neither the presentation nor Use runs.
    // `usable_` keeps its initial true, so FinishUse still spends the item as after a normal use.
    if (item_->HasHiddenEnemy()) {
        RevealHiddenEnemy(Commands(), *item_, user_.GetCellPosition(), 0);
        // The enemy is out: a container that stays cannot let it out again.
        item_->SetHiddenEnemy(-1, -1);
        SetFloorObjectShown(true);
        Append(new CCmdCallFunction(RunnableMethod<CUseItemAction>::Create(this, &CUseItemAction::FinishUse),
                                    0));
        return true;
    }
    const float effectTime = Present();
    // A negative time marks a category that has no use. It is remembered for FinishUse and raised
    // to 0 before it goes to Use as a start time.
    usable_ = effectTime >= 0;
    ControllerItemCommands effect(Commands());
    item_->Use(effect, &user_, target_, std::max(effectTime, 0.0f));
    Append(new CCmdWait(true, 0));
    SetFloorObjectShown(true);
    // Deferred because it can take the item out of play, while the naming call queued by the
    // presentation still works on that item.
    Append(new CCmdCallFunction(RunnableMethod<CUseItemAction>::Create(this, &CUseItemAction::FinishUse), 0));
    // Runs while the list is being built, so the item has not been spent yet and its category and
    // kind can be read.
    FireUseEvent();
    return true;
}

// The first refusal that applies ends the search, so only one is reported: an item both frozen and
// cursed gets the frozen line and no curse jingle.
bool CUseItemAction::Refused() {
    const Lines& lines = LinesOf(item_->Category());
    if (NeedsMouth(item_->Category()) && user_.HasCondition(eConditionType::Silence)) {
        Append(new CCmdLogMessage(FormatLine("%sは口が使えない！", user_.GetDisplayName()), 0, false));
        return true;
    }
    // A source named by the caller is also checked for remaining capacity. Otherwise the container
    // that holds the item is looked up and only its lock matters, as for the target item below.
    if (RefusedContainer(source_ != nullptr ? source_ : HoldingContainer(*item_), source_ != nullptr)) {
        return true;
    }
    if (target_ != nullptr && RefusedContainer(HoldingContainer(*target_), false)) {
        return true;
    }
    if (item_->HasFlag(ItemFlag::Frozen)) {
        Append(new CCmdLogMessage(FormatItemLine(lines.frozen, *item_), 0, false));
        return true;
    }
    if (item_->HasFlag(ItemFlag::Cursed)) {
        Append(new CCmdLogMessage(FormatItemLine(lines.cursed, *item_), 0, false));
        Append(new CCmdPlayJingle(kCurseJingle, 0));
        return true;
    }
    const auto* box = dynamic_cast<const CSukimaImpl*>(item_);
    // A full container cannot be used: with a capacity of 5, holding 4 passes and holding 5 is
    // refused. A capacity of 0 is refused even when it is empty.
    if (box != nullptr && box->Count() >= box->Capacity()) {
        Append(new CCmdLogMessage(FormatItemLine("%sは使えなかった", *item_), 0, false));
        return true;
    }
    return false;
}

bool CUseItemAction::RefusedContainer(IItemImpl* container, bool checkCapacity) {
    if (RefuseLockedContainer(Commands(), container)) {
        return true;
    }
    // Leaving `box` null skips the capacity test, both when it was not asked for and when the
    // container is of another type.
    const auto* box = checkCapacity ? dynamic_cast<const CSukimaImpl*>(container) : nullptr;
    if (box != nullptr && box->Capacity() == 0) {
        Append(new CCmdLogMessage(FormatItemLine("%sからアイテムは取りだせなかった", *container), 0, false));
        return true;
    }
    return false;
}

// Queues the presentation and answers when the effect may start, counted in the command list's
// time. The default branch answers -1, which Execute takes as unusable.
float CUseItemAction::Present() {
    const Lines& lines = LinesOf(item_->Category());
    switch (item_->Category()) {
        case eItemCategory::Food:
            return PresentFood(lines);
        case eItemCategory::Drug:
            return PresentDrug(lines);
        case eItemCategory::Card:
            return PresentCard(lines);
        case eItemCategory::Tag:
            return PresentTag(lines);
        case eItemCategory::Sukima:
            return PresentSukima(lines);
        case eItemCategory::Orb:
            return PresentOrb(lines);
        case eItemCategory::Other:
            return PresentOther(lines);
        default:
            Append(new CCmdLogMessage(
                FormatLine("%s は 使ってはいけないものを使った。", user_.GetDisplayName()), 0, false));
            Append(new CCmdPlaySE(kWrongItemSound, 0));
            return -1;
    }
}

float CUseItemAction::PresentFood(const UseLines& lines) {
    AppendVoice(kVoiceEat);
    AppendUseLine(lines);
    Append(new CCmdPlaySE(kSwallowSound, 0));
    Append(new CCmdPlayAnim(&user_, kEatClip, false, 0));
    Append(new CCmdWait(true, kSwallowPause));
    // The effect and the return to idle share this time: a clip of 1.5 seconds gives 1.75.
    const float time = user_.GetMotionDuration(kEatClip) + kSwallowPause;
    Append(new CCmdIdleAnim(&user_, time, true));
    // Counted at once and not when the commands play. The record list is tested first because the
    // current record can only be fetched when there is one.
    if (GameData* progress = GetItemServices().progress;
        progress != nullptr && !progress->playerRecords.empty()) {
        std::uint32_t& eaten = progress->GetCurrentPlayerRecord().food_use_count;
        // The counter stops at its maximum: 999999999 plus 1 is cut back to 999999999, far below
        // the point where 32 bits would wrap.
        eaten = std::min(eaten + 1, kMaxCounter);
    }
    return time;
}

float CUseItemAction::PresentDrug(const UseLines& lines) {
    AppendVoice(kVoiceEat);
    AppendUseLine(lines);
    AppendIdentify();
    Append(new CCmdPlaySE(kSwallowSound, 0));
    const int clip = IsSipped(item_->Kind()) ? kSipClip : kGulpClip;
    Append(new CCmdPlayAnim(&user_, clip, false, 0));
    Append(new CCmdWait(true, kSwallowPause));
    const float time = user_.GetMotionDuration(clip) + kSwallowPause;
    // Kind 17 gets no return to idle from here, but its effect still starts at the same time as
    // for other drugs.
    if (item_->Kind() != kDrugWithoutRecovery) {
        Append(new CCmdIdleAnim(&user_, time, true));
    }
    return time;
}

float CUseItemAction::PresentCard(const UseLines& lines) {
    AppendVoice(kVoiceDeclare);
    AppendDeclarationCutIn(Commands(), user_, *item_, 0);
    AppendUseLine(lines);
    AppendIdentify();
    Append(new CCmdPlaySE(kDeclareSound, 0));
    Append(new CCmdPlayAnim(&user_, kDeclareClip, true, 0));
    Append(new CCmdPlayAnim(&user_, kDeclaredClip, false, 0));
    // The reading clip blocks: the card's own commands form the next group with clip 46, whose
    // clock starts once clip 45 has played, so the card counts from 0 in it.
    return 0;
}

float CUseItemAction::PresentTag(const UseLines& lines) {
    // An item with the CHOOSE flag gets no line here and its effect starts at 0.
    if (HasItemUseFlags(item_->Kind(), eItemUseFlags::CHOOSE, item_->Category())) {
        return 0;
    }
    AppendUseLine(lines);
    // Only the length of the throwing clip is read; the clip itself is not queued here.
    return user_.GetMotionDuration(kThrowClip);
}

float CUseItemAction::PresentSukima(const UseLines& lines) {
    AppendUseLine(lines);
    Append(new CCmdPlaySE(kItemMoveSound, 0));
    Append(new CCmdPlayAnim(&user_, kOpenClip, false, 0));
    const float time = user_.GetMotionDuration(kOpenClip);
    // The container's effect starts just as the opening clip ends and the user goes back to idle.
    Append(new CCmdIdleAnim(&user_, time, true));
    AppendIdentify();
    return time;
}

float CUseItemAction::PresentOrb(const UseLines& lines) {
    AppendUseLine(lines);
    AppendIdentify();
    Append(new CCmdPlaySE(kItemMoveSound, 0));
    return 0;
}

float CUseItemAction::PresentOther(const UseLines& lines) {
    AppendUseLine(lines);
    Append(new CCmdPlaySE(kItemMoveSound, 0));
    return 0;
}

void CUseItemAction::AppendUseLine(const UseLines& lines) {
    // The text is built now, before the deferred naming runs, so an unidentified item appears
    // under the name it had when it was used.
    const std::string line = FormatItemLine(lines.use, user_.GetDisplayName(), item_->BuildDisplayName());
    Append(new CCmdLogMessage(line, 0, false));
}

void CUseItemAction::AppendVoice(int situation) {
    ControllerItemCommands calls(Commands());
    // The call captures the actor and not the action, so it does not depend on this object when it
    // runs.
    CActor* user = &user_;
    calls.AddCall([user, situation] { user->GetVoice().Play(-1, situation); }, 0);
}

void CUseItemAction::AppendIdentify() {
    Append(new CCmdCallFunction(
        RunnableMethod<CUseItemAction, IItemImpl*>::Create(this, &CUseItemAction::IdentifyUsedItem, item_),
        0));
}

// Does nothing for an item without a floor object, so Execute can call it unconditionally. Each
// hiding needs its later showing, or an object that stays would remain invisible.
void CUseItemAction::SetFloorObjectShown(bool shown) {
    if (floorObject_ != nullptr) {
        Append(new CCmdSetVisibility(floorObject_, shown, 0));
    }
}

void CUseItemAction::FinishUse() {
    if (!usable_) {
        // Nothing of this category can be used: the item, the charm and the container stay as they were.
        return;
    }
    switch (item_->Category()) {
        case eItemCategory::Tag:
            SpendTagSheet(*item_);
            break;
        case eItemCategory::Sukima:
            // Only these two kinds are used up by their use; other containers stay with their
            // owner.
            if (item_->Kind() == eSukimaType::MonsterSukima || item_->Kind() == eSukimaType::ShelterSukima) {
                ChargeUnpaidWare(*item_);
                RemoveItemFromPlay(*item_);
            }
            break;
        case eItemCategory::Orb:
        case eItemCategory::Other:
            ChargeUnpaidWare(*item_);
            RemoveItemFromPlay(*item_);
            break;
        default:
            // Food, drugs and cards come here. When the charm crumbles in their place, the item
            // stays in play and is not charged for.
            if (!CrumbleMiracleCharm()) {
                ChargeUnpaidWare(*item_);
                RemoveItemFromPlay(*item_);
            }
    }
    // Follows every category, even when the charm saved the item.
    SpendContainerPlace(source_);
}

bool CUseItemAction::CrumbleMiracleCharm() {
    IItemImpl* amulet = user_.Amulet();
    if (amulet == nullptr || !user_.HasOrb(SlotAmulet, eOrbType::Miracle)) {
        return false;
    }
    // The line needs the charm's name, so it is written before the charm is removed. Taking it off
    // comes next, so that the slot does not keep an item that has left play.
    WriteItemLine("%sは崩れおちてしまった", *amulet);
    user_.UnequipAmulet(true);
    RemoveItemFromPlay(*amulet);
    return true;
}

void CUseItemAction::IdentifyUsedItem(IItemImpl* item) {
    if (item == nullptr || !item->IsUnidentified()) {
        return;
    }
    // The old name has to be kept before Identify changes it, since the line shows both. An item
    // already identified returns above, so no second line is written.
    const std::string before = item->BuildDisplayName();
    item->Identify();
    WriteLogLine(FormatItemLine("なんと%sは%sだった！", before, item->BuildDisplayName()));
}

void CUseItemAction::FireUseEvent() {
    // Without an event for item use on this actor nothing is sent. Otherwise the event receives
    // the category first and the kind second before it is pushed.
    EventRecord* event = user_.GetEvent(eEventMode::UseItem);
    if (event == nullptr) {
        return;
    }
    event->argumentA = item_->Category();
    event->argumentB = item_->Kind();
    PushItemObjectEvent(user_, *event);
}
