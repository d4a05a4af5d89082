/*
 * Builds the banners from a built-in table and the shop's promotion links, and loads a single
 * entry for screenshots. Refresh makes the banners before UpdateLayout runs, because their number
 * decides their size and the breadth of the grid. Show refreshes as well, so the banners follow
 * what is offered when the menu opens.
 */
#include "ui/screens/menu/MenuBannerList.h"

#include "core/text/L10N.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/shop/PromotionBannerWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(MenuBannerList, _promotionBannerWidgets, _menuHolder, _maxBannerCount, _bannerSmallSize,
                 _bannerNormalSize);

namespace {

struct OwnBanner {
    MenuType Menu;
    const char* Text;
    const char* BackgroundColor;
    const char* Image;
    const char* WebLink;
};

constexpr OwnBanner OwnBanners[] = {
    {MenuType::PvpIsland, "난투섬에\n도전하라!", "324453DC", "warprush_banner", "ui://PvpIsland"},
    {MenuType::Music, "악기연주", "27215BDC", "instrument_banner", "ui://Music"},
    {MenuType::Story, "일지", "314D52DC", "story_banner", "ui://Story"},
};

std::vector<Yaml::PromotionLink> OfferedLinks() {
    std::vector<Yaml::PromotionLink> links;
    for (const OwnBanner& own : OwnBanners) {
        if (!MenuHelper::IsOffered(own.Menu)) continue;
        links.push_back({.HudText = Gettext(L10N::T::_(own.Text)),
                         .BackgroundColor = own.BackgroundColor,
                         .Image = own.Image,
                         .WebLink = own.WebLink});
    }
    // Without the shop's data only the built-in banners are offered.
    if (const auto shop = Yaml::Commodities::Instance(); shop && MenuHelper::IsOffered(MenuType::Shop))
        std::ranges::copy(shop->PromotionLinks, std::back_inserter(links));
    return links;
}

} // namespace

void MenuBannerList::Refresh() {
    RefreshBanners();
    Load(std::array{MenuType::Screenshot});
    UpdateLayout();
}

void MenuBannerList::RefreshBanners() {
    std::vector<Yaml::PromotionLink> links = OfferedLinks();
    // Cuts from the end, so the built-in links, which come first, outlast the shop's. With a limit
    // of 3 and three built-in links offered, no promotion link is left.
    if (_maxBannerCount > 0 && std::ssize(links) > _maxBannerCount) links.resize(_maxBannerCount);
    _promotionBannerWidgets.BeginLoad();
    for (const Yaml::PromotionLink& link : links) {
        if (PromotionBannerWidget::IsShowPeriod(link)) _promotionBannerWidgets.GetNext()->Set(link);
    }
    _promotionBannerWidgets.EndLoad();
}

void MenuBannerList::Show(bool instant) {
    IMenuList::Show(instant);
    Refresh();
}

void MenuBannerList::UpdateLayout() {
    const int count = _promotionBannerWidgets.Count();
    const glm::ivec2 size = UIManager::IsPortraitScreen() && count == 3 ? _bannerSmallSize : _bannerNormalSize;
    for (PromotionBannerWidget* banner : _promotionBannerWidgets) banner->SetDimensions(size.x, size.y);
    // The breadth is as many whole banners as there are and as fit: five banners 300 wide in a
    // list of 1000 give 3 * 300 = 900, and the grid starts at -450. With no banners, or one wider
    // than the list, it is 0 and the grid is not arranged. The inner max keeps a zero size from
    // dividing by zero.
    const auto breadth = static_cast<float>(size.x * std::min(count, Width() / std::max(size.x, 1)));
    if (breadth > 0) {
        UIUtility::WidgetsGridReposition(
            _promotionBannerWidgets,
            {.Direction = {0, 1}, .BasePos = {-breadth / 2, 0}, .Breadth = breadth, .BaseNodeSize = size});
    }
    UIUtility::WidgetsReposition(_menuList, *_menuHolder, {-1, 0});
}

} // namespace Tarvish
