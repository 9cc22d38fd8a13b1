/*
 * Announces the spell and lays out its picture: a fixed table of pillars falls around the user,
 * each followed by a burn. ExecuteShown puts out the announcement and then hands over to the base
 * spell. AppendScene schedules everything relative to the time it is given and returns the time at
 * which the picture ends.
 */
#include "rules/character/ExpandedPillarfall.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"

namespace {

constexpr int kPillarEffect = 209;
constexpr int kBurnEffect = 274;
constexpr int kFallSound = 110;
constexpr float kFrame = 1.0f / 30;
constexpr float kShakeStart = 0.3333f;
// Nineteen frames of 1/30 second, which is where the last row of the table ends; a longer row
// needs a longer scene.
constexpr float kSceneLength = 0.6333f;
constexpr float kFallSounds[] = {0.1667f, 0.2333f, 0.3f, 0.3667f, 0.4333f, 0.5f, 0.5667f};

// One pillar: its frames, its fall from the user's drawing point, and where its burn plays.
struct Pillar {
    int first;
    int last;
    float startX;
    float endX;
    float startY;
    float endY;
    int burnFrame;
    float burnX;
    float burnY;
};

// Rows are ordered by first frame, and in each the burn frame equals the last frame, so a pillar
// burns as its movement ends. Positions are offsets from the user's pixel. The row starting at
// (-259, 283) is the exception to the straight fall: it drifts sideways and its y decreases.
constexpr Pillar kPillars[] = {
    {1, 5, 52, 52, -231.2f, 50.5f, 5, 63, 116},
    {1, 5, -427, -427, -337.2f, -55.5f, 5, -416, 10},
    {2, 6, 513, 513, -132.2f, 149.5f, 6, 524, 215},
    {3, 7, 531, 531, -648.2f, -366.5f, 7, 531, -366.5f},
    {5, 9, -599, -599, -365.2f, -83.5f, 9, -588, -18},
    {5, 9, -36, -36, -561.2f, -279.5f, 9, -25, -214},
    {6, 10, -101, -101, -194.2f, 87.5f, 10, -90, 153},
    {7, 11, -165, -165, -398.2f, -116.5f, 11, -154, -51},
    {8, 12, 352, 352, -209.2f, 72.5f, 12, 363, 138},
    {9, 13, -259, -270, 283, 217.5f, 13, -259, 283},
    {10, 14, -315, -315, -314.2f, -32.5f, 14, -304, 33},
    {11, 15, 365, 365, -495.2f, -213.5f, 15, 376, -148},
    {11, 15, -229, -229, -677.2f, -395.5f, 15, -218, -330},
    {12, 16, -537, -537, -625.2f, -343.5f, 16, -536, -278},
    {13, 17, 540, 540, -314.2f, -32.5f, 17, 551, 33},
    {14, 18, 137, 137, -621.2f, -339.5f, 18, 148, -274},
    {14, 18, -522, -522, -158.5f, 123.5f, 18, -511, 189},
    {14, 18, 142, 142, -137.2f, 144.5f, 18, 153, 210},
    {15, 19, 174, 174, -363.2f, -81.5f, 19, 185, -16},
};

}  // namespace

std::string ExpandedPillarfallVendra::Announcement() const {
    return Format("%sの柱祭「エクスパンデッド・ピラーズ」！", GetUser() != nullptr ? NameOf(*GetUser()) : "");
}

void ExpandedPillarfallVendra::ExecuteShown(float t) {
    if (IsShownFlag() && GetCommands() != nullptr) {
        AppendLine(Announcement(), t);
    } else {
        PostMessage(Announcement(), false);
    }
    // Reached on both branches, so the spell runs whether its line was queued or posted.
    CAttackSpellMethod::ExecuteShown(t);
}

float ExpandedPillarfallVendra::AppendScene(float t) {
    const auto [ux, uy] = UserPixel();
    AppendShake(80, 1.566f, 12, t + kShakeStart);
    for (float at : kFallSounds) {
        AppendSound(kFallSound, t + at);
    }
    for (const Pillar& pillar : kPillars) {
        // Frames count from 1 and the last is included: a row with frames 2 to 6 moves from t +
        // 1/30 to t + 6/30, five frames in all.
        const float from = t + static_cast<float>(pillar.first - 1) * kFrame;
        const float until = t + static_cast<float>(pillar.last) * kFrame;
        if (IGameObj* falling = NewEffect(kPillarEffect, ux + pillar.startX, uy + pillar.startY)) {
            falling->SetAnchor(0.5f, 0.5f);
            AppendEffect(falling, from, until);
            // Shares its start and end times with the effect above, so the pillar is visible
            // exactly while it moves.
            Append(new CCmdMoveLocation(falling, {ux + pillar.startX, uy + pillar.startY},
                                        {ux + pillar.endX, uy + pillar.endY}, from, until, 0));
        }
        // Created independently of the pillar: if one of the two effects cannot be made, the other
        // is still scheduled.
        if (IGameObj* burn = NewEffect(kBurnEffect, ux + pillar.burnX, uy + pillar.burnY, 1.5f)) {
            burn->SetAnchor(0.5f, 0.84375f);
            Append(new CCmdPlayOneShotEffect(burn, t + static_cast<float>(pillar.burnFrame) * kFrame));
        }
    }
    return t + kSceneLength;
}
