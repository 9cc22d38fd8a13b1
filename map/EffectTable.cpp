/*
 * Builds the table that tells how each effect type's sheet is cut and played. BuildTable asks
 * RowOf for every type in ascending order, so a row's index is its type number, and then marks the
 * endless rows in a second pass. FindEffectRow builds the table on its first call and afterwards
 * hands out pointers into it. Nothing changes the table once it is built, so those pointers stay
 * good for the rest of the run.
 */
#include "map/EffectTable.h"

#include <array>
#include <numeric>

#include "script/enums/EffectType.h"

// Rows are indexed by the enum value, so a type added to the enum without raising the count has to
// stop the build here.
static_assert(kEffectTypeCount == eEffectType::MaxEffect);

namespace {

// The rows that play endlessly.
constexpr std::array kEndlessTypes = {
    eEffectType::arrow,
    eEffectType::aura_blue,
    eEffectType::aura_red,
    eEffectType::aura_yellow,
    eEffectType::Prismbeamstar,
    eEffectType::Prismbeamring,
    eEffectType::Prismbeamsplash,
    eEffectType::Bl_Sound1,
    eEffectType::Bl_Sound2,
    eEffectType::Bl_Sound3,
    eEffectType::Rocket,
    eEffectType::spiralSeal,
    eEffectType::Vendra_pillarfall,
    eEffectType::Fullcolor_barrier,
    eEffectType::Earthquake_Roll,
    eEffectType::Holl,
    eEffectType::Rainring,
    eEffectType::Meteo,
    eEffectType::Meteopillar,
    eEffectType::Nabe,
    eEffectType::Crimsonsign,
    eEffectType::Shine,
    eEffectType::Total_frost3,
    eEffectType::Nabe_futa,
    eEffectType::Nabe_kage,
    eEffectType::Nabe_okayu,
    eEffectType::Nabe_yuge,
    eEffectType::color_poly,
    eEffectType::Trap_vessa_170,
    eEffectType::Trap_vessa_comment,
    eEffectType::Trap_deisui_hoskel_170,
    eEffectType::Trap_fuhai_sd_170,
    eEffectType::Trap_Fukitobashi,
    eEffectType::Trap_rigout_tirs,
    eEffectType::Trap_shoukan_sd,
    eEffectType::Trap_shoukan_wave,
    eEffectType::Trap_Slow_all,
    eEffectType::Trap_Hobbe_170,
    eEffectType::Trap_Topuu_minte_170_loop,
    eEffectType::Trap_Topuu_wind,
    eEffectType::nawa_Hebi,
    eEffectType::nawa_redeye,
    eEffectType::TargetSite,
    eEffectType::Alvatore,
    eEffectType::Robo_barrier_Red,
    eEffectType::Robo_barrier_Blue,
    eEffectType::Robo_barrier_Green,
    eEffectType::Rocket_punch,
    eEffectType::Gelda_NewMissile,
    eEffectType::Trap_AmselWhite,
    eEffectType::Dalys_shoot,
    eEffectType::Trap_VessaFreeze,
    eEffectType::Trap_Ombeline_Fuhai,
    eEffectType::BossBressel_Aura_Particle,
    eEffectType::BossBressel_Aura_Quad,
};

// Gives the plain play order 0, 1, ... count - 1, so Cells(3) is {0, 1, 2}. The count must not be
// negative, since the cast would turn it into a huge size.
std::vector<std::int16_t> Cells(int count) {
    std::vector<std::int16_t> cells(static_cast<std::size_t>(count));
    std::iota(cells.begin(), cells.end(), std::int16_t{0});
    return cells;
}

// Takes plain ints to keep the rows below readable and narrows them to the row's fields. Columns,
// rows and rate must stay within 127 and the pixel sizes within 32767, or the casts change them
// silently. The loop count keeps its default of one play.
EffectRow Sheet(int textureWidth, int textureHeight, int frameWidth, int frameHeight, int columns, int rows,
                int fps, std::vector<std::int16_t> frames) {
    EffectRow row;
    row.textureWidth = static_cast<std::int16_t>(textureWidth);
    row.textureHeight = static_cast<std::int16_t>(textureHeight);
    row.frameWidth = static_cast<std::int16_t>(frameWidth);
    row.frameHeight = static_cast<std::int16_t>(frameHeight);
    row.columns = static_cast<std::int8_t>(columns);
    row.rows = static_cast<std::int8_t>(rows);
    row.framesPerSecond = static_cast<std::int8_t>(fps);
    row.frames = std::move(frames);
    return row;
}

// Rows whose layout other parts of the game rely on; every other row plays a small sheet of
// 16 frames of 64 x 64 at 20 frames per second.
EffectRow RowOf(int type) {
    switch (type) {
        case eEffectType::arrow:
            return Sheet(128, 128, 128, 128, 1, 1, 20, Cells(1));
        case eEffectType::aura_blue:
            // The grid has 64 cells but 60 are played, which at 60 frames per second makes one
            // play exactly one second.
            return Sheet(1024, 1024, 128, 128, 8, 8, 60, Cells(60));
        case eEffectType::bokyaku1_256x144_23:
            // Seven rows of 144 pixels take 1008 of the 1024, and 23 of the 28 cells are played,
            // so neither the texture height nor the grid size tells the frame count.
            return Sheet(1024, 1024, 256, 144, 4, 7, 30, Cells(23));
        case eEffectType::Effect_LvUpSmoke:
            return Sheet(1024, 512, 128, 128, 8, 4, 30, Cells(32));
        case eEffectType::enjou:  // 0.6 s, the level-up's second style waits for it
            return Sheet(512, 256, 64, 64, 8, 4, 30, Cells(18));
        case eEffectType::encutin_512x1024_1:  // the judgement's figure, drawn whole
            return Sheet(512, 1024, 512, 1024, 1, 1, 20, Cells(1));
        case eEffectType::girotin_1024x512_1:  // the judgement's blade, drawn whole
            return Sheet(1024, 512, 1024, 512, 1, 1, 20, Cells(1));
        case eEffectType::HollowCrumble:
            // Just the first of the eight grid rows is played: 8 frames at 20 per second, 0.4 s.
            return Sheet(1024, 1024, 128, 128, 8, 8, 20, Cells(8));
        case eEffectType::Trap_deisui_hoskel_170:
            // Cell 1 comes back after cell 2, so the endless loop swings 0, 1, 2, 1, 0 without a
            // jump. Three cells of 170 pixels use 510 of the 512 pixels of width.
            return Sheet(512, 256, 170, 170, 3, 1, 30, {0, 1, 2, 1});
        case eEffectType::Trap_AmselWhite:
            // Cells 4 and 5 are shown twice before the loop starts again at 0, so the eight frames
            // need six pictures and one round lasts 0.4 s.
            return Sheet(256, 256, 64, 64, 4, 4, 20, {0, 1, 2, 3, 4, 5, 4, 5});
        case eEffectType::Gelda_Speca_Circle:
            // A single frame at one per second, so Duration gives 1 s for the still picture.
            return Sheet(256, 256, 256, 256, 1, 1, 1, Cells(1));
        case eEffectType::hit_strike:  // 0.5 s: a strike's timeline waits for its normal impact
            return Sheet(512, 512, 128, 128, 4, 4, 20, Cells(10));
        case eEffectType::Critical:  // 0.4 s, the critical impact
            return Sheet(512, 256, 128, 128, 4, 2, 20, Cells(8));
        case eEffectType::Gatherer_Text:  // the joining's letters, one held frame each, at 30 fps
            return Sheet(512, 256, 128, 128, 4, 2, 30, Cells(3));
        case eEffectType::LastGamble_256_8:  // the gamble's cards, one held frame each, at 30 fps
            return Sheet(1024, 512, 256, 256, 4, 2, 30, Cells(8));
        case eEffectType::Vendra_pillarfall:  // a felled pillar, drawn at half its width as it flies
            return Sheet(512, 256, 256, 128, 2, 2, 20, Cells(4));
        case eEffectType::Gatherer_Particul_over:
        case eEffectType::Gatherer_Particul_under:
            return Sheet(512, 512, 128, 128, 4, 4, 30, Cells(16));
        case eEffectType::Thorvild_AttackHand:  // eight frames a facing, from 8 f
            return Sheet(2048, 512, 128, 128, 16, 4, 20, Cells(64));
        case eEffectType::Animals_Texture:  // one frame an animal
            return Sheet(1024, 1024, 256, 256, 4, 4, 20, Cells(9));
        case eEffectType::Animals_Texture_02:  // the portraits from frame 8 on, one an animal
            return Sheet(2048, 1024, 256, 256, 8, 4, 20, Cells(17));
        default:
            // 16 frames at 20 per second make one play last 0.8 s.
            return Sheet(256, 256, 64, 64, 4, 4, 20, Cells(16));
    }
}

std::vector<EffectRow> BuildTable() {
    std::vector<EffectRow> table;
    table.reserve(kEffectTypeCount);
    for (int type = 0; type < kEffectTypeCount; ++type) {
        table.push_back(RowOf(type));
    }
    // This runs after all rows exist, because it overwrites the loop count of 1 that each row got
    // by default. Every listed type must be below the table size, as the index is not checked.
    for (int endless : kEndlessTypes) {
        table[static_cast<std::size_t>(endless)].loopCount = -1;
    }
    return table;
}

}  // namespace

float EffectRow::Duration() const {
    // The rate is a divisor, so a zero or negative one ends here as well as an empty frame list.
    // The result is the length of a single play even for an endless row.
    if (frames.empty() || framesPerSecond <= 0) {
        return 0;
    }
    return static_cast<float>(frames.size()) / static_cast<float>(framesPerSecond);
}

const EffectRow* FindEffectRow(int effectType) {
    // A function-local static is built once, even when several threads make the first call
    // together.
    static const std::vector<EffectRow> table = BuildTable();
    if (effectType < 0 || effectType >= kEffectTypeCount) {
        return nullptr;
    }
    return &table[static_cast<std::size_t>(effectType)];
}
