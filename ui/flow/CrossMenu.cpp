/*
 * Runs a menu that lives as long as its button is down: Open works out which directions are
 * barred, Update turns one press into a menu number, and Draw paints from the same state. The
 * number goes back as Update's result and its argument waits in nextArgument_, so that field has
 * to be right before Update returns. chosen_ links the halves, since UpdateTransition and
 * DrawIcons read it to animate the picked icon differently from the rest.
 */
#include "ui/flow/CrossMenu.h"

#include <algorithm>
#include <cstdio>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/UiSprite.h"
#include "ui/flow/HoldMenuPop.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;

namespace {

constexpr int kMenuButton = 4;
constexpr int kButtonOf[] = {0, 3, 2, 1};  // up, left, down, right as virtual buttons
constexpr int kOpenSound = 235;
constexpr int kGuideSet = 3;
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
// Indexed by Direction, so the order must stay up, left, down, right. Each 120-pixel square has
// its middle 118 pixels from the screen centre (640, 360); the left one is centred on (522, 360).
constexpr Icon kIcons[] = {
    {{580, 182, 700, 302}, {512, 392, 632, 512}},
    {{462, 300, 582, 420}, {632, 392, 752, 512}},
    {{580, 418, 700, 538}, {752, 392, 872, 512}},
    {{698, 300, 818, 420}, {872, 392, 992, 512}},
};

}  // namespace

// The cap is applied in 64 bits, before the narrowing to int. 3725 seconds gives 1, 2 and 5, the
// minutes and seconds padded with a space to two places.
std::string FormatPlayTime(std::uint64_t seconds) {
    const std::uint64_t shown = std::min(seconds, kMaxShownSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%d時間%2d分%2d秒", static_cast<int>(shown / 3600),
                  static_cast<int>(shown % 3600 / 60), static_cast<int>(shown % 60));
    return text;
}

void CCrossMenu::Open(int argument) {
    Menu::Open(argument);
    pop_ = {};
    chosen_ = kNone;
    nextArgument_ = -1;
    // UpdateDisabledDirections raises this flag but never lowers it, so it has to be cleared first
    // or a staircase from an earlier opening would linger.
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
        // In dungeon 0 a staircase counts as nothing usable. Elsewhere its kind is stored now, as
        // the argument Update hands on if down is chosen.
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
    pop_ = {};
}

bool CCrossMenu::Chooses(int button, Direction direction) {
    // A barred direction is dropped before the key is looked at, so pressing it makes no sound and
    // leaves chosen_ alone.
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
    // Tested ahead of the directions: letting go in the same frame as a direction press closes the
    // menu instead of choosing.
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
        // nextArgument_ still holds the staircase's kind from Open; the 1 below is for the
        // inventory and must not overwrite it.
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
    return hold_menu_pop::Advance(state_, pop_, chosen_ != kNone, dt);
}

void CCrossMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    const float dim = hold_menu_pop::DimFactor(state_, pop_);
    if (dim != 0) {
        sprites.FillRect({0, 0, 0, 0.5f * dim}, {0, 0, 1280, 720});
    }
    DrawIcons(*skin);
    DrawStatistics(dim);
    sprites.ResetStates();
}

void CCrossMenu::DrawIcons(const IDeviceTexture& skin) const {
    auto& sprites = screen_.GetSprites();
    for (int d = kUp; d <= kRight; ++d) {
        const float shade = IsDisabled(static_cast<Direction>(d)) ? 0.5f : 1.0f;
        const hold_menu_pop::IconLook look = hold_menu_pop::LookOf(state_, pop_, d == chosen_);
        const float tint = d == chosen_ ? 1.0f : shade;
        sprites.SetColor(DrawColor{tint, tint, tint, look.alpha});
        DrawRectScaled(kIcons[d].destination, sprites, skin, kIcons[d].source, look.scale);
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
        // Laid out from the right edge: a value 80 wide starts at 1190, and a label 200 wide then
        // starts at 990.
        const float valueLeft = kRight - static_cast<float>(font->GetTextWidth(line.value, kSpacing));
        const float labelLeft = valueLeft - static_cast<float>(font->GetTextWidth(line.label, kSpacing));
        font->DrawText(line.value, valueLeft, line.y, color, UINT32_MAX, kSpacing, 0);
        font->DrawText(line.label, labelLeft, line.y, color, UINT32_MAX, kSpacing, 0);
    }
}
