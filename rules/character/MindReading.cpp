/*
 * Prepare filters a table of cards by category, rank and what the holder has, draws one row and
 * makes a fresh copy of its card. Execute then draws whether the recall fails and uses the copy,
 * either through the shared command queue or, when nothing is shown, by running it to its end at
 * once. The two halves share chosen_ and card_, so Prepare has to run before IsShown and Execute.
 * A shown use moves its card into shownCards_, and a queued call to ReleaseCard drops it after the
 * presentation.
 */
#include "rules/character/MindReading.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"

namespace {

using Card = eCardType;
using Recall = MindReading::Recall;

constexpr int kCastingClip = 25;
constexpr int kSkillVoice = 3;
constexpr float kCardAt = 4.0f / 15.0f;
// At 1/60 s a step this ends a hidden run after about 1667 simulated seconds, so commands that do
// not finish cannot hang the game.
constexpr int kHiddenRunLimit = 100000;
constexpr float kHiddenStep = 1.0f / 60.0f;

// Weights are hundredths whenever rows of weight −1 are allowed too. The weighted rows here add up
// to 18, which leaves at least 82 in 100 to the −1 rows; a sum above 100 would starve the last
// rows.
constexpr Recall kPartyTable[] = {
    {Card::BookOfLight, 2, true, 5, 0, false},     {Card::WallOfGlass, 3, true, 5, 0, false},
    {Card::TimeAccelerant, 2, true, -1, 0, true},  {Card::ParessoParticle, 3, true, -1, 0, true},
    {Card::PlanetJeq, 3, true, -1, 0, true},       {Card::DwellingDread, 3, true, 1, 0, false},
    {Card::TrapField, 2, true, -1, 0, true},       {Card::FlorielsDownfall, 3, true, 1, 0, false},
    {Card::VoidZone, 4, true, -1, 0, true},        {Card::DimensionConnect, 2, true, 5, 0, true},
    {Card::PedrinTheVendor, 3, true, 1, 0, false}, {Card::NoonComet, 2, false, -1, 2, true},
    {Card::GroundRend, 2, false, -1, 2, true},     {Card::HarvestPorridge, 2, false, -1, 3, true},
    {Card::FallingPillars, 2, false, -1, 2, true}, {Card::TorrentFall, 2, false, -1, 2, true},
};

// The weights add up to 28. A minimum rank of 6 fails the rank test in Prepare for everyone but a
// boss, so EarthSerpent is a boss's card.
constexpr Recall kOthersTable[] = {
    {Card::BookOfLight, 2, true, 5, 0, false},     {Card::WallOfGlass, 3, true, 5, 0, false},
    {Card::TimeAccelerant, 2, true, 5, 0, true},   {Card::ParessoParticle, 3, true, -1, 0, true},
    {Card::PlanetJeq, 3, true, 5, 0, true},        {Card::DwellingDread, 3, true, 1, 0, false},
    {Card::TrapField, 2, false, -1, 0, true},      {Card::FlorielsDownfall, 3, true, 1, 0, false},
    {Card::VoidZone, 4, true, -1, 0, true},        {Card::DimensionConnect, 2, false, 5, 0, true},
    {Card::PedrinTheVendor, 3, true, 1, 0, false}, {Card::NoonComet, 2, false, -1, 2, true},
    {Card::GroundRend, 2, false, -1, 2, true},     {Card::HarvestPorridge, 2, false, -1, 3, true},
    {Card::FallingPillars, 2, false, -1, 2, true}, {Card::EarthSerpent, 6, false, -1, 0, true},
    {Card::TorrentFall, 2, false, -1, 2, true},
};

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

// The format must take one %s without a card and two with one: kFailed goes with null, kRecalled
// with a card. Text beyond 255 bytes is cut off.
std::string Line(const char* format, const CActor& user, const IItemImpl* card) {
    char line[256];
    if (card != nullptr) {
        std::snprintf(line, sizeof line, format, user.GetDisplayName(), card->GetName().c_str());
    } else {
        std::snprintf(line, sizeof line, format, user.GetDisplayName());
    }
    return line;
}

constexpr const char* kRecalled = "%sは<icon = 5>%sを想起した";
constexpr const char* kFailed = "%sは想起に失敗した";

}  // namespace

