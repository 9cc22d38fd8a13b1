/*
 * Presents the two stages of the floor's time limit and carries out the losses of the second.
 * Execute makes the time-up's changes to the run and the inventory first, then fills the command
 * list with voice, turn, log line and pause. Both levels share that list and differ only in voice
 * and text.
 */
#include "rules/action/CautionAction.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/MessageCommands.h"
#include "command/PlacementCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DirectionType.h"
#include "map/Shuffle.h"
#include "rules/behavior/BehaviorServices.h"
#include "world/DelayedMessageQueue.h"

namespace {

constexpr const char* kCautionTexts[] = {
    "このフロアにいられる時間が少なくなってきました。\nそろそろ先に進みましょう。",
    "時間切れです。\n次のフロアに移動します。",
};
constexpr int kWarningVoice = 6;
constexpr int kTimeUpVoice = 7;
constexpr float kPause = 3.0f;
constexpr int kStopDashMessage = 0;

}  // namespace

CCautionAction::CCautionAction(CActor* player, int level)
    : CPresentedAction(player), player_(player), level_(std::clamp(level, 0, 1)) {}

bool CCautionAction::Execute() {
    ClearCommands();
    if (player_ == nullptr) {
        return false;
    }
    int voice = kWarningVoice;
    if (level_ == TimeUp) {
        if (IPlayerRun* run = GetBehaviorServices().run) {
            run->ThrowToNextFloor();
        }
        LoseBelongings(*player_);
        voice = kTimeUpVoice;
    }
    Append(new CCmdSystemVoice(player_, voice, 0, true, true));
    DelayedMessage stopDash;
    stopDash.kind = kStopDashMessage;
    // The handler is called here, during the push, and does not wait for the commands to play.
    player_->HandleMessage(stopDash);
    Append(new CCmdSetDirection(player_, eDirectionType::South, 0));
    Append(new CCmdLogMessage(kCautionTexts[level_], 0, false));
    Append(new CCmdWait(false, kPause));
    return true;
}

void CCautionAction::LoseBelongings(CActor& player) {
    std::vector<IItemImpl*> lost;
    std::vector<IItemImpl*> others;
    // The items are sorted into separate lists first, because removing them during this walk would
    // change the inventory being walked.
    for (IItemImpl* item : player.Inventory().Items()) {
        // Wares for sale are tested first, so they are lost in addition to the random count and
        // whether or not they are equipped.
        if (item->IsForSale()) {
            lost.push_back(item);
        } else if (!item->HasFlag(ItemFlag::Equipped)) {
            others.push_back(item);
        }
    }
    Talos::Random::ITalosRandomGenerator& random = GetActorWorld().GetRandom();
    ShuffleForward(std::span<IItemImpl*>(others), random);
    // After the shuffle the first entries are a random pick without repeats. The count is capped
    // by what is there: a roll of 7 with 3 items left loses all 3.
    const int count = std::min<int>(random.NextInt(kFewestLost, kMostLost), static_cast<int>(others.size()));
    lost.insert(lost.end(), others.begin(), others.begin() + count);
    for (IItemImpl* item : lost) {
        char line[256];
        // The name is copied into the line before RemoveItem, after which the item is no longer
        // used.
        std::snprintf(line, sizeof line, "%sは地面に落ちた", item->GetDisplayName().c_str());
        PostMessage(line, false);
        player.Inventory().Remove(item);
        GetDungeonItemManager()->RemoveItem(item, false);
    }
}
