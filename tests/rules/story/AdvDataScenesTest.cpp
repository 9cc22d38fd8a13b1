// The data's story scenes (adv_common.spk) played through to their end: held skip runs through
// their lines, waits and animations, decide takes the first answer of a choice; without pictures
// or movies their picture operations do nothing and the movie is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "AdvPlayerFixture.h"

namespace {

using namespace advtest;

class AdvDataScenesTest : public AdvPlayerFixture {
protected:
    void SetUp() override {
        const char* data = std::getenv("FESTA_DATA_DIR");
        if (data == nullptr) {
            GTEST_SKIP() << "FESTA_DATA_DIR names the project's data folder";
        }
        std::ifstream file(std::string(data) + "/resource05/adv_common.spk/00_scenes.lua");
        ASSERT_TRUE(file.good());
        std::ostringstream text;
        text << file.rdbuf();
        scenes_ = text.str();
        AdvPlayerFixture::SetUp();
    }
    const char* Scenes() const override { return scenes_.c_str(); }

    // Frames with skip held (decide at a choice) until the scene is over; the frames taken, or −1.
    // The end of a scene ignores the keys until they are let go.
    int PlayThrough() {
        for (int frame = 0; frame < 3000; ++frame) {
            if (player.IsReady()) {
                return frame;
            }
            Frames(1, player.GetState() == CAdvPlayer::kChoice ? kDecide : kSkip);
        }
        return -1;
    }

    std::string scenes_;
};

TEST_F(AdvDataScenesTest, EveryRecollectionSceneOfTheDataPlaysToItsEnd) {
    struct Case {
        const char* scene;
        int lines;  // records the scene adds to the text ring on the first answer
    };
    for (const Case& c : {Case{"scene00a_start", 5}, Case{"scene00b_start", 3}}) {
        SCOPED_TRACE(c.scene);
        const int before = player.GetText().GetCount();
        ASSERT_TRUE(Start(c.scene));
        EXPECT_GE(PlayThrough(), 0) << "held in state " << player.GetState();
        Frames(1);
        EXPECT_EQ(player.GetText().GetCount() - before, c.lines);
    }
}

}  // namespace
