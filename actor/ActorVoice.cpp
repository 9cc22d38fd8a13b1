/*
 * Picks and starts an actor's voice lines. Attach binds the actor and its table row, and must come
 * first, since an unbound voice stays silent. Play rolls the chance, asks GetRow for the row to
 * speak with, draws a variant by weight and remembers it per situation, while PlayLine goes
 * straight to a numbered line. Both leave the source id of the latest attempt for GetLastSource.
 */
#include "actor/ActorVoice.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "script/enums/OrbType.h"

namespace {

// Percent by situation index: situations 0, 1 and 10 speak 30 times in 100, the rest whenever
// asked.
constexpr std::array<int, VoiceTableRow::kSituationCount> kDefaultChances = {
    30, 30, 100, 100, 100, 100, 100, 100, 100, 100, 30, 100, 100, 100, 100};

// The actor types whose voices the seals VoiceChange01 .. VoiceChange46 lend.
constexpr std::array<int, 46> kVoiceChangeTypes = {
    51, 60, 45, 30, 80, 43, 50, 46, 9,  25, 1,  29, 68, 73, 44, 69, 62, 8,  17, 19, 35, 56, 31,
    2,  23, 7,  34, 14, 18, 58, 16, 66, 71, 64, 21, 61, 3,  24, 82, 83, 53, 40, 87, 52, 22, 15};
// The seal's number is this plus the index in the table above: seal 145 is index 2 and lends the
// voice of actor type 45.
constexpr int kFirstVoiceChange = 143;

}  // namespace

void ActorVoice::Attach(CActor* actor) {
    actor_ = actor;
    row_ = actor != nullptr ? FindVoiceTableRow(actor->GetStatus().type) : nullptr;
    lastVariant_.fill(kNone);
    lastSource_ = -1;
}

bool ActorVoice::IsSilent() const {
    return actor_ == nullptr || actor_->GetStatus().category == 3 ||
           actor_->HasCondition(eConditionType::Silence) || actor_->HasCondition(eConditionType::Mochel) ||
           actor_->HasCondition(eConditionType::Berserk);
}

const VoiceTableRow* ActorVoice::GetRow() const {
    if (IsSilent()) {
        return nullptr;
    }
    if (actor_->GetStatus().category != 0) {
        return row_;
    }
    // Gathered anew on each call, so with several such seals the voice can change from line to
    // line. Types without a table row are left out of the draw.
    std::vector<const VoiceTableRow*> lent;
    for (std::size_t i = 0; i < kVoiceChangeTypes.size(); ++i) {
        if (actor_->HasOrb(SlotAll, kFirstVoiceChange + static_cast<int>(i))) {
            if (const VoiceTableRow* row = FindVoiceTableRow(kVoiceChangeTypes[i])) {
                lent.push_back(row);
            }
        }
    }
    if (lent.empty()) {
        return row_;
    }
    return lent[GetActorWorld().GetRandom().Next() % lent.size()];
}

bool ActorVoice::Play(int chance, int situation) {
    if (situation < 0 || situation >= VoiceTableRow::kSituationCount) {
        return false;
    }
    auto& random = GetActorWorld().GetRandom();
    if (chance < 0) {
        chance = kDefaultChances[static_cast<std::size_t>(situation)];
    }
    // A chance of 100 or more skips the roll and draws nothing from the shared generator.
    if (chance < 100 && static_cast<int>(random.Next() % 100) >= chance) {
        return false;
    }
    const VoiceTableRow* row = GetRow();
    if (row == nullptr) {
        return false;
    }
    const std::vector<VoiceVariant>& variants = row->situations[static_cast<std::size_t>(situation)];
    if (variants.empty()) {
        return false;
    }
    std::uint16_t& remembered = lastVariant_[static_cast<std::size_t>(situation)];
    const std::size_t last = remembered;
    // Cleared up front and set again only once a voice has started, so after a failed attempt any
    // variant may come next.
    remembered = kNone;
    std::size_t chosen = 0;
    if (variants.size() > 1) {
        // False for kNone, and for an index remembered from a longer lent row.
        const bool lastValid = last < variants.size();
        if (lastValid && variants[last].weight == 100) {
            return false;
        }
        // The last variant's weight leaves the total. With weights 50, 30, 20 and variant 0 played
        // last, the roll runs from 0 to 49: below 30 picks variant 1, the rest variant 2.
        const int total = 100 - (lastValid ? variants[last].weight : 0);
        int roll = total > 0 ? static_cast<int>(random.Next() % static_cast<std::uint32_t>(total)) : 0;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            if (i == last) {
                continue;
            }
            // Set before the test, so if the weights add up to less than the total, the last
            // candidate is taken.
            chosen = i;
            if (roll < variants[i].weight) {
                break;
            }
            roll -= variants[i].weight;
        }
    }
    lastSource_ = GetActorWorld().PlayVoice(variants[chosen].voice);
    if (lastSource_ < 0) {
        return false;
    }
    remembered = static_cast<std::uint16_t>(chosen);
    return true;
}

bool ActorVoice::PlayLine(int id) {
    if (id < 0 || id > kLastVoiceLine || IsSilent()) {
        return false;
    }
    lastSource_ = GetActorWorld().PlayVoice(id);
    return lastSource_ >= 0;
}
