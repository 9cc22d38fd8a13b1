#pragma once
// An actor's voice lines: for a game situation one of its character's recorded variants, chosen by
// weight and never the same variant twice in a row.

#include <array>
#include <cstdint>

#include "media/VoiceTable.h"

class CActor;

class ActorVoice {
public:
    static constexpr std::uint16_t kNone = 0xffff;

    // Binds the actor, looks its row up and forgets the variants played last.
    void Attach(CActor* actor);
    // The row the actor speaks with now: none for enemies and under Silence, Mochel or Berserk; the
    // player speaks with a row its VoiceChange seals lend it, drawn at random, when it has any.
    const VoiceTableRow* GetRow() const;
    // Says a line of the situation with the chance in percent (negative: the situation's default);
    // true when a voice was started.
    bool Play(int chance, int situation);
    // Says voice line `id` (0..kLastVoiceLine) of the voice bank unless the actor is silent (an
    // enemy, or under Silence, Mochel or Berserk); true when a voice was started.
    bool PlayLine(int id);

    static constexpr int kLastVoiceLine = 3226;

    int GetLastSource() const { return lastSource_; }

private:
    bool IsSilent() const;

    CActor* actor_ = nullptr;
    const VoiceTableRow* row_ = nullptr;
    int lastSource_ = -1;
    std::array<std::uint16_t, VoiceTableRow::kSituationCount> lastVariant_{};
};
