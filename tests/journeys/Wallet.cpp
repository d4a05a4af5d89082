// The PC's wallet bar drops the wallet: what the player holds of every currency and voucher, here nothing yet; on a
// local island the phone's menu has no wallet. Online, the mobile menu's balances drop it too, clear of the menu's
// entries, and topping up a currency from it opens the shop with the wallet folded away.
#include "core/shared/Economy.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/shop/PromotionBannerWidget.h"
#include "ui/screens/shop/WalletInfoPopup.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Testing {

JOURNEY(wallet) {
    Road::ReachIsland(player);
    if (player.IsMobile()) {
        // The phone's wallet hangs from the menu's balances, which tell what the online service keeps: a local
        // island has none of it, and its menu shows neither.
        player.Step("opening the menu, which holds no wallet on a local island");
        player.Click("MenuButton");
        player.WaitFor("MenuListGroup/Outside");
        player.Wait(0.4);
        player.Look("menu");
        player.Expect(!player.Find("MenuListGroup/Balances/Wallet"), "no wallet to drop on a local island");
        Road::CloseMenu(player);
        return Road::ReturnToTitle(player);
    }

    player.Step("opening the bag, whose title bar carries the wallet");
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);

    player.Step("dropping the wallet");
    player.Click("CurrencyGroup/Bar/Wallet");
    player.WaitFor("WalletInfoPopup/List/View/Currencies/Line_0");
    player.Wait(0.4);
    player.Look("wallet");
    const std::string wallet = player.Read("WalletInfoPopup/List/View/Currencies");
    player.Expect(wallet.find('0') != std::string::npos && wallet.find('1') == std::string::npos,
                  Concat("zero balances on a fresh island, not ", wallet));

    player.Step("asking what T-stones are for");
    player.Click("WalletInfoPopup/List/View/Currencies/Line_0/Left");
    player.WaitFor(Concat("WidgetTooltipControl/'", L10N::T::GetName(Shared::Economy::Currency::TStone), "'"));
    player.Look("T-stones explained");

    player.Step("asking about warp matter, and how much of it the week still gives");
    const std::size_t lines = WalletInfoPopup::ShownCurrencies().size();
    player.Click(Concat("WalletInfoPopup/List/View/Currencies/Line_", lines - 1, "/Left"));
    player.WaitFor(Concat("WidgetTooltipControl/'", L10N::T::GetName(Shared::Economy::Currency::WarpMatter), "'"));
    player.Look("warp matter explained");

    player.Step("putting away the explanation, the wallet and the bag, one a key");
    // Back puts away what is in front first, and leaves what lies under it for the next.
    player.Press(KeyCode::Escape);
    player.WaitUntilGone(
        Concat("WidgetTooltipControl/'", L10N::T::GetName(Shared::Economy::Currency::WarpMatter), "'"));
    player.Wait(0.4);
    player.Expect(player.Find("WalletInfoPopup/List/View/Currencies/Line_0") != nullptr,
                  "the wallet still dropped under the explanation that Back put away");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("WalletInfoPopup/List/View/Currencies/Line_0");
    player.Wait(0.4);
    player.Expect(player.Find("InventoryGroup/Content/Bag/Grid") != nullptr,
                  "the bag still open under the wallet that Back put away");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    Road::ReturnToTitle(player);
}

