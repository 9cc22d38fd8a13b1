#pragma once
// A Lua function for scenes over the built story pictures (tools/images/StoryPictures.h):
// character(first) describes the character whose body is slot `first` and whose smiling face is
// the left half of slot first + 2, for Adv.stand.

inline constexpr const char* kStoryCharacterFunction = R"(
function character(first)
    local face = {100, 30, 260, 190}
    return {poses = {{slot = first, w = 360, h = 600, face = face}},
            faces = {{slot = first + 2, rect = {0, 0, 160, 160}}}}
end
)";
