/*
 * Runs the strip of partner faces through simulated time and checks when faces appear, stay and
 * go, and what is drawn for damage. Each partner type maps to a slot that holds its state and
 * timers; Update advances them, and Draw turns them, with the party's current hit points, into
 * quads that a recording sink keeps. The pinned setting is shared with the caller by reference and
 * decides whether faces stay. Time has to be played before drawing, so that the faces have
 * finished coming in.
 */
#include "ui/hud/FacecutStrip.h"

#include <gtest/gtest.h>

#include "support/FakeDrawing.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kPartner = 24;  // face-table position 2

// Adds up float frame times, so the number of frames can be off by one. The checks therefore stay
// clear of the exact moments at which a state changes.
void Play(FacecutStrip& strip, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        strip.Update(kFrame);
    }
}

TEST(FacecutStrip, TwoHitsShowOneContinuousFaceAndTheHurtFaceOutlastsTheLastHit) {
    bool pinned = false;
    FacecutStrip strip(pinned, {});
    strip.ShowFace(kPartner, FacecutStrip::kHurtSeconds);
    Play(strip, 1.0f);
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::Shown);
    strip.ShowFace(kPartner, FacecutStrip::kHurtSeconds);  // on screen: only the hurt face renews
    // Now 2.5 s after the first hit and 1.5 s after the second. The face ran on the first hit's
    // time and is leaving, while the hurt timer, renewed by the second, still runs; 0.7 s later it
    // is over as well.
    Play(strip, 1.5f);
    EXPECT_NE(strip.SlotOf(kPartner)->state, FacecutStrip::State::Shown);  // gone 2.1 s after the first hit
    EXPECT_GT(strip.SlotOf(kPartner)->hurtTimer, 0);
    Play(strip, 0.7f);
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::Hidden);
    EXPECT_LE(strip.SlotOf(kPartner)->hurtTimer, 0);
}

TEST(FacecutStrip, PinnedFacesComeInOneAfterAnotherAndStayUntilLetGo) {
    bool pinned = true;
    // The values are type, hit points, maximum, tactic and whether there is a party entry.
    const std::vector<FaceMember> party = {{kPartner, 10, 10, 0, true}, {56, 10, 10, 1, true}};
    FacecutStrip strip(pinned, party);
    // Shorter than the delay between two faces, so the first has started to come in and the second
    // still waits.
    strip.Update(0.005f);
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::FadingIn);
    EXPECT_EQ(strip.SlotOf(56)->state, FacecutStrip::State::Waiting);  // 0.01 s behind
    // Well beyond the time an unpinned face stays, so it is the pinning that keeps both on screen.
    Play(strip, 5);
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::Shown);
    EXPECT_EQ(strip.SlotOf(56)->state, FacecutStrip::State::Shown);
    strip.SetPinned(false, 0, party);
    EXPECT_FALSE(pinned);  // the setting follows
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::FadingOut);
    Play(strip, 0.2f);
    EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::Hidden);
}

// The strip is built when the visit starts, before any party stands on a floor: pinned faces
// never came in for the partners placed later.
TEST(FacecutStrip, APartyPlacedLaterComesInWhilePinnedAndStaysAwayOtherwise) {
    const std::vector<FaceMember> party = {{kPartner, 10, 10, 0, true}};
    for (bool pinned : {true, false}) {
        FacecutStrip strip(pinned, {});
        strip.TakeParty(party);
        Play(strip, 1);
        EXPECT_EQ(strip.SlotOf(kPartner)->state,
                  pinned ? FacecutStrip::State::Shown : FacecutStrip::State::Hidden);
    }
}

TEST(FacecutStrip, AJoinedPartnersFaceComesInAfreshAndStaysOnlyWhilePinned) {
    for (bool pinned : {false, true}) {
        FacecutStrip strip(pinned, {});
        strip.RestartFace(kPartner);
        Play(strip, 1);
        EXPECT_EQ(strip.SlotOf(kPartner)->state, FacecutStrip::State::Shown);
        // Three seconds in all since the restart: without pinning the face has come and gone
        // again.
        Play(strip, 2);
        EXPECT_EQ(strip.SlotOf(kPartner)->state,
                  pinned ? FacecutStrip::State::Shown : FacecutStrip::State::Hidden);
    }
}

