#include "ui/flow/CrossMenu.h"

#include <algorithm>
#include <cstdio>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "talos/Utility/Easing.h"
#include "ui/draw/UiSprite.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;

namespace Easing = Talos::Utility::Easing;

namespace {

constexpr int kMenuButton = 4;
constexpr int kButtonOf[] = {0, 3, 2, 1};  // up, left, down, right as virtual buttons
constexpr int kOpenSound = 235;
constexpr int kGuideSet = 3;
constexpr float kOpenSeconds = 0.1f;
constexpr float kFadeSeconds = 0.05f;
constexpr float kChoiceSeconds = 0.2f;
constexpr std::uint64_t kMaxShownSeconds = 359999;

// The menus a direction opens.
constexpr int kInventory = 1;
constexpr int kPartnerSelect = 11;
constexpr int kStair = 4;
constexpr int kConfiguration = 2;

struct Icon {
    TaRect destination;
    TaRect source;
};
constexpr Icon kIcons[] = {
    {{580, 182, 700, 302}, {512, 392, 632, 512}},
    {{462, 300, 582, 420}, {632, 392, 752, 512}},
    {{580, 418, 700, 538}, {752, 392, 872, 512}},
    {{698, 300, 818, 420}, {872, 392, 992, 512}},
};

// The opening scale: from 0.8 over a little past 1.19 back to 1.
float OpeningScale(float t) {
    return 1 + 0.2f * (t - 1) * (t - 1) * (35791 * t - 3790) * 0.00026385224f;
}

}  // namespace

std::string FormatPlayTime(std::uint64_t seconds) {
    const std::uint64_t shown = std::min(seconds, kMaxShownSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%d時間%2d分%2d秒", static_cast<int>(shown / 3600),
                  static_cast<int>(shown % 3600 / 60), static_cast<int>(shown % 60));
    return text;
}

void CCrossMenu::Open(int argument) {
    Menu::Open(argument);
    choiceTimer_ = 0;
    chosen_ = kNone;
    nextArgument_ = -1;
    staircaseUnderfoot_ = false;
    UpdateDisabledDirections();
    screen_.PlaySe(kOpenSound);
    screen_.ShowGuideSet(kGuideSet);
}

void CCrossMenu::UpdateDisabledDirections() {
    disabled_ = 0;
    if (run_.PlayerHasCondition(player_, eConditionType::Mochel)) {
        disabled_ |= 1u << kUp | 1u << kDown;
    }
    if (!run_.AnyPartyMemberStanding()) {
        disabled_ |= 1u << kLeft;
    }
    const UnderfootItem underfoot = run_.GetItemUnderfoot(player_);
    if (!underfoot.present || underfoot.category == eItemCategory::Power) {
        disabled_ |= 1u << kDown;
    } else if (underfoot.category == eItemCategory::Stair) {
        if (run_.GetDungeonIndex() == 0) {
            disabled_ |= 1u << kDown;
        } else {
            staircaseUnderfoot_ = true;
            nextArgument_ = static_cast<std::int8_t>(underfoot.kind);
        }
    }
}

void CCrossMenu::Close() {
    Menu::Close();
    choiceTimer_ = 0;
}

bool CCrossMenu::Chooses(int button, Direction direction) {
    if (IsDisabled(direction) || !screen_.GetKeys().IsPressed(button)) {
        return false;
    }
    chosen_ = direction;
    screen_.PlaySe(0);
    return true;
}

int CCrossMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (!keys.IsDown(kMenuButton)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    if (Chooses(kButtonOf[kUp], kUp)) {
        nextArgument_ = 0;
        keys.IgnoreUntilReleased();
        return kInventory;
    }
    if (Chooses(kButtonOf[kLeft], kLeft)) {
        nextArgument_ = -1;
        return kPartnerSelect;
    }
    if (Chooses(kButtonOf[kDown], kDown)) {
        keys.IgnoreUntilReleased();
        if (staircaseUnderfoot_) {
            return kStair;
        }
        nextArgument_ = 1;
        return kInventory;
    }
    if (Chooses(kButtonOf[kRight], kRight)) {
        nextArgument_ = -1;
        keys.IgnoreUntilReleased();
        return kConfiguration;
    }
    return MenuResult::kStay;
}

