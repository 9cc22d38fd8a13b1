#pragma once
// The mind reader's recall: she picks a spell card that the one whose mind she reads carries (the
// player, for her own side's reader; her target otherwise), or one that needs not be carried, makes
// a copy of it and uses it as her own. A low rank always fails, and a card above her rank fails
// more often the further above it is. A shown card lives until its presentation has played.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "actor/battle/AttackMethod.h"

class IItemImpl;

class MindReading final : public CAttackMethod {
public:
    static constexpr int kKind = 104;

    // A card the reader may recall: from her minimum rank, whether the holder must carry it, its
    // weight (−1: only when nothing weighted is picked), the rank above which it may fail, and
    // whether a boss may recall it.
    struct Recall {
        int card;
        int minimumRank;
        bool carried;
        int weight;
        int difficulty;
        bool boss;
    };

    MindReading();
    ~MindReading() override;

    int GetKind() const override { return kKind; }
    // Picks a card the holder's things allow and makes it; true in every case.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    // The table the user's side reads.
    static const Recall* Table(bool partySide, std::size_t& count);
    // Whether the recall of a card of the difficulty fails for a user of the rank index; draws
    // only when the outcome is open.
    static bool Fails(int category, int rank, int difficulty);
    const Recall* GetChosen() const { return chosen_; }
    const IItemImpl* GetCard() const { return card_.get(); }
    // Deletes the oldest card whose presentation has played.
    void ReleaseCard();
    // The cards that presentations still hold.
    std::size_t GetShownCardCount() const { return shownCards_.size(); }

private:
    bool HolderHas(const CActor& holder, const Recall& row) const;
    void ExecuteShown(bool failed);
    void ExecuteHidden(bool failed);

    const Recall* chosen_ = nullptr;
    std::unique_ptr<IItemImpl> card_;
    // Cards handed to presentations still playing, oldest first.
    std::deque<std::unique_ptr<IItemImpl>> shownCards_;
};
