#pragma once
// A story texture cache over a small catalogue of fake images ("pic0", "pic1", ...) and a
// recording sprite drawer, for the tests of the story pictures.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/story/AdvTextureCache.h"
#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "talos/FileArchiver/EntryBytes.h"

// Expects the rectangle's four edges.
inline void ExpectRect(const Talos::Graphics::TaRect& r, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(r.left, left);
    EXPECT_FLOAT_EQ(r.top, top);
    EXPECT_FLOAT_EQ(r.right, right);
    EXPECT_FLOAT_EQ(r.bottom, bottom);
}

class StoryPictureFixture {
public:
    explicit StoryPictureFixture(int images = 4) {
        std::vector<std::string> names;
        for (int n = 0; n < images; ++n) {
            names.push_back("pic" + std::to_string(n));
        }
        bytes_ = FakeSingleCatalogue(names);
        auto catalogue = std::make_unique<Talos::FileArchiver::TaArchiveManager>();
        Talos::FileArchiver::OpenInMemory(*catalogue, bytes_.data(),
                                          static_cast<std::uint32_t>(bytes_.size()));
        cache.Create(std::move(catalogue), &maker);
    }

    AdvTextureSlot* Slot(int n) { return cache.GetSlot(n); }

    FakeTextureMaker maker;
    AdvTextureCache cache;
    RecordingSpriteSink sink;

private:
    std::vector<std::uint8_t> bytes_;
};
