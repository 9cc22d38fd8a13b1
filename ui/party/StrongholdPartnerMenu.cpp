#include "ui/party/StrongholdPartnerMenu.h"

#include <span>

#include "actor/ActorDatabase.h"
#include "item/carry/StorageItemManager.h"
#include "script/enums/ActorEnums.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/KeptGear.h"
#include "ui/party/PartnerGear.h"
#include "ui/party/PartnerPageDrawing.h"
#include "ui/party/PartyRows.h"

namespace {

constexpr int kPreviousButton = 8;
constexpr int kNextButton = 10;
constexpr int kEffectiveViewButton = 11;
// The page shows the character as it joins: a partner of rank 2 at level 1.
constexpr int kShownRank = 2;
constexpr int kShownLevel = 1;

}  // namespace

int CStrongholdPartnerMenu::Type() const {
    const LibraryRow* row = library_.GetRow(row_);
    return row != nullptr && party_rows::IsRegistered(*row) ? row->type : -1;
}

IItemImpl* CStrongholdPartnerMenu::Kept() const {
    const int type = Type();
    return storage_ != nullptr && type >= 0 ? storage_->AccessoryOf(type) : nullptr;
}

void CStrongholdPartnerMenu::Open(int argument) {
    Menu::Open(argument);
    effectiveView_ = false;
    showSeals_ = world_.GetSettings().showOrbDesc;
    list_.Reset();
    ShowRow(argument);
    screen_.SlideGuideBarOut();
}

void CStrongholdPartnerMenu::ShowRow(int row) {
    row_ = static_cast<std::int16_t>(row);
    texts_.Forget();
    const int type = Type();
    if (type < 0) {
        return;
    }
    window_ = Kept() != nullptr ? kSkillWindow : kAccessoryWindow;
    RefreshSealSlot();
    name_ = ActorDatabase::Instance().GetFullName(type);
    const ActorEntry* entry = party_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type));
    tactic_ = entry != nullptr ? entry->tactic : -1;
}

void CStrongholdPartnerMenu::RefreshSealSlot() {
    nextSealSlot_ = partner_gear::NextSealSlot(Kept(), effectiveView_);
}

void CStrongholdPartnerMenu::Close() {
    list_.Reset();
    world_.SaveDisplayToggles(world_.GetSettings().showSukimaList, showSeals_);
    screen_.GetKeys().IgnoreUntilReleased();
    Menu::Close();
}

void CStrongholdPartnerMenu::OpenList(int mode) {
    partner_equip::Sources sources;
    sources.owner = player_;
    sources.worn = Kept();
    sources.storage = storage_;
    list_.Open(mode, sources, name_, showSeals_);
}

void CStrongholdPartnerMenu::TakeListResult() {
    IItemImpl* chosen = list_.GetCurrent();
    const PartnerEquipList::Result result = list_.GetResult();
    const int type = Type();
    if (storage_ != nullptr && chosen != nullptr && type >= 0 &&
        (result == PartnerEquipList::kEquip || result == PartnerEquipList::kTakeOff)) {
        if (window_ == kAccessoryWindow && partner_gear::IsAccessory(chosen)) {
            if (kept_gear::ChangeKeptAccessory(*storage_, type, *chosen) && Kept() != nullptr) {
                window_ = kSkillWindow;
            }
        } else if (window_ == kSkillWindow && result == PartnerEquipList::kEquip) {
            kept_gear::AttachKeptSkill(*storage_, type, *chosen);
        }
    }
    RefreshSealSlot();
    texts_.Forget();
    showSeals_ = list_.ShowsSeals();
    list_.Reset();
}

int CStrongholdPartnerMenu::Update(float dt) {
    if (Type() < 0) {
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
        return MenuResult::kBack;
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        if (window_ == kStatusWindow) {
            screen_.PlaySe(0);
            return MenuResult::kBack;
        }
        Decide();
        return MenuResult::kStay;
    }
    const bool previous = keys.IsRepeated(kPreviousButton);
    if (previous || keys.IsRepeated(kNextButton)) {
        const std::span<const LibraryRow> rows{library_.GetRow(0),
                                               static_cast<std::size_t>(std::max(0, library_.GetRowCount()))};
        ShowRow(party_rows::NextRegistered(rows, row_, previous ? -1 : +1));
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

void CStrongholdPartnerMenu::MoveWindow() {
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

void CStrongholdPartnerMenu::Decide() {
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

void CStrongholdPartnerMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    std::optional<ItemEntryCanvas> canvas = skin != nullptr ? MakeItemCanvas(screen_, *skin) : std::nullopt;
    if (!canvas || Type() < 0) {
        return;
    }
    canvas->texts = &texts_;
    partner_page::DrawPageFrames(*canvas, window_, openRatio_);
    DrawStatus(*canvas);
    partner_page::DrawGear(*canvas, Kept(), effectiveView_, nextSealSlot_);
    if (list_.IsActive()) {
        list_.Draw(screen_, texts_);
    }
    sprites.ResetStates();
}

void CStrongholdPartnerMenu::DrawStatus(const ItemEntryCanvas& canvas) const {
    const int type = Type();
    const ActorRecord& record = ActorDatabase::Instance().GetRecord(type, eActorCategory::Friend, kShownRank);
    partner_page::Values values;
    values.type = type;
    values.name = name_;
    values.tactic = tactic_;
    values.level = kShownLevel;
    values.maxHitPoints = values.hitPoints = ActorDatabase::GrowthValue(kShownLevel, record.hp);
    values.maxPower = values.power = ActorDatabase::GrowthValue(kShownLevel, record.pow);
    partner_page::DrawStatus(screen_, canvas, partner_page::kPageLabels, values, openRatio_);
}
