#include "ui/party/PartnerMenu.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartnerGear.h"
#include "ui/party/PartnerPageDrawing.h"
#include "ui/party/PartyWalk.h"
#include "ui/party/TacticsOrders.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kPreviousButton = 8;
constexpr int kNextButton = 10;
constexpr int kEffectiveViewButton = 11;
constexpr int kWalkLimit = 30;
}  // namespace

CActor* CPartnerMenu::Partner() const {
    const std::vector<CActor*> partners = tactics_.GetPartners();
    return partner_ >= 0 && partner_ < static_cast<int>(partners.size())
               ? partners[static_cast<std::size_t>(partner_)]
               : nullptr;
}

IItemImpl* CPartnerMenu::Accessory() const {
    const CActor* partner = Partner();
    return partner != nullptr ? partner->GetEquipment(SlotAmulet) : nullptr;
}

void CPartnerMenu::Open(int argument) {
    Menu::Open(argument);
    effectiveView_ = false;
    showSeals_ = world_.GetSettings().showOrbDesc;
    list_.Reset();
    const std::vector<CActor*> partners = tactics_.GetPartners();
    ShowPartner(party_walk::FirstStandingFrom(partners, argument));
    screen_.SlideGuideBarOut();
}

void CPartnerMenu::ShowPartner(int index) {
    partner_ = static_cast<std::int16_t>(index);
    const CActor* partner = Partner();
    texts_.Forget();
    if (partner == nullptr) {
        return;
    }
    window_ = Accessory() != nullptr ? kSkillWindow : kAccessoryWindow;
    RefreshSealSlot();
    const int type = partner->GetStatus().type;
    name_ = ActorDatabase::Instance().GetFullName(type);
    const ActorEntry* entry = tactics_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type));
    tactic_ = entry != nullptr ? entry->tactic : -1;
}

void CPartnerMenu::RefreshSealSlot() {
    nextSealSlot_ = partner_gear::NextSealSlot(Accessory(), effectiveView_);
}

void CPartnerMenu::Close() {
    list_.Reset();
    world_.SaveDisplayToggles(world_.GetSettings().showSukimaList, showSeals_);
    screen_.GetKeys().IgnoreUntilReleased();
    Menu::Close();
}

bool CPartnerMenu::UpdateTransition(float dt) {
    DialogWindow& window = manager_.GetMessageWindow();
    if (window.IsShown() && window.GetResult() != 0) {
        manager_.CloseMessage();
    }
    return Menu::UpdateTransition(dt);
}

void CPartnerMenu::OpenList(int mode) {
    CActor* partner = Partner();
    const std::vector<CActor*> partners = tactics_.GetPartners();
    std::vector<CActor*> others;
    std::copy_if(partners.begin(), partners.end(), std::back_inserter(others),
                 [partner](const CActor* member) { return member != partner; });
    others_ = std::move(others);
    IItemImpl* floor = player_ != nullptr && !world_.IsHeavyFloor() ? world_.GetFloorItem(*player_) : nullptr;
    list_.Open(mode, {player_, Accessory(), floor, others_}, name_, showSeals_);
}

void CPartnerMenu::TakeListResult() {
    CActor* partner = Partner();
    IItemImpl* chosen = list_.GetCurrent();
    const PartnerEquipList::Result result = list_.GetResult();
    if (partner != nullptr && player_ != nullptr && chosen != nullptr &&
        result != PartnerEquipList::kCancelled) {
        if (window_ == kAccessoryWindow && partner_gear::IsAccessory(chosen)) {
            const partner_gear::Change change =
                partner_gear::ChangeAccessory(*player_, *partner, *chosen, tactics_.GetPartners());
            if (change == partner_gear::Change::PlayerBagFull) {
                manager_.ShowMessage("アイテムがいっぱいで、はずすことができません",
                                     DialogWindow::kAcknowledge, true);
            } else if (change == partner_gear::Change::Equipped) {
                window_ = kSkillWindow;
            }
        } else if (window_ == kSkillWindow && partner_gear::IsSkillOrb(chosen)) {
            partner_gear::AttachSkill(*partner, *chosen);
        }
    }
    RefreshSealSlot();
    texts_.Forget();
    showSeals_ = list_.ShowsSeals();
    list_.Reset();
}

int CPartnerMenu::Update(float dt) {
    if (Partner() == nullptr) {
        return MenuResult::kCloseAll;
    }
    if (list_.IsActive()) {
        list_.Update(screen_, dt);
        if (!list_.IsActive()) {
            TakeListResult();
        }
        return MenuResult::kStay;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return kPartnerSelect;
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        if (window_ == kStatusWindow) {
            screen_.PlaySe(0);
            return MenuResult::kCloseAll;
        }
        Decide();
        return MenuResult::kStay;
    }
    const bool previous = keys.IsRepeated(kPreviousButton);
    if (previous || keys.IsRepeated(kNextButton)) {
        ShowPartner(
            party_walk::NextStanding(tactics_.GetPartners(), partner_, previous ? -1 : +1, kWalkLimit));
        screen_.PlaySe(2);
    }
    if (keys.IsPressed(kEffectiveViewButton)) {
        effectiveView_ = !effectiveView_;
        RefreshSealSlot();
        screen_.PlaySe(0);
    }
    if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        if (window_ != kSkillWindow) {
            window_ = window_ == kStatusWindow ? kAccessoryWindow : kStatusWindow;
            screen_.PlaySe(2);
        }
    } else if (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight)) {
        window_ = window_ == kSkillWindow ? kAccessoryWindow : kSkillWindow;
        screen_.PlaySe(2);
    }
    return MenuResult::kStay;
}

void CPartnerMenu::Decide() {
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

void CPartnerMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    std::optional<ItemEntryCanvas> canvas = skin != nullptr ? MakeItemCanvas(screen_, *skin) : std::nullopt;
    if (!canvas || Partner() == nullptr) {
        return;
    }
    canvas->texts = &texts_;
    partner_page::DrawPageFrames(*canvas, window_, openRatio_);
    DrawStatus(*canvas);
    partner_page::DrawGear(*canvas, Accessory(), effectiveView_, nextSealSlot_);
    if (list_.IsActive()) {
        list_.Draw(screen_, texts_);
    }
    if (manager_.GetMessageWindow().IsShown()) {
        sprites.FillRect({0, 0, 0, 0.5f}, {0, 0, 1280, 720});
    }
    sprites.ResetStates();
}

void CPartnerMenu::DrawStatus(const ItemEntryCanvas& canvas) const {
    const ActorStatus& status = Partner()->GetStatus();
    partner_page::Values values;
    values.type = status.type;
    values.name = name_;
    values.tactic = tactic_;
    values.level = status.level;
    values.hitPoints = status.hitPoints;
    values.maxHitPoints = status.maxHitPoints;
    values.power = status.power;
    values.maxPower = status.maxPower;
    partner_page::DrawStatus(screen_, canvas, partner_page::kPageLabels, values, openRatio_);
}
