// What an actor takes from its record beyond its numbers: transformations, its talk script, its
// carried items by category and its delayed messages.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "item/model/ItemImpl.h"
#include "world/DelayedMessageQueue.h"
#include "world/TurnOrder.h"

// A deferred call is run once and then released, and the result is true even when the pointer is
// already null. Other kinds go to the controller, and an actor without one answers true.
bool CActor::HandleMessage(DelayedMessage& message) {
    if (message.kind == MessageDeferredCall) {
        if (message.call != nullptr) {
            message.call->Run();
            message.call.reset();
        }
        return true;
    }
    return controller_ == nullptr || controller_->HandleMessage(message);
}

void CActor::Metamorphose(int rank, int level, int type) {
    rank = std::max(rank, 0);
    if (IsHostile()) {
        const int last = ActorDatabase::Instance().GetRankCount(status_.type, status_.category) - 1;
        // A rank count of 0 makes last -1; the inner max turns that into 0, so the rank never goes
        // negative before it is narrowed to a byte.
        rank = std::min(rank, std::max(last, 0));
    }
    status_.rank = static_cast<std::uint8_t>(rank);
    status_.level = static_cast<std::uint8_t>(std::clamp(level, 0, 99));
    ChangeType(type, true);
    SetActionPoints(0);
    // The bag is emptied before the spawn items are given, or the new items would be cleared as
    // well.
    bag_.Clear();
    GiveSpawnItems();
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->QueueSteppedActor(*this);
    }
}

bool CActor::CollectInventoryByCategory(std::vector<IItemImpl*>& out, std::uint32_t categoryMask) const {
    out.clear();
    for (IItemImpl* item : bag_.Items()) {
        const bool worn = std::find(equipment_.begin(), equipment_.end(), item) != equipment_.end();
        const int category = item->Category();
        // Bit n of the mask admits category n: mask 5 (binary 101) takes categories 0 and 2. The
        // range test must come before the shift, since shifting a 32-bit word by a negative count
        // or by 32 and more is undefined.
        if (!worn && category >= 0 && category < 32 && (categoryMask >> category & 1U) != 0) {
            out.push_back(item);
        }
    }
    return !out.empty();
}

int CActor::GetRankCount() const {
    return ActorDatabase::Instance().GetRankCount(status_.type, status_.category);
}

const std::string& CActor::GetTalkScript() const {
    return ActorDatabase::Instance().GetRecord(status_.type, status_.category, status_.rank).talkScript;
}
