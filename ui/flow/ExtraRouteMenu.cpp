/*
 * Shows one route's details and leads from there into the dungeon, the ranking, the party
 * organisation or back. Open loads the route and its best results and decides which options are on
 * offer; Update reads the keys and stores its answer in result_, from which GetNextArgument picks
 * the matching argument. Setting out takes several steps: Challenge shows a dialog,
 * UpdateTransition collects the reply into confirmed_, and a later Update calls SetOut. Without a
 * route record nothing is drawn and Update closes everything.
 */
#include "ui/flow/ExtraRouteMenu.h"

#include <cstdio>

#include "persist/GameData.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/RouteChallenge.h"
#include "ui/flow/RouteGuide.h"
#include "ui/flow/RouteHeader.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kRankingButton = 7;
constexpr int kSetOutSe = 216;

constexpr RouteGuideItem kGuide[] = {
    {"ダンジョンに挑戦する", 238, 200, &route_keys::kDecide, ExtraRouteMenu::kChallenge},
    {"キャンセル", 512, 474, &route_keys::kCancel, ExtraRouteMenu::kCancel},
    {"ランキング表示", 718, 682, &route_keys::kSecond, ExtraRouteMenu::kRanking},
    {"パーティー編成", 948, 910, &route_keys::kMenu, ExtraRouteMenu::kOrganisation},
};

}  // namespace

void ExtraRouteMenu::Open(int argument) {
    Menu::Open(argument);
    result_ = MenuResult::kStay;
    confirmed_ = false;
    asking_ = false;
    const Menu* previous = manager_.GetPreviousMenu();
    const int from = previous != nullptr ? previous->GetType() : -1;
    // Coming back from one of these three menus keeps the route and mask from before, as the
    // argument is then not read. Otherwise it packs both: 0x30005 means route 5 with entry mask 3.
    if (from != kRankingMenu && from != kOrganisationMenu && from != kPlacementMenu) {
        routeIndex_ = argument & 0xFFFF;
        entryMask_ = argument >> 16;
    }
    route_ = book_.FindRoute(routeIndex_);
    best_ = ranking_ != nullptr && route_ ? FindRouteBest(ranking_->GetRanking(routeIndex_)) : RouteBest{};
    screen_.SlideGuideBarOut();
    screen_.GetKeys().IgnoreUntilReleased();
    // Close shows the panel again, so the two calls have to stay paired.
    book_.SetStatusPanelHidden(true);
    options_ = kChallenge | kCancel;
    // The ranking and organisation options depend on their menus being registered with the
    // manager; the organisation also needs a route whose current run kind has a partner mode other
    // than none.
    if (manager_.GetMenu(kRankingMenu) != nullptr) {
        options_ |= kRanking;
    }
    if (route_ && manager_.GetMenu(kOrganisationMenu) != nullptr && GetPartnerMode() != PartnerMode::kNone) {
        options_ |= kOrganisation;
    }
}

void ExtraRouteMenu::Close() {
    book_.SetStatusPanelHidden(false);
    Menu::Close();
}

int ExtraRouteMenu::GetNextArgument() const {
    // Relies on result_ having been set before the manager asks.
    if (result_ == kRankingMenu) {
        return routeIndex_;
    }
    if (result_ == kOrganisationMenu) {
        // Maximum in the low byte, mode above it: 3 partners in mode 2 give 3 + 512 = 515.
        return (GetMaximumPartners() & 0xFF) | GetPartnerMode() << 8;
    }
    return entryMask_;
}

int ExtraRouteMenu::GetPartnerMode() const {
    // The run kind selects the entry, so the mode can differ once the route is cleared (kind 1).
    return route_ ? route_->partnerModes[RouteRunKind(*route_, book_.GetProgress())] : 0;
}

int ExtraRouteMenu::GetMaximumPartners() const {
    return route_ ? route_->maximumPartners[RouteRunKind(*route_, book_.GetProgress())] : 0;
}

int ExtraRouteMenu::Challenge() {
    // Dereferences route_, which Update has checked by then. The outcome is kept because
    // UpdateTransition needs it to tell a yes from the acknowledgement of a refusal.
    lastCheck_ = CheckChallenge(*route_, book_.GetProgress());
    // Marks the dialog as this menu's own; UpdateTransition ignores message results while it is
    // false.
    asking_ = true;
    if (lastCheck_ == RouteChallenge::kAllowed) {
        screen_.PlaySe(0);
        manager_.ShowMessage("このダンジョンに挑戦しますか？", DialogWindow::kYesNo, true);
    } else if (lastCheck_ == RouteChallenge::kPlayerRefused) {
        screen_.PlaySe(3);
        char text[160];
        const std::string name(book_.GetActorName(book_.GetProgress().head.player_type));
        std::snprintf(text, sizeof text, "%sでは、このダンジョンに挑戦できません", name.c_str());
        manager_.ShowMessage(text, DialogWindow::kAcknowledge, false);
    } else {
        screen_.PlaySe(3);
        manager_.ShowMessage("現在の編成では、このダンジョンに挑戦できません", DialogWindow::kAcknowledge,
                             false);
    }
    return result_;
}

