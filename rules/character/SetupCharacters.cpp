#include "rules/character/SetupCharacters.h"

#include "actor/Actor.h"
#include "rules/character/Characters.h"
#include "rules/character/SheetClips.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kWalkClipCount = 8;
constexpr int kWaterTerrain = 5;
// Movement value 1 with the flag that lets the walker pass a corner of the class.
constexpr std::uint32_t kWadingWord = 0x80000001U;

// Walk clip n of Ulvana's Rank06 cycle sheet: eight frames from 8n on, at 15 frames a second.
ClipRecord UlvanaSheetClip(int n) {
    std::vector<int> frames;
    for (int frame = 0; frame < 8; ++frame) {
        frames.push_back(8 * n + frame);
    }
    return SheetWalkClip(frames, 15, kCycleSheetPage);
}

}  // namespace

void Ulvana::SetupAttackMethods() {
    CActor& actor = GetOwner();
    if (actor.GetStatus().rank == eActorRank::Rank06) {
        for (int clip = 0; clip < kWalkClipCount; ++clip) {
            actor.SetClip(clip, UlvanaSheetClip(clip));
        }
    } else {
        SetWalkClipRate(actor, 30);
    }
    AddBasicStrike(*this);
}

void Tidecrawler::SetupAttackMethods() {
    GetOwner().SetAttributeWord(kWaterTerrain, kWadingWord);
    AddBasicStrike(*this);
}

void Gorvald::SetupAttackMethods() {
    SetWalkClipRate(GetOwner(), 17);
    AddBasicStrike(*this);
}

void NPCOmbeline::SetupAttackMethods() {
    ClearAttackMethods();
    AddBasicStrike(*this);
}