MindReading::MindReading() {
    hitKind = AttackFixed;
    rangeType = RangeInSight;
    useRate = 5;
}

MindReading::~MindReading() = default;

const Recall* MindReading::Table(bool partySide, std::size_t& count) {
    if (partySide) {
        count = std::size(kPartyTable);
        return kPartyTable;
    }
    count = std::size(kOthersTable);
    return kOthersTable;
}

// From rank index 2 on, a difficulty below the rank succeeds without a draw. At equal values 50 of
// 100 draws succeed, and each step above halves that: rank 2 with difficulty 3 gives 50 >> 1 = 25,
// so draws 25 to 99 fail.
bool MindReading::Fails(int category, int rank, int difficulty) {
    if (category == eActorCategory::Boss) {
        return false;
    }
    if (rank < 2) {
        return true;
    }
    if (difficulty < rank) {
        return false;
    }
    return static_cast<int>(Draw() % 100) >= (50 >> (difficulty - rank));
}

// The search widens with the user's rank: carried cards at any rank, cards inside a CSukimaImpl
// from index 3, cards lying on the map from index 4. The user must not be null here; Prepare has
// checked it.
bool MindReading::HolderHas(const CActor& holder, const Recall& row) const {
    const int rank = GetUser()->GetStatus().rank;
    for (const IItemImpl* item : holder.Inventory().Items()) {
        if (item->Category() == eItemCategory::Card && item->Kind() == row.card) {
            return true;
        }
        const auto* gap = dynamic_cast<const CSukimaImpl*>(item);
        if (rank >= 3 && gap != nullptr && gap->ContainsItem(eItemCategory::Card, row.card, false)) {
            return true;
        }
    }
    const CDungeonMap* map = GetMap();
    if (rank < 4 || map == nullptr || map->GetServices().objects == nullptr) {
        return false;
    }
    // Floor items count wherever they lie and whoever the holder is. The cast is unchecked and
    // relies on the Item list holding nothing but CItem objects.
    for (const IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* lying = static_cast<const CItem*>(object)->Content();
        if (lying != nullptr && lying->Category() == eItemCategory::Card && lying->Kind() == row.card) {
            return true;
        }
    }
    return false;
}

bool MindReading::Prepare() {
    // Both are cleared first, so an early return or an empty draw leaves no card from an earlier
    // use.
    chosen_ = nullptr;
    card_.reset();
    CActor* user = GetUser();
    if (user == nullptr) {
        return true;
    }
    const ActorStatus& status = user->GetStatus();
    const bool party = IsPartySide(status.category);
    // Without a holder the carried rows all drop out, while the rows that need no carrying stay in
    // play.
    const CActor* holder =
        party ? (GetMap() != nullptr ? AsActor(GetMap()->GetPlayer()) : nullptr) : AsActor(GetTarget());
    std::size_t count = 0;
    const Recall* table = Table(party, count);
    std::vector<const Recall*> weighted;
    std::vector<const Recall*> fallback;
    int sum = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const Recall& row = table[n];
        // A boss goes by its flag alone. A user below rank index 2 passes for each row with a
        // minimum under 6, so she still picks a card and announces it, and Fails then turns the
        // recall down.
        const bool allowed = status.category == eActorCategory::Boss
                                 ? row.boss
                                 : row.minimumRank < 6 && (status.rank < 2 || status.rank >= row.minimumRank);
        if (!allowed || (row.carried && (holder == nullptr || !HolderHas(*holder, row)))) {
            continue;
        }
        if (row.weight < 0) {
            fallback.push_back(&row);
        } else {
            weighted.push_back(&row);
            sum += row.weight;
        }
    }
    if (!weighted.empty() && sum > 0) {
        // With Book of Light (5) and Dwelling Dread (1) allowed beside −1 rows, r runs from 0 to
        // 99: 0 to 4 picks the first, 5 the second, and 6 to 99 picks neither and goes on to the
        // fallback draw.
        int r = static_cast<int>(Draw() % static_cast<std::uint32_t>(fallback.empty() ? sum : 100));
        for (const Recall* row : weighted) {
            if (r < row->weight) {
                chosen_ = row;
                break;
            }
            r -= row->weight;
        }
    }
    if (chosen_ == nullptr && !fallback.empty()) {
        // The −1 rows share what is left in equal parts.
        chosen_ = fallback[Draw() % fallback.size()];
    }
    if (chosen_ != nullptr && chosen_->card < eCardType::MaxCard) {
        card_ = CreateItemImpl(eItemCategory::Card, chosen_->card);
        // A copy that refuses its kind is dropped. Execute then finds a null card and reports a
        // failure, even though chosen_ is still set.
        if (card_ != nullptr && !card_->SetKind(chosen_->card, eItemCategory::Card)) {
            card_.reset();
        }
    }
    return true;
}

