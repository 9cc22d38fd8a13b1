/*
 * Runs the talk with a character as a state machine over Phase. Open takes the kind and the
 * character from the argument, looks up the kind's row and gathers its options; Update then leads
 * from the choice through an optional item list and question to the service, and Draw shows what
 * belongs to the phase. The row's mode picks the path. mask_ tells which options exist and, once
 * zero, that the menu is finished; a single option skips the choice box.
 */
#include "ui/flow/NpcMenu.h"

#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "ui/flow/NpcServices.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kCancelSe = 1;
constexpr int kCursorSe = 2;
constexpr int kChoiceSe = 216;
constexpr std::size_t kQuestionBytes = 256;

// The characters who talk and serve away from the base as well.
constexpr int kTalksEverywhere[] = {82, 40};

// The kinds whose service step does something of its own.
constexpr int kSnackKind = 0;
constexpr int kForgeKind = 1;
constexpr int kTeaKind = 3;
constexpr int kSealRemovalKind = 5;
constexpr int kPrayerKind = 9;

bool TalksEverywhere(int actorType) {
    return actorType == kTalksEverywhere[0] || actorType == kTalksEverywhere[1];
}

}  // namespace

NpcMenu::NpcMenu(IMenuScreen& screen, INpcRun& run, std::unique_ptr<CInventoryMenu> itemList)
    : screen_(screen), run_(run), itemList_(std::move(itemList)), messageWindow_(screen) {
    choices_.SetFlag(ChoiceBox::kNarrow, true);
}

void NpcMenu::Open(int argument) {
    Menu::Open(argument);
    // Kind and object id share the argument: 0x12340F is kind 15 with id 0x1234. A low byte of
    // 0xFF becomes -1, which has no row.
    kind_ = static_cast<std::int8_t>(argument & 0xFF);
    service_ = FindNpcService(kind_);
    cursor_ = 0;
    phase_ = Phase::kChoosing;
    notice_ = false;
    character_ = nullptr;
    chosen_ = nullptr;
    mask_ = 0;
    optionCount_ = 0;
    choices_.Clear();
    FindTheCharacter(argument);
    // Without a row or a character the mask stays 0 and the first Update closes the menu. Past
    // this point service_ is set as well, since FindTheCharacter finds nobody when there is no
    // row.
    if (character_ == nullptr) {
        return;
    }
    notInParty_ = !run_.PartyHasType(actorType_);
    if (run_.IsStronghold() || TalksEverywhere(actorType_)) {
        AddOption(kTalk, service_->talk);
        AddOption(kService, service_->service);
    }
    // Kind 16 has no text for joining, so nothing is added for it here. A party member who is not
    // a Friend gets no option to leave.
    if (notInParty_) {
        AddOption(kJoin, service_->join);
    } else if (character_->GetStatus().category == eActorCategory::Friend) {
        AddOption(kPart, service_->part);
    }
    choices_.SetImage(run_.GetWindowSkinImage());
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
    screen_.SlideGuideBarOut();
    // A button still held from opening the menu must not count as a choice.
    screen_.GetKeys().IgnoreUntilReleased();
}

// Finds the character by the row's actor type or, where that is -1, by object id; the type is then
// read from the actor found. One row uses type 0, hence the test for >= 0.
void NpcMenu::FindTheCharacter(int argument) {
    actorType_ = kNoActorType;
    if (service_ == nullptr) {
        return;
    }
    if (service_->actorType >= 0) {
        actorType_ = service_->actorType;
        character_ = run_.FindCharacter(actorType_);
        return;
    }
    // Shifted as unsigned, so that an id with its top bit set is not filled up with sign bits.
    character_ = run_.FindActorById(static_cast<std::uint32_t>(argument) >> 8);
    if (character_ != nullptr) {
        actorType_ = character_->GetStatus().type;
    }
}

// A null text is how a row says that it lacks the option. options_ runs parallel to the lines of
// the choice box, so the two must grow together.
void NpcMenu::AddOption(std::uint32_t option, const char* text) {
    if (text == nullptr || optionCount_ >= ChoiceBox::kMaxChoices) {
        return;
    }
    choices_.AddChoice(text);
    options_[static_cast<std::size_t>(optionCount_++)] = option;
    mask_ |= option;
}

