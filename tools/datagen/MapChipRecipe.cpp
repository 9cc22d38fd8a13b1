/*
 * Turns the text of a map-chip recipe into painted sheets. One Reader goes through the lines,
 * adding a pending frame for each "frame" line and hanging each "tile" line on the newest frame.
 * Painting starts only when the whole text has been read, so a faulty recipe fails before any
 * sheet is made. Errors leave as DataError with the source name and the current line.
 */
#include "tools/datagen/MapChipRecipe.h"

#include <sstream>

#include "tools/datagen/DataError.h"
#include "tools/datagen/MapChipArt.h"

namespace datagen {
namespace {

// A frame as read but not yet painted. Only the member belonging to `kind` is used; settings the
// recipe leaves out keep the defaults of WallStyle and WaterStyle.
struct PendingFrame {
    std::string name;
    std::string kind;
    WallStyle wall;
    WaterStyle water;
    std::vector<TileArt> tiles;
};

// Serves one recipe: the line count and the frames add up over its lifetime and are not reset by
// Render.
class Reader {
public:
    explicit Reader(const std::string& sourceName) : source_(sourceName) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw DataError(source_ + ":" + std::to_string(line_) + ": " + message);
    }

    Rgba Colour(const std::string& text) const {
        unsigned value = 0;
        std::size_t used = 0;
        if (text.size() == 7 && text[0] == '#') {
            try {
                value = static_cast<unsigned>(std::stoul(text.substr(1), &used, 16));
            } catch (const std::exception&) {
                used = 0;
            }
        }
        // `used` counts the characters the number took up, and this one test covers every failure:
        // a wrong length or missing "#" leaves it 0, an exception resets it to 0, and "#12g456"
        // stops at 2.
        if (used != 6) {
            Fail("'" + text + "' is not a colour #rrggbb");
        }
        // The casts keep the low eight bits: "#7a5a3a" gives 0x7A, 0x5A and 0x3A, that is 122, 90,
        // 58, and is always opaque.
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), 255};
    }

    void Frame(std::istringstream& words) {
        PendingFrame frame;
        if (!(words >> frame.name >> frame.kind) ||
            (frame.kind != "walls" && frame.kind != "water" && frame.kind != "tiles")) {
            Fail("a frame line is \"frame NAME walls|water|tiles [key=#rrggbb …]\"");
        }
        for (std::string setting; words >> setting;) {
            const std::size_t equals = setting.find('=');
            const std::string key = setting.substr(0, equals);
            // Without a "=" the key is the whole word and the colour text is empty, which Colour
            // refuses. A key given twice keeps its last value.
            const Rgba colour = Colour(equals == std::string::npos ? "" : setting.substr(equals + 1));
            if (frame.kind == "walls" && (key == "wall" || key == "floor")) {
                (key == "wall" ? frame.wall.wall : frame.wall.floor) = colour;
            } else if (frame.kind == "water" && (key == "water" || key == "foam")) {
                (key == "water" ? frame.water.water : frame.water.foam) = colour;
            } else {
                // Settings of a tiles frame also end here, as it has none.
                Fail("'" + key + "' is no setting of a " + frame.kind + " frame");
            }
        }
        frames_.push_back(std::move(frame));
    }

    void Tile(std::istringstream& words) {
        // Only the newest frame counts: after a walls or water frame, tiles can no longer be added
        // to an earlier tiles frame.
        if (frames_.empty() || frames_.back().kind != "tiles") {
            Fail("a tile line belongs to a tiles frame");
        }
        TileArt art;
        std::string pattern;
        std::string colour;
        std::string letter;
        // The upper bound limits the sheet to 32 rows, as PaintTileSheet sizes it by the highest
        // index.
        if (!(words >> art.index >> pattern >> colour) || art.index < 0 || art.index >= 256) {
            Fail("a tile line is \"tile INDEX PATTERN #rrggbb [LETTER]\" with INDEX 0 … 255");
        }
        if (!TilePatternOf(pattern, art.pattern)) {
            Fail("'" + pattern + "' is no tile pattern");
        }
        art.colour = Colour(colour);
        // The letter is optional; without it TileArt keeps 0 and no letter is drawn.
        if (words >> letter) {
            if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
                Fail("a tile's letter is one capital A … Z");
            }
            art.letter = letter[0];
        }
        frames_.back().tiles.push_back(art);
    }

    std::vector<MapChipFrame> Render(std::string_view recipe) {
        while (!recipe.empty()) {
            const std::size_t end = recipe.find('\n');
            const std::string line(recipe.substr(0, end));
            // The last line may lack a newline. After a final newline nothing is left, so no empty
            // extra line is counted.
            recipe = end == std::string_view::npos ? std::string_view{} : recipe.substr(end + 1);
            // Counted before blank and comment lines are skipped, so that messages give the line
            // of the text itself.
            ++line_;
            std::istringstream words(line);
            std::string directive;
            // Extraction skips white space, including the "\r" of Windows line ends, so a blank
            // line yields no word.
            if (!(words >> directive) || directive[0] == '#') {
                continue;
            }
            if (directive == "frame") {
                Frame(words);
            } else if (directive == "tile") {
                Tile(words);
            } else {
                Fail("unknown directive '" + directive + "'");
            }
        }
        if (frames_.empty()) {
            Fail("the recipe makes no frame");
        }
        std::vector<MapChipFrame> frames;
        for (const PendingFrame& frame : frames_) {
            RgbaImage image = frame.kind == "walls"   ? PaintWallSheet(frame.wall)
                              : frame.kind == "water" ? PaintWaterSheet(frame.water)
                                                      : PaintTileSheet(frame.tiles);
            frames.push_back({frame.name, std::move(image)});
        }
        return frames;
    }

private:
    std::string source_;
    int line_ = 0;
    std::vector<PendingFrame> frames_;
};

}  // namespace

std::vector<MapChipFrame> RenderMapChipRecipe(std::string_view recipe, const std::string& sourceName) {
    return Reader(sourceName).Render(recipe);
}

}  // namespace datagen