// Reads the card Prepare made: kinds up to Fortune are shown even if neither user nor target is in
// view, as is a use near the player.
bool MindReading::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr) {
        return false;
    }
    if (card_ != nullptr && card_->Kind() <= eCardType::Fortune) {
        return true;
    }
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player != nullptr && map->IsNear(user->GetCellPosition(), player->GetCellPosition(), 1)) {
        return true;
    }
    return IsUserOrTargetVisible();
}

void MindReading::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const ActorStatus& status = user->GetStatus();
    // Drawn once, before the paths part, so that a shown and a hidden use follow the same odds.
    const bool failed = Fails(status.category, status.rank, chosen_ != nullptr ? chosen_->difficulty : 0);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(failed);
    } else {
        ExecuteHidden(failed);
    }
}

// The recall is announced even if it is going to fail; the failure line follows at kCardAt, where
// the card would have begun. Without a card the first message is already the failure, so nothing
// is added later.
void MindReading::ExecuteShown(bool failed) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    PushLogMessage(Line(card_ != nullptr ? kRecalled : kFailed, *user, card_.get()), false, 0);
    PushCameraFollow(user, 0);
    if (IGameObj* burst = CreateEffectOn(*user, eEffectType::hatsudoY, 1, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(burst, 0));
    }
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdPlayAnim(user, kCastingClip, false, 0));
    Append(new CCmdSystemVoice(user, kSkillVoice, 0, false, false));
    Append(new CCmdWait(true, ClipSeconds(*user, kCastingClip)));
    if (card_ != nullptr) {
        if (failed) {
            PushLogMessage(Line(kFailed, *user, nullptr), false, kCardAt);
        } else {
            // The adapter puts the card's own commands into this same queue, between the casting
            // clip and the return to idle.
            ControllerItemCommands list(commands);
            card_->Use(list, user, nullptr, kCardAt);
        }
    }
    Append(new CCmdWait(true, 0));
    Append(new CCmdIdleAnim(user, 0, true));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, 0);
    // The card now belongs to the presentation: a later use's Prepare never deletes it.
    shownCards_.push_back(std::move(card_));
    // Each shown use pushes exactly one entry, a null one if there was no card, and queues exactly
    // one release. Skipping the push for a null card would make the release delete another use's
    // card.
    Append(new CCmdCallFunction(RunnableMethod<MindReading>::Create(this, &MindReading::ReleaseCard), 0));
}

void MindReading::ExecuteHidden(bool failed) {
    CActor* user = GetUser();
    PostMessage(Line(card_ != nullptr ? kRecalled : kFailed, *user, card_.get()), false);
    if (card_ == nullptr) {
        return;
    }
    if (failed) {
        PostMessage(Line(kFailed, *user, nullptr), false);
    } else {
        // A private controller is stepped to its end inside this call, so the card has taken
        // effect before Execute returns.
        CCommandController commands;
        ControllerItemCommands list(commands);
        card_->Use(list, user, nullptr, 0);
        commands.Arm();
        for (int step = 0; step < kHiddenRunLimit && !commands.IsFinished(); ++step) {
            commands.Update(kHiddenStep);
        }
    }
    // The controller has gone out of scope by now, so the card outlives the commands it queued.
    card_.reset();
}

void MindReading::ReleaseCard() {
    if (!shownCards_.empty()) {
        shownCards_.pop_front();
    }
}
