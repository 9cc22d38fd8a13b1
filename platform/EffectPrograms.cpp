/*
 * Builds each effect's GLSL source at compile time by joining string literals: the shared
 * declarations, for three effects the RuleWeight function, then a main of its own.
 * EffectProgramSource picks one by enumerator and returns a view of static storage, which stays
 * valid for the whole run.
 */
#include "platform/EffectPrograms.h"

namespace platform {
namespace {

// The rule's weight: (rule + c0.x) x c0.y limited to 0..1, the rule read at the texture coordinates
// scaled by (c0.z, c0.w).
#define RULE_WEIGHT(sampler)                                     \
    "float RuleWeight() {\n"                                     \
    "    return clamp((texture(" sampler                         \
    ", v_texcoord * c[0].zw).r + c[0].x) * c[0].y, 0.0, 1.0);\n" \
    "}\n"

// Has to come first in each source, since GLSL allows only white space and comments before
// #version.
#define HEADER                \
    "#version 330 core\n"     \
    "in vec4 v_color;\n"      \
    "in vec2 v_texcoord;\n"   \
    "uniform sampler2D s0;\n" \
    "uniform sampler2D s1;\n" \
    "uniform sampler2D s2;\n" \
    "uniform vec4 c[32];\n"   \
    "out vec4 o_color;\n"

// With c0.x = -0.25 and c0.y = 2, a rule value of 0.5 weighs (0.5 - 0.25) x 2 = 0.5, an even mix;
// values up to 0.25 show only s1, values from 0.75 only s0.
constexpr const char* kTransition = HEADER RULE_WEIGHT("s2") R"(
void main() {
    float w = RuleWeight();
    o_color = w * texture(s0, v_texcoord) + (1.0 - w) * texture(s1, v_texcoord);
}
)";

// The tint times the strength is added to the scaled chroma, so strength 0 with scale 1 leaves Cb
// and Cr as they were.
constexpr const char* kTone = HEADER R"(
void main() {
    vec4 color = texture(s0, v_texcoord);
    float y = dot(color.rgb, c[1].rgb);
    float cb = dot(color.rgb, c[2].rgb) * c[0].w + c[0].x * c[0].z;
    float cr = dot(color.rgb, c[3].rgb) * c[0].w + c[0].y * c[0].z;
    vec3 ybr = vec3(y, cb, cr);
    o_color = vec4(dot(ybr, c[4].rgb), dot(ybr, c[5].rgb), dot(ybr, c[6].rgb), color.a);
}
)";

constexpr const char* kNegative = HEADER R"(
void main() {
    vec4 color = texture(s0, v_texcoord);
    o_color = vec4(vec3(1.0) - color.rgb, color.a);
}
)";

// The centre is read once and offsets 1 to 7 on both sides, 1 + 2 x 7 = 15 taps. Brightness is
// kept only if c0.z plus twice the sum of c1.z to c7.z is 1.
constexpr const char* kBlur = HEADER R"(
void main() {
    vec4 centre = texture(s0, v_texcoord);
    vec3 sum = c[0].z * centre.rgb;
    for (int i = 1; i < 8; ++i) {
        sum += c[i].z * (texture(s0, v_texcoord - c[i].xy).rgb + texture(s0, v_texcoord + c[i].xy).rgb);
    }
    o_color = vec4(sum, centre.a);
}
)";

constexpr const char* kBackColor = HEADER RULE_WEIGHT("s1") R"(
void main() {
    float w = RuleWeight();
    o_color = w * texture(s0, v_texcoord) + (1.0 - w) * c[1];
}
)";

// The picture's own alpha is dropped, not multiplied by the weight.
constexpr const char* kRuleAlpha = HEADER RULE_WEIGHT("s1") R"(
void main() {
    o_color = vec4(texture(s0, v_texcoord).rgb, RuleWeight());
}
)";

#undef HEADER
#undef RULE_WEIGHT

}  // namespace

std::string_view EffectProgramSource(EffectProgram program) {
    switch (program) {
        case EffectProgram::Transition:
            return kTransition;
        case EffectProgram::Tone:
            return kTone;
        case EffectProgram::Negative:
            return kNegative;
        case EffectProgram::Blur:
            return kBlur;
        case EffectProgram::BackColor:
            return kBackColor;
        case EffectProgram::RuleAlpha:
            return kRuleAlpha;
    }
    // Reached only by a value outside the enumeration, which still gets a complete program.
    return kNegative;
}

}  // namespace platform