namespace {

/// The name of the first entry or banner of the open menu that shows within the box, or nothing.
std::string EntryOver(const Box2& box) {
    const auto* menu = UIManager::FindScript<MenuListGroupBase>();
    if (!menu) return "the menu";
    std::vector<const Node*> entries;
    for (const MenuWidget* entry : menu->GetNode()->GetAllInChildren<MenuWidget>()) entries.push_back(entry->GetNode());
    for (const auto* banner : menu->GetNode()->GetAllInChildren<PromotionBannerWidget>())
        entries.push_back(banner->GetNode());
    for (const Node* entry : entries) {
        const auto* rect = entry->Get<UIRect>();
        if (rect && rect->CalculateFinalAlpha() > 0.05f && rect->BoxIn(nullptr).Overlaps(box)) return entry->Name;
    }
    return {};
}

/// Which banner of the open menu shows no picture, counted from 1; "no banner" when there is none; else nothing.
std::string BannerWithoutPicture() {
    const auto* menu = UIManager::FindScript<MenuListGroupBase>();
    if (!menu) return "no menu";
    const auto banners = menu->GetNode()->GetAllInChildren<PromotionBannerWidget>();
    if (banners.empty()) return "no banner";
    for (std::size_t index = 0; index < banners.size(); ++index) {
        const Node* picture = banners[index]->GetNode()->Find("Picture");
        const auto* sprite = picture ? picture->Get<UISprite>() : nullptr;
        if (!sprite || !picture->IsActive() || !sprite->IsValid()) return Concat("banner ", index + 1);
    }
    return {};
}

/// The name of the first entry or banner of the open menu that lies over the balances, or nothing.
std::string EntryOverBalances(const Player& player) {
    const Node* balances = player.Find("MenuListGroup/Balances");
    return balances ? EntryOver(balances->Get<UIRect>()->BoxIn(nullptr)) : "the balances";
}

constexpr std::string_view WalletLines = "WalletInfoPopup/List/View/Currencies/";

/// From the phone's menu or the PC's bar, whichever the interface has open.
void DropTheWallet(Player& player) {
    player.Click(player.IsMobile() ? "MenuListGroup/Balances/Wallet" : "CurrencyGroup/Bar/Wallet");
    player.WaitFor(Concat(WalletLines, "Line_0"));
}

} // namespace

/// Online, the wallet holds what the service keeps: on a phone the open menu shows the balances under its top row,
/// and their button drops the wallet; on a PC the bag's title bar does.
JOURNEY(online_wallet) {
    Online::OnlineWorld world(Online::Fixture::Named("soak"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    if (player.IsMobile()) {
        player.Step("opening the menu, with every entry that the service offers");
        player.Click("MenuButton");
        player.WaitFor("MenuListGroup/Balances/Wallet");
        player.WaitUntil("no entry or banner of the menu over the balances",
                         [&] { return EntryOverBalances(player).empty(); });
        player.Look("menu_balances");
        player.Step("reading the menu's banners, each with its picture");
        const std::string bare = BannerWithoutPicture();
        player.Expect(bare.empty(), Concat("every banner of the menu to show its picture, not ", bare));
        player.Step("dropping the wallet from the menu");
    } else {
        player.Step("opening the bag, whose title bar carries the wallet");
        player.Press(KeyCode::I);
        player.WaitFor("InventoryGroup/Content/Bag/Grid");
        player.Step("dropping the wallet from the bar");
    }
    DropTheWallet(player);
    player.WaitUntil("the service's balances in the wallet", [&] {
        return player.Read("WalletInfoPopup/List/View/Currencies").find("240") != std::string::npos;
    });
    player.Look("wallet");
    // A landscape phone's menu has entries down its right side, under the wallet's button: the wallet drops down
    // between the columns. Upright, the balances lie at the foot, over the banners: the wallet rises beside the
    // column of entries. Either way it leaves the balances in sight.
    if (player.IsMobile()) {
        const Box2 wallet = player.WaitFor("WalletInfoPopup").Get<UIRect>()->BoxIn(nullptr);
        const std::string covered = EntryOver(wallet);
        player.Expect(covered.empty(), Concat("the wallet clear of the menu's entries, not over ", covered));
        const Node& balances = player.WaitFor("MenuListGroup/Balances");
        player.Expect(!balances.Get<UIRect>()->BoxIn(nullptr).Overlaps(wallet), "the wallet clear of the balances");
    }

    player.Step("topping up gems from the wallet, which opens the shop on them and folds the wallet away");
    const std::string gems = Concat(WalletLines, "Line_1");
    player.Expect(player.Read(gems).find("240") != std::string::npos,
                  Concat("the gems on the wallet's second line, not ", player.Read(gems)));
    player.Click(Concat(gems, "/Right"));
    player.WaitFor("ShopGroup/Content/Main");
    player.WaitUntilGone(Concat(WalletLines, "Line_0"));
    player.Wait(0.5);
    player.Look("gems_topped_up");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ShopGroup/Content/Main");
    DropTheWallet(player);

    player.Step("putting the wallet away");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("WalletInfoPopup/List/View/Currencies/Line_0");
    if (player.IsMobile()) {
        Road::CloseMenu(player);
    } else {
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    }
}

} // namespace Tarvish::Testing
