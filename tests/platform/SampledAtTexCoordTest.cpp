// A pixel program's texture stage keeps the quad's texel centres only when the program reads it at
// the interpolated texture coordinates themselves; any other reading keeps its filter.
#include <gtest/gtest.h>

#include <string>

#include "platform/EffectPrograms.h"
#include "platform/SampledAtTexCoord.h"

namespace {

using platform::ReadsOnlyAtTexCoord;

// Declares both samplers and the coordinates, so every source built on it names s0 and s1 at least
// once without reading them. Those declarations must not count as reads.
const std::string kHeader =
    "#version 330 core\nin vec4 v_color;\nin vec2 v_texcoord;\nuniform sampler2D s0;\n"
    "uniform sampler2D s1;\nuniform vec4 c[32];\nout vec4 o_color;\n";

// Wraps statements in a main function. Cases that need a helper function or a macro put their own
// text around the header or the program.
std::string Program(const std::string& body) {
    return kHeader + "void main() {\n" + body + "\n}\n";
}

// The check works on the source text and leans towards false: whatever it cannot recognise as
// texture(sampler, v_texcoord) costs the stage its texel centres. A stage that is never read
// passes, which is why stage1 is true in most rows.
TEST(SampledAtTexCoord, OnlyThePlainReadOfTheCoordinatesKeepsTexelCentres) {
    // Most rows spoil one stage and leave the other true, showing that stages are judged apart.
    // Declaring the coordinates again or using a macro makes both false, since the plain text no
    // longer tells what is read. The last row guards against matching s0 inside the longer name
    // s01.
    const struct {
        const char* what;
        std::string source;
        bool stage0;
        bool stage1;
    } cases[] = {
        {"the plain read", Program("o_color = texture(s0, v_texcoord);"), true, true},
        {"spaces and two stages", Program("o_color = texture( s0 ,v_texcoord ) * texture(s1,\n v_texcoord);"),
         true, true},
        {"an offset", Program("o_color = texture(s0, v_texcoord + c[0].xy);"), false, true},
        {"a scale", Program("o_color = texture(s0, v_texcoord * 2.0);"), false, true},
        {"a swizzle", Program("o_color = texture(s0, v_texcoord.yx);"), false, true},
        {"a bias", Program("o_color = texture(s0, v_texcoord, 1.0);"), false, true},
        {"another texture function", Program("o_color = textureLod(s0, v_texcoord, 0.0);"), false, true},
        {"a texel fetch", Program("o_color = texelFetch(s0, ivec2(gl_FragCoord.xy), 0);"), false, true},
        {"one plain read beside an offset one",
         Program("o_color = texture(s1, v_texcoord) + texture(s1, v_texcoord - c[1].xy);"), true, false},
        {"the sampler handed on",
         kHeader + "vec4 At(sampler2D s) { return texture(s, v_texcoord); }\n" +
             "void main() { o_color = At(s0); }\n",
         false, true},
        {"the coordinates declared again",
         Program("vec2 v_texcoord = c[0].xy; o_color = texture(s0, v_texcoord);"), false, false},
        {"a macro", "#define READ texture(s0, v_texcoord + c[0].xy)\n" + Program("o_color = READ;"), false,
         false},
        {"a name that only begins like the sampler", Program("float s01 = 1.0; o_color = vec4(s01);"), true,
         true},
    };
    for (const auto& c : cases) {
        // The second argument is the stage number, matching the sampler's name: 0 for s0, 1 for
        // s1.
        EXPECT_EQ(ReadsOnlyAtTexCoord(c.source, 0), c.stage0) << c.what;
        EXPECT_EQ(ReadsOnlyAtTexCoord(c.source, 1), c.stage1) << c.what;
    }
}

// Runs the same check on the real effect sources, so a change to one of them that moves its reads
// shows up here.
TEST(SampledAtTexCoord, TheEffectProgramsThatReadWhereTheyDraw) {
    using platform::EffectProgram;
    using platform::EffectProgramSource;
    EXPECT_TRUE(ReadsOnlyAtTexCoord(EffectProgramSource(EffectProgram::Tone), 0));
    EXPECT_TRUE(ReadsOnlyAtTexCoord(EffectProgramSource(EffectProgram::Negative), 0));
    // Blur must answer false for its stage 0, so its filter is kept.
    EXPECT_FALSE(ReadsOnlyAtTexCoord(EffectProgramSource(EffectProgram::Blur), 0));
    // The transition's two pictures are read where it draws, its rule at scaled coordinates.
    const std::string_view transition = EffectProgramSource(EffectProgram::Transition);
    EXPECT_TRUE(ReadsOnlyAtTexCoord(transition, 0));
    EXPECT_TRUE(ReadsOnlyAtTexCoord(transition, 1));
    // Within one program the answers differ by stage: the rule picture in stage 2 keeps its filter
    // while the two before it do not.
    EXPECT_FALSE(ReadsOnlyAtTexCoord(transition, 2));
}

}  // namespace