bool CCrossMenu::UpdateTransition(float dt) {
    switch (state_) {
        case MenuState::Opening:
            timer_ += dt;
            if (timer_ >= kOpenSeconds) {
                state_ = MenuState::Opened;
            }
            return true;
        case MenuState::Opened:
            return true;
        case MenuState::Closing:
            timer_ += dt;
            if (chosen_ == kNone) {
                if (timer_ >= kFadeSeconds) {
                    state_ = MenuState::Closed;
                    return false;
                }
                return true;
            }
            timer_ = std::min(timer_, kFadeSeconds);
            choiceTimer_ += dt;
            if (choiceTimer_ >= kChoiceSeconds) {
                state_ = MenuState::Closed;
                return false;
            }
            return true;
        case MenuState::Closed:
            break;
    }
    return false;
}

float CCrossMenu::DimFactor() const {
    switch (state_) {
        case MenuState::Opening: {
            const float t = std::min(timer_ / kOpenSeconds, 1.0f);
            return Easing::EaseOut(t);
        }
        case MenuState::Closing: {
            const float u = std::min(timer_ / kFadeSeconds, 1.0f);
            return 1 - Easing::EaseIn(u);
        }
        case MenuState::Opened:
            return 1;
        case MenuState::Closed:
            break;
    }
    return 0;
}

void CCrossMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    const float dim = DimFactor();
    if (dim != 0) {
        sprites.FillRect({0, 0, 0, 0.5f * dim}, {0, 0, 1280, 720});
    }
    DrawIcons(*skin, dim);
    DrawStatistics(dim);
    sprites.ResetStates();
}

void CCrossMenu::DrawIcons(const IDeviceTexture& skin, float dim) const {
    auto& sprites = screen_.GetSprites();
    const float u = std::min(timer_ / kFadeSeconds, 1.0f);
    const float v = choiceTimer_ / kChoiceSeconds;
    const float t = std::min(timer_ / kOpenSeconds, 1.0f);
    for (int d = kUp; d <= kRight; ++d) {
        const float shade = IsDisabled(static_cast<Direction>(d)) ? 0.5f : 1.0f;
        float alpha = 1;
        float scale = 1;
        if (state_ == MenuState::Opening) {
            alpha = dim;
            scale = OpeningScale(t);
        } else if (state_ == MenuState::Closing && d == chosen_) {
            alpha = 1 - v;
            scale = 1 + 0.2f * v;
        } else if (state_ == MenuState::Closing) {
            alpha = 1 - u * u;
            scale = 1 - 0.2f * u * u;
        }
        const float tint = d == chosen_ ? 1.0f : shade;
        sprites.SetColor(DrawColor{tint, tint, tint, alpha});
        DrawRectScaled(kIcons[d].destination, sprites, skin, kIcons[d].source, scale);
    }
}

void CCrossMenu::DrawStatistics(float alpha) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    if (font == nullptr) {
        return;
    }
    constexpr float kRight = 1270;
    constexpr int kSpacing = 2;
    const RunFigures figures = run_.GetFigures();
    const struct {
        const char* label;
        std::string value;
        float y;
    } lines[] = {
        {"プレイ時間：", FormatPlayTime(figures.playSeconds), 460},
        {"プレイヤーの撃破数：", std::to_string(figures.playerKills), 492},
        {"パートナーの撃破数：", std::to_string(figures.partnerKills), 524},
        {"前フロアまでの経過ターン：", std::to_string(figures.turnsBeforeFloor), 556},
    };
    const DrawColor color{1, 1, 1, alpha};
    for (const auto& line : lines) {
        const float valueLeft = kRight - static_cast<float>(font->GetTextWidth(line.value, kSpacing));
        const float labelLeft = valueLeft - static_cast<float>(font->GetTextWidth(line.label, kSpacing));
        font->DrawText(line.value, valueLeft, line.y, color, UINT32_MAX, kSpacing, 0);
        font->DrawText(line.label, labelLeft, line.y, color, UINT32_MAX, kSpacing, 0);
    }
}