void NpcMenu::Close() {
    Menu::Close();
    screen_.SlideGuideBarOut();
}

bool NpcMenu::UpdateTransition(float dt) {
    // The choice box gets its time here, not in Update, which only asks it whether the decision is
    // through.
    choices_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

int NpcMenu::Update(float dt) {
    const int result = Step(dt);
    // A finished menu acts no more, even when it is updated again before it closes.
    if (result == MenuResult::kCloseAll) {
        mask_ = 0;
    }
    return result;
}

int NpcMenu::Step(float dt) {
    if (character_ == nullptr || mask_ == 0) {
        return MenuResult::kCloseAll;
    }
    // Talking stands alone when the row has no service text and the character is in the party
    // without being a Friend.
    if (mask_ == kTalk) {
        return RunOption(kTalk);
    }
    if (mask_ == kJoin || mask_ == kPart) {
        JoinOrPart();
        return MenuResult::kCloseAll;
    }
    // Only kind 16 offers a service and nothing else. Its mode is kDirect, for which RunOption
    // would not ask, so its question is put here; the phase test keeps this to one time.
    if (mask_ == kService && phase_ == Phase::kChoosing) {
        choices_.SetFlag(ChoiceBox::kHidden, true);
        phase_ = Phase::kMessage;
        if (!AskConfirmation()) {
            phase_ = Phase::kService;
        }
    }
    switch (phase_) {
        case Phase::kChoosing:
            return UpdateChoosing();
        case Phase::kItemList:
            return UpdateItemList(dt);
        case Phase::kMessage:
            return UpdateMessage(dt);
        case Phase::kService:
            return RunService() ? MenuResult::kCloseAll : MenuResult::kStay;
    }
    return MenuResult::kStay;
}

int NpcMenu::UpdateChoosing() {
    auto& keys = screen_.GetKeys();
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
            const int step = keys.IsRepeated(MenuButton::kUp) ? -1 : 1;
            cursor_ = (cursor_ + step + optionCount_) % optionCount_;
            choices_.SetCursor(cursor_);
            screen_.PlaySe(kCursorSe);
        } else if (keys.IsPressed(MenuButton::kDecide)) {
            choices_.Decide();
            screen_.PlaySe(kChoiceSe);
        } else if (keys.IsPressed(MenuButton::kCancel)) {
            screen_.PlaySe(kCancelSe);
            return MenuResult::kCloseAll;
        }
        return MenuResult::kStay;
    }
    // kDecided locks the keys from the press on; the option runs only when IsDecided agrees, which
    // may be some frames later.
    if (!choices_.IsDecided()) {
        return MenuResult::kStay;
    }
    choices_.SetFlag(ChoiceBox::kHidden, true);
    return RunOption(options_[static_cast<std::size_t>(cursor_)]);
}

int NpcMenu::RunOption(std::uint32_t option) {
    switch (option) {
        case kTalk:
            // Kind 4 has a script, yet while it also offers to join, the player gets the ordinary
            // talk.
            if (service_->talkScript != nullptr && mask_ == kTalk) {
                run_.PlayTalkScript(*character_, service_->talkScript);
            } else {
                run_.Talk(*character_);
            }
            return MenuResult::kCloseAll;
        case kService:
            // AskConfirmation opens the message window as a side effect, so the mode is tested
            // before it and kDirect never reaches it.
            if (service_->mode == NpcServiceMode::kItem) {
                OpenItemList();
            } else if (service_->mode == NpcServiceMode::kAsk && AskConfirmation()) {
                phase_ = Phase::kMessage;
            } else {
                phase_ = Phase::kService;
            }
            return MenuResult::kStay;
        default:
            JoinOrPart();
            return MenuResult::kCloseAll;
    }
}

int NpcMenu::UpdateItemList(float dt) {
    // The manager does not know this list, so its transition, update, drawing and closing all have
    // to be driven from here.
    itemList_->UpdateTransition(dt);
    const int result = itemList_->Update(dt);
    if (result == MenuResult::kCloseAll) {
        // From the list, kCloseAll means that an item was decided on, and this menu goes on. The
        // item is read before the list closes.
        chosen_ = itemList_->GetCurrentItem();
        itemList_->Close();
        phase_ = Phase::kMessage;
        if (!AskConfirmation()) {
            phase_ = Phase::kService;
        }
    } else if (result == MenuResult::kCancel) {
        itemList_->Close();
        return MenuResult::kCloseAll;
    }
    return MenuResult::kStay;
}

