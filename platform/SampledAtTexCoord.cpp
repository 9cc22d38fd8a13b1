#include "platform/SampledAtTexCoord.h"

#include <cctype>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kTexCoord = "v_texcoord";

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The source's names, numbers and single marks, without the spaces between them.
std::vector<std::string_view> Tokens(std::string_view source) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < source.size()) {
        if (std::isspace(static_cast<unsigned char>(source[at])) != 0) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        if (IsNameCharacter(source[at])) {
            while (end < source.size() && IsNameCharacter(source[end])) {
                ++end;
            }
        }
        tokens.push_back(source.substr(at, end - at));
        at = end;
    }
    return tokens;
}

bool IsName(std::string_view token) {
    return std::isalpha(static_cast<unsigned char>(token.front())) != 0 || token.front() == '_';
}

// The token at `at` is the sampler of `texture(sampler, v_texcoord)`.
bool IsPlainRead(const std::vector<std::string_view>& tokens, std::size_t at) {
    return at >= 2 && at + 3 < tokens.size() && tokens[at - 2] == "texture" && tokens[at - 1] == "(" &&
           tokens[at + 1] == "," && tokens[at + 2] == kTexCoord && tokens[at + 3] == ")";
}

// The token at `at` is the sampler of its declaration `uniform sampler2D sampler;`.
bool IsDeclaration(const std::vector<std::string_view>& tokens, std::size_t at) {
    return at >= 2 && at + 1 < tokens.size() && tokens[at - 2] == "uniform" &&
           tokens[at - 1] == "sampler2D" && tokens[at + 1] == ";";
}

// The token at `at`, `v_texcoord`, follows a type: a declaration, which only the input's own
// `in vec2 v_texcoord` may be.
bool IsOtherDeclaration(const std::vector<std::string_view>& tokens, std::size_t at) {
    if (at == 0 || !IsName(tokens[at - 1])) {
        return false;
    }
    return !(at >= 2 && tokens[at - 2] == "in" && tokens[at - 1] == "vec2");
}

}  // namespace

bool ReadsOnlyAtTexCoord(std::string_view pixelStage, int stage) {
    if (pixelStage.find("#define") != std::string_view::npos) {
        return false;
    }
    const std::string sampler = "s" + std::to_string(stage);
    const std::vector<std::string_view> tokens = Tokens(pixelStage);
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        if ((tokens[at] == sampler && !IsPlainRead(tokens, at) && !IsDeclaration(tokens, at)) ||
            (tokens[at] == kTexCoord && IsOtherDeclaration(tokens, at))) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
