#pragma once
// The base terminal's root menu (menu 17): a choice box of up to four categories (partners,
// equipment, storage, and the scene recollection once a scene is unlocked); a chosen category shows
// its services, each of which switches to another menu with an argument.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/flow/TerminalRun.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class CComputerRootMenu final : public Menu {
public:
    static constexpr int kType = 17;
    static constexpr int kNoMenu = 255;

    CComputerRootMenu(IMenuScreen& screen, ITerminalRun& run) : screen_(screen), run_(run) {}

    int GetType() const override { return kType; }
    int GetNextArgument() const override { return nextArgument_; }
    // The root page, or with argument 1 the service list of the category last chosen.
    void Open(int argument) override;
    void Close() override;
    // −1 stay, 31 leave, or the menu of the chosen service.
    int Update(float dt) override;
    void Draw() override;

    enum Page : std::int8_t { kRootPage = 0, kServicePage = 1, kLeaving = 3 };
    Page GetPage() const { return page_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const std::vector<std::string>& GetServiceLabels() const { return labels_; }
    bool IsServiceEnabled(int n) const { return (enabledMask_ >> n & 1) != 0; }
    int GetServiceCursor() const { return serviceCursor_; }

private:
    // The categories in the choice box, the cursor on the category last chosen.
    void BuildRoot();
    void BuildServices(int category);
    int UpdateRoot(float dt);
    int UpdateServices();
    void DrawServices(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                      const Talos::FontLib::CBmpFont& font);
    // Whether the progress record holds an actor type other than the two that are no partners.
    bool HasPartners() const;

    IMenuScreen& screen_;
    ITerminalRun& run_;
    ChoiceBox choices_;
    std::vector<std::string> labels_;
    std::uint16_t enabledMask_ = 0;
    std::int8_t serviceCursor_ = 0;
    std::array<std::int8_t, 4> rootCategories_{};
    Page page_ = kRootPage;
    std::uint8_t nextArgument_ = 0;
    std::int8_t category_ = 0;
    std::uint8_t nextMenu_ = kNoMenu;
    bool hasPartners_ = false;
};

// A service's label with its count, "%s(%d)" (999 from 1000 on), or alone for a count of 0.
std::string CountedLabel(const char* label, std::uint32_t count);