int NpcMenu::UpdateMessage(float dt) {
    if (!messageWindow_.IsShown()) {
        return MenuResult::kStay;
    }
    messageWindow_.Update(dt);
    const int answer = messageWindow_.GetResult();
    // Answer 1 is the yes to a question but also the acknowledgement of a notice; notice_ tells
    // them apart. After a no or a notice, an item service returns to its list for another pick,
    // while the others close the menu.
    if (answer == 1 && !notice_) {
        messageWindow_.Close();
        phase_ = Phase::kService;
    } else if (answer == 2 || answer == 1) {
        messageWindow_.Close();
        if (service_->mode != NpcServiceMode::kItem) {
            return MenuResult::kCloseAll;
        }
        OpenItemList();
    }
    return MenuResult::kStay;
}

void NpcMenu::JoinOrPart() {
    if (notInParty_) {
        run_.Join(*character_);
    } else {
        run_.Part(*character_);
    }
}

bool NpcMenu::AskConfirmation() {
    if (service_->question == nullptr) {
        return false;
    }
    std::string name;
    const char* fee = "";
    if (chosen_ != nullptr) {
        name = chosen_->GetDisplayName();
        if (kind_ == kPrayerKind) {
            // Both texts are fixed here, so a change to the amounts behind PrayerFee has to be
            // repeated in them.
            fee = PrayerFee(*chosen_) == kCursedPrayerFee ? "100円" : "500円";
        }
    }
    char text[kQuestionBytes];
    // The row's question is the format itself. One with a single %s or none leaves the further
    // arguments unused, and a text over 255 bytes is cut.
    std::snprintf(text, sizeof text, service_->question, name.c_str(), fee);
    messageWindow_.Show(text, DialogWindow::kYesNo, true);
    notice_ = false;
    return true;
}

void NpcMenu::ShowNotice(const char* text) {
    messageWindow_.Show(text, DialogWindow::kAcknowledge, true);
    phase_ = Phase::kMessage;
    notice_ = true;
}

void NpcMenu::OpenItemList() {
    itemList_->Bind(run_.GetPlayer());
    itemList_->Open(service_->listMode);
    // Forgets the item of an earlier round, so that it is not served again.
    chosen_ = nullptr;
    phase_ = Phase::kItemList;
}

bool NpcMenu::RunService() {
    if (service_->talkScript != nullptr) {
        run_.PlayTalkScript(*character_, service_->talkScript);
        return true;
    }
    // A text keeps the menu open until it is acknowledged; null means that the service is over.
    if (const char* notice = ServiceNotice()) {
        ShowNotice(notice);
        return false;
    }
    return true;
}

// The case numbers are row positions in the service table and must change with them. The services
// on an item do nothing when the list gave none.
const char* NpcMenu::ServiceNotice() {
    switch (kind_) {
        case kSnackKind:
            run_.GiveSnack();
            return nullptr;
        case kForgeKind:
            return chosen_ != nullptr ? ForgeEquipment(*chosen_, run_) : nullptr;
        case kTeaKind:
            run_.ServeTea();
            return nullptr;
        case kSealRemovalKind:
            return chosen_ != nullptr ? RemoveSealsToStorage(*chosen_, run_) : nullptr;
        case kPrayerKind:
            return chosen_ != nullptr ? Pray(*chosen_, run_) : nullptr;
        case kNpcPlayerKind:
            run_.SwapPlayer(*character_);
            return nullptr;
        default:
            // The other services end here without an effect of their own.
            return nullptr;
    }
}

void NpcMenu::Draw() {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    switch (phase_) {
        case Phase::kChoosing:
            if (font != nullptr) {
                choices_.Draw(screen_.GetSprites(), *font);
            }
            break;
        case Phase::kItemList:
            itemList_->Draw();
            break;
        case Phase::kMessage:
            messageWindow_.Draw();
            break;
        // The service runs within one update, so this phase has nothing to show.
        case Phase::kService:
            break;
    }
}
