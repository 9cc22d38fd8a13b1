/*
 * Fills the owner's clip table and then rebuilds her list of attack methods. The walking clips are
 * computed from frame numbers, the attack clips are copies of those the owner already has with a
 * new rate, and the two gap clips go under the indices StealItem declares, where that method can
 * find them.
 */
#include "rules/character/Vantine.h"

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "rules/character/SheetClips.h"
#include "rules/character/StealItem.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kWalkFrames = 8;
constexpr int kSheetFrames = 36;
constexpr std::uint8_t kWalkRate = 10;
constexpr int kFirstAttackClip = 8;
constexpr std::uint8_t kAttackRate = 15;
constexpr int kGapRate = 30;
constexpr int kGapPage = 4;

// Walking clip d runs frames 8 d … 8 d + 7 of her two walking pages, the second page from frame 36.
ClipRecord WalkingClip(int direction) {
    std::vector<int> frames;
    std::vector<std::uint16_t> pages;
    for (int i = 0; i < kWalkFrames; ++i) {
        // Direction 4 crosses the page break: at i = 3 the frame is 35 on page 0, at i = 4 it is
        // 36, stored as frame 0 of page 1.
        const int frame = direction * kWalkFrames + i;
        frames.push_back(frame % kSheetFrames);
        pages.push_back(frame < kSheetFrames ? 0 : 1);
    }
    ClipRecord clip = SheetWalkClip(frames, kWalkRate);
    clip.pages = pages;
    return clip;
}

}  // namespace

void VantineAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base set-up, so these values stand over whatever it left in normalImpact.
    normalImpact.effect = eEffectType::Vantine_Attack;
    normalImpact.sound = eSEType::SE0156;
}

void Vantine::SetupAttackMethods() {
    for (int direction = 0; direction < 8; ++direction) {
        owner_.SetClip(direction, WalkingClip(direction));
    }
    for (int clip = kFirstAttackClip; clip < kFirstAttackClip + 8; ++clip) {
        // An empty clip slot is skipped; the rate is changed on a copy because the stored record
        // is const.
        if (const ClipRecord* attack = owner_.GetClip(clip)) {
            ClipRecord faster = *attack;
            faster.fps = kAttackRate;
            owner_.SetClip(clip, faster);
        }
    }
    owner_.SetClip(StealItem::kOpeningClip, SheetPoseClip(FrameRun(9), kGapRate, kGapPage));
    ClipRecord open = SheetPoseClip({9, 10}, kGapRate, kGapPage);
    open.repeat = -1;
    owner_.SetClip(StealItem::kOpenClip, open);
    ClearAttackMethods();
    AddMethod(std::make_unique<VantineAttack>());
    AddMethod(std::make_unique<StealItem>());
}