int ExtraRouteMenu::Offer(int option, int menu) {
    // An option not on offer gives the refusal sound and leaves result_ as it was, so the menu
    // stays open.
    if ((options_ & option) == 0) {
        screen_.PlaySe(3);
        return result_;
    }
    screen_.PlaySe(0);
    result_ = menu;
    return result_;
}

int ExtraRouteMenu::Update(float dt) {
    (void)dt;
    if (!route_) {
        return MenuResult::kCloseAll;  // an index without a route record
    }
    // Handled ahead of the keys, so once the player has agreed no other press can divert the
    // departure.
    if (confirmed_) {
        screen_.PlaySe(kSetOutSe);
        book_.SetOut(routeIndex_);
        result_ = MenuResult::kCloseAll;
        return result_;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        return Challenge();
    }
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        // A nonzero mask leads back to the route selection, which receives that mask as its
        // argument; with 0 there is no selection to return to and all menus close.
        result_ = entryMask_ != 0 ? kRouteSelectMenu : MenuResult::kCloseAll;
        return result_;
    }
    if (keys.IsPressed(kRankingButton)) {
        return Offer(kRanking, kRankingMenu);
    }
    if (keys.IsPressed(kMenuButton)) {
        return Offer(kOrganisation, kOrganisationMenu);
    }
    return result_;
}

bool ExtraRouteMenu::UpdateTransition(float dt) {
    DialogWindow& window = manager_.GetMessageWindow();
    if (asking_ && window.IsShown() && window.GetResult() != 0) {
        // Result 1 alone is not enough, since the check must also have allowed the challenge. The
        // result is read before CloseMessage ends the dialog.
        confirmed_ = window.GetResult() == 1 && lastCheck_ == RouteChallenge::kAllowed;
        asking_ = false;
        manager_.CloseMessage();
    }
    return Menu::UpdateTransition(dt);
}

void ExtraRouteMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (!route_ || skin == nullptr || screen_.GetFont(0) == nullptr || screen_.GetFont(1) == nullptr) {
        return;
    }
    const float alpha = QuantisedAlpha(openRatio_);
    // Looked up once so that the header's cleared mark, partner mode and partner limits all
    // describe the same kind of run.
    const int kind = RouteRunKind(*route_, book_.GetProgress());
    const RouteHeader header{.name = route_->name,
                             .difficulty = route_->difficulty,
                             .floorCount = route_->floorCount,
                             .floorCountSecret = route_->floorCountSecret,
                             .cleared = kind == 1,
                             .partnerMode = route_->partnerModes[kind],
                             .minimumPartners = route_->minimumPartners[kind],
                             .maximumPartners = route_->maximumPartners[kind]};
    DrawRouteHeader(screen_, header, alpha);
    DrawRouteHeaderLabels(screen_, alpha);
    DrawRouteLabel(screen_, "ルール説明", 198, 158, alpha);
    DrawRouteLabel(screen_, "ベストタイム", 580, 158, alpha);
    DrawRouteLabel(screen_, "ベストスコア", 980, 158, alpha);
    DrawRouteLabel(screen_, "ダンジョン説明", 764, 248, alpha);
    auto& sprites = screen_.GetSprites();
    sprites.SetColor({1, 1, 1, alpha});
    DrawNineSliceFrame(kWindowFrameOuter, sprites, *skin, 57, 188, 370, 411);
    DrawNineSliceFrame(kWindowFrameOuter, sprites, *skin, 444, 188, 391, 52);
    DrawNineSliceFrame(kWindowFrameOuter, sprites, *skin, 836, 188, 382, 52);
    DrawNineSliceFrame(kWindowFrameOuter, sprites, *skin, 444, 277, 774, 323);
    const auto* font = screen_.GetFont(1);
    font->DrawText(route_->rule, 69, 192, {1, 1, 1, alpha}, UINT32_MAX, 0, 6);
    font->DrawText(route_->description, 456, 283, {1, 1, 1, alpha}, UINT32_MAX, 0, 6);
    DrawCentredText(screen_, best_.time, 444, 835, 200, alpha);
    DrawCentredText(screen_, best_.score, 836, 1218, 200, alpha);
    DrawRouteGuide(screen_, kGuide, options_, alpha);
    // Puts the sprite colour back to opaque white, so the fading alpha does not tint whatever is
    // drawn next.
    sprites.SetColor({1, 1, 1, 1});
}
