// The cut-in command on the dungeon's real cut-in manager through the cut-in command seam.

#include <gtest/gtest.h>

#include <memory>

#include "command/CutInCommandSeam.h"
#include "command/MessageCommands.h"
#include "support/FakeDrawing.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/TextureCache.h"

namespace {

// Cut-ins over a catalogue that does not open, with the seam installed.
class CutInSeamTest : public ::testing::Test {
protected:
    // Only the cut-in service is filled in, as the command under test needs no other. It reaches
    // the real manager through the seam.
    void SetUp() override {
        CommandServices services;
        services.cutIns = &seam;
        installed = std::make_unique<ScopedCommandServices>(services);
    }

    // Plays the cut-in command at once.
    static void Play(int cutIn) { CCmdPlayCutIn(cutIn, 0).Update(0); }

    // The order of these members matters: the catalogue uses the maker, the manager the catalogue,
    // and the seam the manager. The installed services come last, so they are withdrawn before the
    // seam is destroyed.
    FakeTextureMaker maker;
    std::unique_ptr<Talos::Graphics::TextureCache> catalogue =
        std::make_unique<Talos::Graphics::TextureCache>(
            maker, Talos::FileArchiver::MakeMemberCode(3, "missing.cat"), true);
    std::unique_ptr<Talos::Graphics::CutInManager> cutInsHolder =
        std::make_unique<Talos::Graphics::CutInManager>(*catalogue);
    Talos::Graphics::CutInManager& cutIns = *cutInsHolder;
    CCutInCommandSeam seam{cutIns};
    std::unique_ptr<ScopedCommandServices> installed;
};

TEST_F(CutInSeamTest, TheCommandStartsItsRowAndALaterOneReplacesIt) {
    Play(3);
    EXPECT_EQ(cutIns.GetId(), 3);
    EXPECT_EQ(cutIns.GetLayers().size(), Talos::Graphics::BuildCutInLayers(3).size());
    Play(8);
    EXPECT_EQ(cutIns.GetId(), 8);
    // The layer count equals that of row 8 alone, so the layers of row 3 were replaced and not
    // added to.
    EXPECT_EQ(cutIns.GetLayers().size(), Talos::Graphics::BuildCutInLayers(8).size());
}

TEST_F(CutInSeamTest, ARowOutsideTheTableLeavesThePlayingCutIn) {
    Play(9);
    // These are the nearest numbers on either side of the valid rows, 0 to kCutInCount - 1. Row 9
    // must survive both.
    for (int outside : {-1, Talos::Graphics::kCutInCount}) {
        Play(outside);
        EXPECT_EQ(cutIns.GetId(), 9) << outside;
    }
}

}  // namespace
