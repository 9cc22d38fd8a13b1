/*
 * Supplies the partner page with what is specific to a run: which partner is shown, where
 * replacement gear comes from and what happens once the list has a result. The partner is kept as
 * an index and looked up in the party on each use, so no actor pointer is stored that could
 * outlive a change in the party. OpenList gathers the sources for the list, and ApplyListChoice
 * passes the chosen item to partner_gear.
 */
#include "ui/party/PartnerMenu.h"

#include <algorithm>
#include <iterator>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "ui/menu/DialogWindow.h"
#include "ui/party/PartnerGear.h"
#include "ui/party/PartnerPageDrawing.h"
#include "ui/party/PartyWalk.h"

namespace {

constexpr int kWalkLimit = 30;

}  // namespace

CActor* CPartnerMenu::Partner() const {
    // An index that no longer fits the party gives null, which ShownType and Gear turn into -1 and
    // no accessory.
    const std::vector<CActor*> partners = party_.GetPartners();
    return partner_ >= 0 && partner_ < static_cast<int>(partners.size())
               ? partners[static_cast<std::size_t>(partner_)]
               : nullptr;
}

int CPartnerMenu::ShownType() const {
    const CActor* partner = Partner();
    return partner != nullptr ? partner->GetStatus().type : -1;
}

IItemImpl* CPartnerMenu::Gear() const {
    const CActor* partner = Partner();
    return partner != nullptr ? partner->GetEquipment(SlotAmulet) : nullptr;
}

void CPartnerMenu::ShowFirst(int argument) {
    ShowPartner(party_walk::FirstStandingFrom(party_.GetPartners(), argument));
}

void CPartnerMenu::Turn(int step) {
    ShowPartner(party_walk::NextStanding(party_.GetPartners(), partner_, step, kWalkLimit));
}

void CPartnerMenu::ShowPartner(int index) {
    // The index is set first because ShowCharacter has to find the new partner through it.
    partner_ = static_cast<std::int16_t>(index);
    ShowCharacter();
}

bool CPartnerMenu::UpdateTransition(float dt) {
    DialogWindow& window = manager_.GetMessageWindow();
    // An answered message is closed here, before the base class runs its own transition.
    if (window.IsShown() && window.GetResult() != 0) {
        manager_.CloseMessage();
    }
    return Menu::UpdateTransition(dt);
}

void CPartnerMenu::OpenList(int mode) {
    CActor* partner = Partner();
    const std::vector<CActor*> partners = party_.GetPartners();
    std::vector<CActor*> others;
    // The shown partner is left out because its accessory already enters the list as the worn one.
    std::copy_if(partners.begin(), partners.end(), std::back_inserter(others),
                 [partner](const CActor* member) { return member != partner; });
    // The list keeps only a span of these partners and reads it again when it is rebuilt, so they
    // live in a member instead of a local vector.
    others_ = std::move(others);
    IItemImpl* floor = player_ != nullptr && !world_.IsHeavyFloor() ? world_.GetFloorItem(*player_) : nullptr;
    // No storage is given, so the list stays with the bag modes and its storage button has no
    // effect.
    list_.Open(mode, {player_, Gear(), floor, others_}, name_, showSeals_);
}

// The result is not needed: ChangeAccessory recognises taking off by the item being the one worn.
void CPartnerMenu::ApplyListChoice(IItemImpl& chosen, PartnerEquipList::Result) {
    CActor* partner = Partner();
    if (partner == nullptr || player_ == nullptr) {
        return;
    }
    if (window_ == kAccessoryWindow && partner_gear::IsAccessory(&chosen)) {
        const partner_gear::Change change =
            partner_gear::ChangeAccessory(*player_, *partner, chosen, party_.GetPartners());
        if (change == partner_gear::Change::PlayerBagFull) {
            manager_.ShowMessage("アイテムがいっぱいで、はずすことができません", DialogWindow::kAcknowledge,
                                 true);
        } else if (change == partner_gear::Change::Equipped) {
            // After a new accessory the cursor moves on to its skills; taking off or a refusal
            // leaves it where it was.
            window_ = kSkillWindow;
        }
    } else if (window_ == kSkillWindow && partner_gear::IsSkillOrb(&chosen)) {
        partner_gear::AttachSkill(*partner, chosen);
    }
}

void CPartnerMenu::DrawOverPage() const {
    if (manager_.GetMessageWindow().IsShown()) {
        screen_.GetSprites().FillRect({0, 0, 0, 0.5f}, {0, 0, 1280, 720});
    }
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
