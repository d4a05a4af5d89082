// Shows the general popups. Those that point at something get a button to point at.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/MenuTooltip.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish::Gallery {

namespace {

using L10N::T::_;
using L10N::T::GetName;
using L10N::T::N_;

// Registers gallery samples of the general popups, some in several variants, and fills them with
// made-up contents. Add wraps a show function in the callback that AddSample takes, and that
// callback finds the popup on the sample's node and passes it on. Popups that need something to
// point at get a button from TargetOf, whose life ends with the popup's finish callback. The
// shared texts are only marked with N_ here and go through _ when a popup is filled, except in the
// cards, which take them as they stand.
constexpr const char* Hungry = N_("<em>에너지</em>가 부족합니다. 음식을 먼저 먹을까요?");
constexpr const char* Storage =
    N_("가방이 가득 차면 더 주울 수 없습니다. 쓰지 않는 물건은 <em>창고</em>에 넣어 두세요.");
constexpr const char* Night = N_("밤에는 기온이 떨어집니다. 모닥불 곁에서 쉬면 피로가 빨리 풀립니다.");

/// A button at that place, which goes when the popup hides.
SelectableButton& TargetOf(TooltipBase& popup, Vector2 position) {
    // The button hangs from the UI root and not from the popup, so hiding the popup would not
    // remove it; the callback below does.
    const Ref<Node> button = Templates::Instantiate("ui/button", UIManager::GetUIRoot()->GetNode());
    button->SetLocalPosition({position, 0});
    button->Get<SelectableButton>()->SetText(GetName(MenuType::Inventory));
    // The lambda copies the Ref, since the local one ends with this function. Without this
    // callback a button would stay under the UI root after each showing. The reference returned
    // below is good only until the popup finishes.
    popup.AddOnFinished({Forever(), [button] { button->DestroyNow(); }});
    return *button->Get<SelectableButton>();
}

// Makes a new target for each showing, because the last one was destroyed when its popup finished.
// TargetOf runs before Show, so the button's removal is arranged by the time the popup appears.
void ShowBeside(TooltipBase& popup, Vector2 position = {-220, 40}) {
    popup.Show(TargetOf(popup, position).GetNode(), {});
}

std::vector<std::string> MenuNames() {
    return {GetName(MenuType::Inventory), GetName(MenuType::Craft), GetName(MenuType::Pet), GetName(MenuType::Music)};
}

// The calls chain, so both buttons are in place before Show is reached.
void ShowConfirm(ConfirmPopup& popup) {
    popup.AddButton({_("먹기"), PresetButton::Style::Solid}).AddButton(_("취소")).Show(_(Hungry), 0);
}

void ShowSelector(GenericSelector& popup, bool chosen) {
    popup.SetTitle(_("섬 찾기"));
    popup.SetInfo(_(Night));
    // The number is raised before it is used, so the endings run from 11 for Mira to 15 for Bram.
    int host = 10;
    for (const char* name : {"Mira", "Oskar", "Jun", "Talia", "Bram"})
        popup.AddItem(Concat("<em>", name, "</em>\n[size=18]<weak>192.168.0.", ++host, "</weak>[/size]"));
    // The choice is made once the items are in and before the popup is shown; the unchosen variant
    // skips it.
    if (chosen) popup.DefaultSelectedIndex(1);
    popup.Show();
}

void ShowStrings(StringSelector& popup) {
    popup.Set(MenuNames(), {}, false);
    popup.MinWidth = 160;
    ShowBeside(popup, {0, -120});
    popup.SetItemBold(1, true);
}

void ShowInfo(InfoTooltip& popup, bool isFull) {
    popup.SetTitle(_("초원 섬"));
    // The plain variant passes empty strings for the notice and the button, where the full one
    // passes texts.
    popup.SetNotice(isFull ? _("폭풍이 다가오고 있습니다.") : "");
    popup.SetInfo(0, GetName(MenuType::Market), "<t_stone/> 1,200");
    popup.SetButton(isFull ? _("확인") : "", isFull ? "meadow" : "", {});
    // Only the full variant sets the subtitle and rows 1 and 2, so the plain one fills row 0
    // alone. Row 1 shows that a value may be a gauge, 34 of 50, as well as text.
    if (isFull) {
        popup.SetSubtitle("Lv. 12");
        popup.SetInfo(1, GetName(MenuType::Inventory), KeyGaugeLabel::Gauge{34, 50});
        popup.SetInfo(2, GetName(MenuType::Pet), "3");
    }
    ShowBeside(popup);
}

void ShowLines(LineTooltip& popup) {
    popup.Set(_("초원 섬"), {{GetName(MenuType::Market), "<t_stone/> 1,200"},
                             {GetName(MenuType::Pet), "", {{"A", "1"}}},
                             {GetName(MenuType::Inventory), _(Storage)}});
    // The width limit matters for the last line, whose value is a whole paragraph; the other two
    // are short.
    popup.MaxWidth = 480;
    ShowBeside(popup);
}

void ShowGuide(GuideTooltip& popup, Vector2 position) {
    popup.Set(GetName(MenuType::Inventory), _(Storage));
    popup.CommentWidth = 340;
    // The target is needed twice, for Show and for ModifyDrawPanel, so this does not go through
    // ShowBeside, which keeps the node to itself.
    Node* target = TargetOf(popup, position).GetNode();
    popup.Show(target, {8, 0});
    popup.ModifyDrawPanel(target);
    popup.LockSkip(0.1f);
}

void ShowCards(CardNewsPopup& popup) {
    constexpr const char* Picture = "movies/pictures/sky.png";
    // Three cards with the same picture and title, differing only in their text. The shared
    // pointer lets the asset outlive this function for as long as something holds it.
    popup.SetSource(std::make_shared<CardNewsAsset>(
        CardNewsAsset{{{Picture, "초원 섬", Night}, {Picture, "초원 섬", Storage}, {Picture, "초원 섬", Hungry}}}));
    popup.Show();
}

void ShowWaiting(PopupGroup& popups) {
    auto& hint = *popups.Tooltip<ButtonInfoTooltip>();
    TargetOf(hint, {0, -120}).ShowLoadingRing(true);
    hint.Set(GetName(MenuType::Inventory));
    hint.Sign = 1;
    // Shown at a position and not at a node: 90 units along x from the button made above, at the
    // same height.
    hint.Show(Vector2(90, -120));
    // The callback runs after this function has returned. Its capture by reference holds because
    // popups refers to the group itself; a local variable used in here would be gone by then.
    hint.AddOnFinished({&popups, [&] { popups.GetNode()->Find("LoadingIcon")->SetActive(false); }});
    popups.SetLoading(true);
}

/// Two tags of the table chosen already, the grid over all of them.
void ShowTags(TagSelectPopup& popup, bool withChoice) {
    Yaml::Util::Loader::Load();
    const std::vector<std::string> tags = TagSelectPopup::SearchableTags();
    std::vector<std::string> chosen;
    // Steps by three and stops at two tags, so indexes 0 and 3 are chosen. With one to three tags
    // only the first is taken, and with none the choice stays empty.
    if (withChoice)
        for (std::size_t index = 0; index < tags.size() && chosen.size() < 2; index += 3) chosen.push_back(tags[index]);
    popup.Show();
    popup.Set(chosen, {});
}

// The node must carry a Popup, as the result of Get is dereferenced at once. Callers name the type
// because it cannot be deduced from a lambda: Add<InfoTooltip> turns a lambda taking auto& into a
// plain pointer to a function taking InfoTooltip&. That works only for lambdas without captures.
// The variant tells apart samples that share a name.
template <class Popup>
void Add(std::string_view name, void (*show)(Popup&), std::string variant = {}) {
    AddSample(Concat("Popup/", name), [show](Node& node) { show(*node.Get<Popup>()); }, variant);
}

// The lambda is called on the spot, so the samples are registered while this constant is
// initialised and nothing has to call a function for it.
const bool registered = [] {
    Add<ConfirmPopup>("ConfirmPopup", ShowConfirm);
    Add<GenericSelector>("GenericSelector", [](auto& popup) { ShowSelector(popup, true); });
    Add<GenericSelector>("GenericSelector", [](auto& popup) { ShowSelector(popup, false); }, "unchosen");
    Add<StringSelector>("StringSelector", ShowStrings);
    Add<TagSelectPopup>("TagSelectPopup", [](auto& popup) { ShowTags(popup, true); });
    Add<TagSelectPopup>("TagSelectPopup", [](auto& popup) { ShowTags(popup, false); }, "empty");
    Add<LineTooltip>("LineTooltip", ShowLines);
    Add<CardNewsPopup>("CardNewsPopup", ShowCards);
    Add<InfoTooltip>("InfoTooltip", [](auto& popup) { ShowInfo(popup, true); });
    Add<InfoTooltip>("InfoTooltip", [](auto& popup) { ShowInfo(popup, false); }, "plain");
    Add<GuideTooltip>("GuideTooltip", [](auto& popup) { ShowGuide(popup, {-260, 220}); });
    Add<GuideTooltip>("GuideTooltip", [](auto& popup) { ShowGuide(popup, {260, -220}); }, "low");
    // The arrow takes the target's corner in each quarter of the screen.
    Add<GuideTooltip>("GuideTooltip", [](auto& popup) { ShowGuide(popup, {260, 220}); }, "high-right");
    Add<GuideTooltip>("GuideTooltip", [](auto& popup) { ShowGuide(popup, {-260, -220}); }, "low-left");
    Add<TextInputPopup>("TextInputPopup", [](auto& popup) { popup.Show({}, _("새 이름을 입력하세요."), "Mossy pj"); });
    Add<TextInputPopup>("TextInputPopup", [](auto& popup) { popup.Show({}, {}, _(Night), true); }, "lines");
    Add<NumberInputPopup>("NumberInputPopup", [](auto& popup) {
        popup.Show(1234500, Shared::Economy::Currency::TStone, GetName(MenuType::Market), {}, 999'999'999);
    });
    // Rows of different lengths, one of them two texts joined, and the first text comes again at
    // the end, so the list also holds a duplicate.
    Add<SimpleTextListPopup>("SimpleTextListPopup", [](auto& popup) {
        popup.Set(_("초원 섬"), {_(Night), _(Storage), _(Hungry), Concat(_(Night), " ", _(Storage)), _(Night)});
        popup.Show();
    });
    Add<MenuTooltip>("MenuTooltip", [](auto& popup) {
        popup.Set("Mira", MenuNames(), {});
        ShowBeside(popup);
    });
    Add<WidgetTooltipControl>("WidgetTooltipControl", [](auto& popup) {
        popup.Set(GetName(MenuType::Inventory), "34 / 50", _(Storage), 400);
        popup.Direction = TooltipBase::TooltipDirection::Vertical;
        ShowBeside(popup);
    });
    Add<ButtonInfoTooltip>("ButtonInfoTooltip", [](auto& popup) {
        popup.Set(InputCommand::Inventory, GetName(MenuType::Inventory));
        ShowBeside(popup);
    });
    // Goes to AddSample directly, because Add would put "Popup/" in front of the path.
    return AddSample("ui/screens/popups/PopupGroup", [](Node& node) { ShowWaiting(*node.Get<PopupGroup>()); });
}();

} // namespace

} // namespace Tarvish::Gallery