TEST(FacecutStrip, AFallenPartnerIsGreyHurtAndFullyShaded) {
    bool pinned = true;
    const std::vector<FaceMember> party = {{kPartner, 0, 20, 0, true}};
    FacecutStrip strip(pinned, party);
    Play(strip, 1);
    RecordingSpriteSink sink;
    FakeTexture faces("faces", 1024, 1024);
    strip.Draw(sink, faces, party, false, false, 1);
    ASSERT_GE(sink.quads.size(), 3u);
    const DrawnQuad& face = sink.quads[0];
    // The hurt picture lies 512 to the right of the normal one in the texture, and a fallen
    // partner uses it without any recent hit.
    EXPECT_FLOAT_EQ(face.source.left, FacecutStrip::FaceRect(2).left + 512);
    EXPECT_FLOAT_EQ(face.color.r, 0.5f);
    EXPECT_FLOAT_EQ(face.destination.left, 10);
    EXPECT_FLOAT_EQ(face.destination.top, 594);
    // All 20 points lost long ago: the black bar covers the face inside its margin.
    EXPECT_EQ(sink.quads[1].texture, "fill");
    // The face begins at 594; a margin of 1 and the full shading height of 124 put the end of the
    // bar at 719.
    EXPECT_FLOAT_EQ(sink.quads[1].destination.bottom, 594 + 1 + 124);
    EXPECT_FLOAT_EQ(sink.quads[2].destination.bottom, sink.quads[2].destination.top);  // no recent share
}

TEST(FacecutStrip, RecentDamageIsShadedRedBelowTheOlderLoss) {
    bool pinned = true;
    const std::vector<FaceMember> party = {{kPartner, 10, 20, 2, true}};
    FacecutStrip strip(pinned, party);
    Play(strip, 1);
    // Of the 10 points lost, 4 are marked as recent, which leaves 6 as older loss.
    strip.AddRecentDamage(kPartner, 4);
    RecordingSpriteSink sink;
    FakeTexture faces("faces", 1024, 1024);
    strip.Draw(sink, faces, party, false, false, 1);
    ASSERT_EQ(sink.quads.size(), 4u);  // face, two bars, tactic icon
    // Each point is worth 124 / 20 = 6.2 in height, so the older loss is 37.2 high and the recent
    // one 24.8.
    const float scale = 124.0f / 20;
    EXPECT_NEAR(sink.quads[1].destination.bottom - sink.quads[1].destination.top, 6 * scale, 1e-3);
    EXPECT_NEAR(sink.quads[2].destination.bottom - sink.quads[2].destination.top, 4 * scale, 1e-3);
    EXPECT_FLOAT_EQ(sink.quads[2].color.r, 0.75f);
    EXPECT_FLOAT_EQ(sink.quads[3].source.top, 200);  // tactic 2's icon
    strip.ResetPartyTimers(party);
    EXPECT_EQ(strip.SlotOf(kPartner)->recentDamage, 0);
}

TEST(FacecutStrip, Type11SharesTheFaceOfType19AndTypesWithoutAFaceHaveNone) {
    bool pinned = false;
    FacecutStrip strip(pinned, {});
    // The same slot, not an equal one: both types share one state and its timers.
    EXPECT_EQ(strip.SlotOf(11), strip.SlotOf(19));
    EXPECT_EQ(strip.SlotOf(19)->position, 0);
    // Two different outcomes: type 0 has a slot whose position says there is no face, while type
    // 93 has no slot at all, so callers must check for null.
    EXPECT_EQ(strip.SlotOf(0)->position, FacecutStrip::kNoFace);
    EXPECT_EQ(strip.SlotOf(93), nullptr);
}

}  // namespace
