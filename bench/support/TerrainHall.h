#pragma once
// The tests' battle floor with real terrain features, opened outside a test run: a 60 × 40 hall,
// walls round its edge and one normal room inside them, for the benchmarks that lay features on it
// or set them off.
#include <string>

#include "map/Room.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/BenchGameDirectory.h"

namespace bench {

class TerrainHall : public BattleTest {
public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 40;

    TerrainHall() {
        SetUp();
        UseRealLandforms();
        Layout(HallText(), {MakeRoom(eRoomType::Normal, 1, 1, kWidth - 2, kHeight - 2)});
    }
    ~TerrainHall() override { TearDown(); }
    void TestBody() override {}

private:
    static std::string HallText() {
        std::string text;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                text += x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1 ? '%' : '.';
            }
            text += '\n';
        }
        return text;
    }

    BenchGameDirectory gameDir_;
};

}  // namespace bench
