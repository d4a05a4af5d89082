// The encyclopedia: a tab for each category that the tables define (online, on a proper island) and the memo tab. It
// also turns newly collected notes of some kinds into notifications that open them.
#pragma once

#include "core/shared/Encyclopedia.h"
#include "logic/memos/MemoSystem.h"
#include "ui/framework/screens/UIBase.h"

#include <utility>
#include <vector>

namespace Tarvish {

namespace Yaml {
struct EncyclopediaCategory;
}

class EncyclopediaFarmingPage;
class EncyclopediaMemoPage;
class IconTabList;
class UITitle;

class EncyclopediaGroup : public UIBase {
    COMPONENT(EncyclopediaGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Encyclopedia"; }
    using EncyclopediaType = Shared::Encyclopedia::EncyclopediaType;
    using MemoType = MemoSystem::MemoType;

    /// Notification texts are cut to this many characters.
    static constexpr size_t NoticeLength = 20;

    bool Open() override;
    /// Opens on that memo, or on the type's list without one.
    bool Open(MemoType type, int memoId = -1);
    bool TryClose() override;

    EncyclopediaMemoPage* MemoPage() const { return _memoPage.Get(); }
    /// The tabs for the island and cluster mode of now; the screen makes them once, when it first starts.
    void BuildTabs();
    /// Shows a notice of a memo collected, which opens it here when tapped.
    static void TellOfMemo(const Owner& owner, MemoType type, int index);
    /// Turns the memo lists, while they are looked at, to the type of a memo just collected, at that memo.
    void FollowCollected(MemoType type, int index);
    int CategoryCount() const { return static_cast<int>(_categories.size()); }

private:
    void OnStart() override;
    void OnTab(int index);
    void ShowCategory(int index);
    void ShowMemoPage(MemoType type, int memoId);

    Link<UITitle> _titleWidget;
    Link<IconTabList> _tabList;
    Link<EncyclopediaFarmingPage> _farmingPage;
    Link<EncyclopediaMemoPage> _memoPage;
    std::vector<std::pair<EncyclopediaType, const Yaml::EncyclopediaCategory*>> _categories;
    bool _tabsBuilt = false;
};

} // namespace Tarvish
