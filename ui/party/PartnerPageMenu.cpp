/*
 * Runs the shared input and drawing of a partner page, while the subclass supplies the character,
 * its gear and the effect of each choice. Open resets the state and lets the subclass pick the
 * first character. From then on Update sends input either to the equipment list, while that is
 * active, or to the page itself. When the list finishes, its choice is applied through the
 * subclass, and the next seal slot and drawn texts are renewed.
 */
#include "ui/party/PartnerPageMenu.h"

#include <optional>

#include "actor/ActorDatabase.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartnerGear.h"
#include "ui/party/PartnerPageDrawing.h"

namespace {

constexpr int kPreviousButton = 8;
constexpr int kNextButton = 10;
constexpr int kEffectiveViewButton = 11;

}  // namespace

void PartnerPageMenu::Open(int argument) {
    Menu::Open(argument);
    // The view is reset before ShowFirst because ShowCharacter works out the next seal slot from
    // it.
    effectiveView_ = false;
    showSeals_ = world_.GetSettings().showOrbDesc;
    list_.Reset();
    ShowFirst(argument);
    screen_.SlideGuideBarOut();
}

void PartnerPageMenu::ShowCharacter() {
    texts_.Forget();
    const int type = ShownType();
    // Without a character the window, name and tactic keep their former values; Update then closes
    // the menus and Draw stops after darkening the screen.
    if (type < 0) {
        return;
    }
    window_ = Gear() != nullptr ? kSkillWindow : kAccessoryWindow;
    RefreshSealSlot();
    name_ = ActorDatabase::Instance().GetFullName(type);
    const ActorEntry* entry = party_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type));
    tactic_ = entry != nullptr ? entry->tactic : -1;
}

// The slot depends on both the gear and the view, so this has to run again whenever either
// changes.
void PartnerPageMenu::RefreshSealSlot() {
    nextSealSlot_ = partner_gear::NextSealSlot(Gear(), effectiveView_);
}

void PartnerPageMenu::Close() {
    list_.Reset();
    // Both toggles are saved together, so the current showSukimaList is passed back unchanged.
    world_.SaveDisplayToggles(world_.GetSettings().showSukimaList, showSeals_);
    screen_.GetKeys().IgnoreUntilReleased();
    Menu::Close();
}

void PartnerPageMenu::TakeListResult() {
    // The choice, the result and the seal toggle are all read from the list, so its Reset has to
    // come last. The choice is applied before the slot is refreshed, since it may change the gear.
    // The toggle is taken over even when nothing was chosen.
    IItemImpl* chosen = list_.GetCurrent();
    const PartnerEquipList::Result result = list_.GetResult();
    if (chosen != nullptr && (result == PartnerEquipList::kEquip || result == PartnerEquipList::kTakeOff)) {
        ApplyListChoice(*chosen, result);
    }
    RefreshSealSlot();
    texts_.Forget();
    showSeals_ = list_.ShowsSeals();
    list_.Reset();
}

int PartnerPageMenu::Update(float dt) {
    if (ShownType() < 0) {
        return MenuResult::kCloseAll;
    }
    if (list_.IsActive()) {
        list_.Update(screen_, dt);
        if (!list_.IsActive()) {
            TakeListResult();
        }
        // The page stays out of this frame even if the list has just closed; otherwise the cancel
        // press that closed the list could also close the page.
        return MenuResult::kStay;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return CancelResult();
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        if (window_ == kStatusWindow) {
            screen_.PlaySe(0);
            return StatusDecideResult();
        }
        Decide();
        return MenuResult::kStay;
    }
    // If both buttons repeat in the same frame, the previous character wins.
    const bool previous = keys.IsRepeated(kPreviousButton);
    if (previous || keys.IsRepeated(kNextButton)) {
        Turn(previous ? -1 : +1);
        screen_.PlaySe(2);
    }
    if (keys.IsPressed(kEffectiveViewButton)) {
        effectiveView_ = !effectiveView_;
        RefreshSealSlot();
        screen_.PlaySe(0);
    }
    MoveWindow();
    return MenuResult::kStay;
}

// Status and accessory lie one above the other, with skills beside both. Leaving skills sideways
// leads to accessory even if the cursor came from status. A vertical key takes precedence over a
// horizontal one, also in the skills window, where it moves nothing.
void PartnerPageMenu::MoveWindow() {
    auto& keys = screen_.GetKeys();
    if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        if (window_ != kSkillWindow) {
            window_ = window_ == kStatusWindow ? kAccessoryWindow : kStatusWindow;
            screen_.PlaySe(2);
        }
    } else if (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight)) {
        window_ = window_ == kSkillWindow ? kAccessoryWindow : kSkillWindow;
        screen_.PlaySe(2);
    }
}

// Update handles the status window itself, so the second branch means the skills window, which
// opens the list only while a seal slot is free.
void PartnerPageMenu::Decide() {
    if (window_ == kAccessoryWindow) {
        OpenList(partner_equip::kAccessories);
        screen_.PlaySe(0);
    } else if (nextSealSlot_ != partner_gear::kNoSealSlot) {
        OpenList(partner_equip::kSkills);
        screen_.PlaySe(0);
    } else {
        screen_.PlaySe(3);
    }
}

void PartnerPageMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    std::optional<ItemEntryCanvas> canvas = skin != nullptr ? MakeItemCanvas(screen_, *skin) : std::nullopt;
    if (!canvas || ShownType() < 0) {
        return;
    }
    // The page and the equipment list share this text store, which is why ShowCharacter and
    // TakeListResult empty it when the content changes.
    canvas->texts = &texts_;
    partner_page::DrawPageFrames(*canvas, window_, openRatio_);
    DrawStatus(*canvas);
    partner_page::DrawGear(*canvas, Gear(), effectiveView_, nextSealSlot_);
    if (list_.IsActive()) {
        list_.Draw(screen_, texts_);
    }
    DrawOverPage();
    sprites.ResetStates();
}
