#include "app/scenes/TitleSprites.h"

#include <algorithm>

namespace {

// "menu_title.cat": entry 2 holds the menu twice (start lit above, quit lit below), entry 3 the cursor.
constexpr std::uint32_t kMenuSheet = 2;
constexpr std::uint32_t kCursor = 3;
constexpr float kMenuWidth = 400;
constexpr float kMenuHeight = 160;
constexpr float kMenuX = (1280 - kMenuWidth) / 2;
constexpr float kMenuY = 470;
constexpr float kCursorSide = 64;
constexpr float kCursorX = kMenuX - kCursorSide;
constexpr float kRowHeight = kMenuHeight / 2;

const std::array<std::vector<TitleSpriteEntry>, kTitleSpriteGroups> kTable = {{
    {{kMenuSheet, {0, 0, kMenuWidth, kMenuHeight}, kMenuX, kMenuY}},
    {{kMenuSheet, {0, kMenuHeight, kMenuWidth, 2 * kMenuHeight}, kMenuX, kMenuY}},
    {{kCursor,
      {0, 0, kCursorSide, kCursorSide},
      kCursorX,
      kMenuY + kRowHeight + (kRowHeight - kCursorSide) / 2}},
    {{kCursor, {0, 0, kCursorSide, kCursorSide}, kCursorX, kMenuY + (kRowHeight - kCursorSide) / 2}},
}};

}  // namespace

const std::vector<TitleSpriteEntry>& TitleSpriteTable(int group) {
    return kTable.at(static_cast<std::size_t>(group));
}

void CatalogueTitleSprite::Draw() {
    const Talos::Graphics::TextureRef texture = picture_ != nullptr ? picture_->TryGetTexture(0) : nullptr;
    if (texture == nullptr || sprites_ == nullptr) {
        return;
    }
    const Talos::Graphics::TaRect& source = entry_.source;
    const Talos::Graphics::TaRect destination{entry_.x, entry_.y, entry_.x + source.right - source.left,
                                              entry_.y + source.bottom - source.top};
    sprites_->SetColor({1, 1, 1, std::clamp(elapsed_ / kFadeSeconds, 0.0f, 1.0f)});
    sprites_->DrawTexture(*texture, destination, source);
    sprites_->ResetStates();
}

TitleSpriteGroups::TitleSpriteGroups(const TitleSpriteMaker& maker) {
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        for (const TitleSpriteEntry& entry : TitleSpriteTable(group)) {
            groups_[static_cast<std::size_t>(group)].push_back(maker(entry));
        }
    }
}

void TitleSpriteGroups::Show(std::uint32_t groups) {
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        const std::uint32_t bit = 1u << group;
        if ((groups & bit) != 0 && (shown_ & bit) == 0) {
            for (const std::unique_ptr<ITitleSprite>& sprite : groups_[static_cast<std::size_t>(group)]) {
                sprite->Play();
            }
        }
    }
    shown_ = groups & ((1u << kTitleSpriteGroups) - 1);
}

void TitleSpriteGroups::Update(float dt) {
    ForEachShown([dt](ITitleSprite& sprite) { sprite.Update(dt); });
}

void TitleSpriteGroups::Draw() {
    ForEachShown([](ITitleSprite& sprite) { sprite.Draw(); });
}
