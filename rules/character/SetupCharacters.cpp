#include "rules/character/SetupCharacters.h"

#include "actor/Actor.h"
#include "rules/character/Characters.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kWalkClipCount = 8;
constexpr int kWaterTerrain = 5;
// Movement value 1 with the flag that lets the walker pass a corner of the class.
constexpr std::uint32_t kWadingWord = 0x80000001U;

void SetWalkRate(CActor& actor, int fps) {
    for (int clip = 0; clip < kWalkClipCount; ++clip) {
        ClipRecord record = actor.GetClip(clip);
        record.fps = static_cast<std::uint8_t>(fps);
        actor.SetClip(clip, record);
    }
}

// Walk clip n of Ulvana's Rank06 sheet: eight frames from 8n on, wrapping past the sheet's 36.
ClipRecord UlvanaSheetClip(int n) {
    constexpr int kFrames = 8;
    constexpr int kSheetFrames = 36;
    ClipRecord clip;
    clip.repeat = -1;
    clip.frameWidth = 170;
    clip.frameHeight = 170;
    clip.perRow = 6;
    clip.rows = 6;
    clip.frameCount = kFrames;
    for (int frame = 0; frame < kFrames; ++frame) {
        clip.cells.push_back(static_cast<std::uint16_t>((kFrames * n + frame) % kSheetFrames));
        clip.pages.push_back(0);
    }
    return clip;
}

}  // namespace

void Ulvana::SetupAttackMethods() {
    CActor& actor = GetOwner();
    if (actor.GetStatus().rank == eActorRank::Rank06) {
        for (int clip = 0; clip < kWalkClipCount; ++clip) {
            actor.SetClip(clip, UlvanaSheetClip(clip));
        }
        SetWalkRate(actor, 15);
    } else {
        SetWalkRate(actor, 30);
    }
    AddBasicStrike(*this);
}

void Tidecrawler::SetupAttackMethods() {
    GetOwner().SetAttributeWord(kWaterTerrain, kWadingWord);
    AddBasicStrike(*this);
}

void Gorvald::SetupAttackMethods() {
    SetWalkRate(GetOwner(), 17);
    AddBasicStrike(*this);
}

void NPCOmbeline::SetupAttackMethods() {
    ClearAttackMethods();
    AddBasicStrike(*this);
}
