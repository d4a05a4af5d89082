// The character screen from the main menu: the saved level and experience, the three representative powers, the
// detail of one, and the detailed abilities; on a saved world, the level that the character's save holds, with its
// name and frequency.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "logic/progression/StatisticsSystem.h"
#include "offline/saves/PlayerContext.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterAbilityWidget.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/CharacterStatusGroup.h"
#include "ui/screens/character/ResistanceInfoPopup.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/equipment/EquipPresetTabListWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <filesystem>
#include <limits>
#include <regex>

namespace Tarvish::Testing {
namespace {

/// Without markup and blanks, which a label's line breaks may change.
std::string Squashed(const std::string& text) {
    return std::regex_replace(std::regex_replace(text, std::regex("<[^>]*>"), ""), std::regex("\\s+"), "");
}

bool Shows(const Player& player, std::string_view widget, const std::string& text) {
    return Squashed(player.Read(widget)).find(Squashed(text)) != std::string::npos;
}

/// The figure that the detailed ability screen shows beside an ability's name, empty when no row has it.
std::string AbilityFigure(Node& node, const std::string& name) {
    for (Node* child : node.Children()) {
        Node* key = child->FindDescendant("Key");
        Node* value = child->FindDescendant("Value");
        if (key && value && key->Get<UILabel>() && key->Get<UILabel>()->GetText() == name)
            return value->Get<UILabel>()->GetText();
        if (std::string found = AbilityFigure(*child, name); !found.empty()) return found;
    }
    return {};
}

/// The row under `node` whose name holds `name`, or none.
Node* RowNamed(Node& node, const std::string& name) {
    for (Node* child : node.Children()) {
        const Node* key = child->FindDescendant("Key");
        if (key && key->Get<UILabel>() && key->Get<UILabel>()->GetText().find(name) != std::string::npos &&
            child->Get<UIWidget>())
            return child;
        if (Node* found = RowNamed(*child, name)) return found;
    }
    return nullptr;
}

const UI::Popup::RepresentTypePopup* PowerPopup() {
    return UIManager::Popup()->FindTooltip<UI::Popup::RepresentTypePopup>();
}

/// The level in the save of the one character on the device.
int SavedLevel(Player& player) {
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder())) {
        if (entry.path().extension() != Offline::PlayerContext::Extension) continue;
        if (auto saved = Offline::PlayerContext::Load(entry.path())) levels.push_back(saved->AppearPlayer.Level);
    }
    player.Expect(levels.size() == 1, "one character's save");
    return levels.front();
}

void OpenCharacterScreen(Player& player) {
    Road::ChooseFromMenu(player, "CharacterOnMenu");
    player.WaitUntil("the character screen", [] { return UIManager::FindScript<CharacterInfoGroup>()->IsOpened(); });
    player.Wait(0.5);
}

} // namespace

JOURNEY(character_saved) {
    const Road::Castaway castaway{.Name = "Robin", .Island = 1};
    Road::ReachIsland(player, castaway);
    player.Step("leaving the saved world, and coming back to it");
    Road::ReturnToTitle(player);
    const int saved = SavedLevel(player);
    Road::ReachIsland(player, castaway);

    player.Step("the character screen of the saved character");
    OpenCharacterScreen(player);
    const auto progress = StatisticsSystem::Instance()->GetLevel();
    player.Expect(progress.Level == saved, Concat("the saved level ", saved, ", not ", progress.Level));
    const std::string experience =
        player.IsMobile()
            ? L10N::T::_("{0:lv:}  (<em>{1}</em> <weak>/</weak> {2})", progress.Level, progress.Current, progress.Span)
            : L10N::T::Format("<em>{0}</em> <weak>/</weak> {1}", progress.Current, progress.Span);
    player.WaitUntil("the level and experience", [&] { return Shows(player, "CharacterInfoGroup", experience); });
    // Only the online service gives frequencies: a local character's name stands alone, not beside "#0000 kHz".
    player.Expect(Shows(player, "CharacterInfoGroup", "Robin") && !Shows(player, "CharacterInfoGroup", "kHz"),
                  "the name without a frequency");
    player.Look("character_saved");
}

JOURNEY(character) {
    Road::ReachIsland(player);

    player.Step("opening the character screen");
    OpenCharacterScreen(player);
    const auto progress = StatisticsSystem::Instance()->GetLevel();
    player.Expect(progress.Level >= 1, "the saved level");
    const std::string experience =
        player.IsMobile()
            ? L10N::T::_("{0:lv:}  (<em>{1}</em> <weak>/</weak> {2})", progress.Level, progress.Current, progress.Span)
            : L10N::T::Format("<em>{0}</em> <weak>/</weak> {1}", progress.Current, progress.Span);
    player.WaitUntil("the level and experience", [&] { return Shows(player, "CharacterInfoGroup", experience); });
    for (const char* power : {"전투력", "제작력", "채집력"})
        player.Expect(Shows(player, "CharacterInfoGroup", L10N::T::_(power) + "0"), Concat(power, " at 0"));
    player.Look("character");

    player.Step("a power in detail");
    const Node* combat = player.Find("CharacterInfoGroup/Content/Info/Abilities/List/View/Row");
    player.Expect(combat != nullptr, "the combat power's row");
    player.ClickAt(Player::CenterOf(*combat));
    player.WaitUntil("the power popup", [] { return PowerPopup() && PowerPopup()->IsVisible(); });
    player.Wait(0.5);
    player.Expect(Shows(player, "RepresentTypePopup", L10N::T::_("{0} 상세정보", L10N::T::_("전투력"))),
                  "the combat power detailed");
    player.Look("character_power");
    player.Click("RepresentTypePopup/Close");
    player.WaitUntil("the popup gone", [] { return !PowerPopup()->IsVisible(); });

    player.Step("how the crafting power rises");
    Node* crafting = RowNamed(*player.Find("CharacterInfoGroup/Content/Info/Abilities/List"), L10N::T::_("제작력"));
    player.Expect(crafting != nullptr, "the crafting power's row");
    player.ClickAt(Player::CenterOf(*crafting));
    player.WaitUntil("the crafting power detailed", [] { return PowerPopup() && PowerPopup()->IsVisible(); });
    player.Wait(0.5);
    const Node& helpButton = player.WaitFor("RepresentTypePopup/HelpButton");
    player.ClickAt(Player::CenterOf(helpButton));
    const auto ways = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    player.WaitUntil("the ways up", [&] { return ways() && ways()->IsVisible(); });
    player.Wait(0.3);
    player.Look("character_crafting_help");
    // Above or below its button: beside it, it would cover the abilities that it explains.
    const Node& card = *ways()->Widget().GetNode();
    player.Expect(Player::PointOn(card, Vector2(0.5f, 0)).y >= Player::PointOn(helpButton, Vector2(0.5f, 1)).y - 1 ||
                      Player::PointOn(card, Vector2(0.5f, 1)).y <= Player::PointOn(helpButton, Vector2(0.5f, 0)).y + 1,
                  "the ways up above or below their button");
    // And drawn over the popup, whose list is a panel of its own.
    int highest = std::numeric_limits<int>::min();
    for (const UIPanel* panel : PowerPopup()->GetNode()->GetAllInChildren<UIPanel>())
        highest = std::max(highest, panel->GetDepth());
    const UIPanel* drawn = ways()->Widget().Panel();
    player.Expect(drawn && drawn->GetNode()->Layer == PowerPopup()->GetNode()->Layer && drawn->GetDepth() > highest,
                  "the ways up drawn over the popup");
    ways()->Hide();
    player.Click("RepresentTypePopup/Close");
    player.WaitUntil("the popup gone again", [] { return !PowerPopup()->IsVisible(); });

    player.Step("the climate resistances");
    const auto* abilities =
        UIManager::FindScript<CharacterInfoGroup>()->GetNode()->GetInChildren<CharacterAbilityWidget>();
    player.Expect(abilities && abilities->ResistanceRow(), "the resistances' row at the top level");
    if (player.IsMobile()) {
        // The phone shows three rows at a time: the list is pushed up to the fourth.
        const Vector2 from = Player::CenterOf(*combat);
        player.Drag(from, from + Vector2(0, 160));
        player.Wait(0.8);
    }
    player.ClickAt(Player::CenterOf(*abilities->ResistanceRow()));
    const auto resistances = [] { return UIManager::Popup()->FindTooltip<ResistanceInfoPopup>(); };
    player.WaitUntil("the resistance popup", [&] { return resistances() && resistances()->IsVisible(); });
    player.Wait(0.5);
    player.Look("character_resistances");
    // The local island caps no day's gain: its header has nothing to tell of a reset, and no empty box opens.
    player.Expect(!player.Find("ResistanceInfoPopup/Header/Info"), "no mark of a daily cap");
    player.Click("ResistanceInfoPopup/Header");
    player.Wait(0.6);
    const auto* capTooltip = UIManager::Popup()->FindMadeTooltip<WidgetTooltipControl>();
    player.Expect(!capTooltip || !capTooltip->IsVisible(), "no tooltip of a cap's reset");
    UIManager::Popup()->FindTooltip<ResistanceInfoPopup>()->Hide();
    player.WaitUntil("the resistance popup gone", [&] { return !resistances()->IsVisible(); });

    // Each asks nothing that the local island leaves unanswered, which would fail the journey as its server logs it.
    player.Step("the only equipment preset, no title and no flag, chosen again");
    const auto* preset = UIManager::FindScript<CharacterInfoGroup>()->GetNode()->GetInChildren<EquipPresetTabWidget>();
    player.Expect(preset != nullptr, "the preset's tab");
    player.ClickAt(Player::CenterOf(*preset->GetNode()));
    player.Click("CharacterInfoGroup/Equip/Left/Title");
    player.WaitFor(Concat("CharacterTitleSelector/List/'", L10N::T::_("칭호 없음"), "'"));
    // Titles and flags are the online world's: here the hints say where they are won.
    player.Expect(Shows(player, "CharacterTitleSelector",
                        L10N::T::_("칭호는 온라인 서버에서 진로 가이드를 완료해 얻을 수 있습니다.")),
                  "where titles are earned");
    player.Look("no_title_offline");
    player.Click("CharacterTitleSelector/Footer/Confirm");
    player.WaitUntilGone("CharacterTitleSelector/List");
    player.Click("CharacterInfoGroup/Content/Info/Flag");
    player.WaitFor("GenericSelector/Confirm");
    player.Expect(
        Shows(player, "GenericSelector", L10N::T::_("깃발은 온라인 서버에서 거점을 점령해 얻을 수 있습니다.")),
        "where flags are won");
    player.Look("no_flag_offline");
    player.Click("GenericSelector/Confirm");
    player.Wait(0.5);
    player.Expect(Shows(player, "CharacterInfoGroup", L10N::T::_("칭호 없음")), "still no title");
    player.Expect(Shows(player, "CharacterInfoGroup", L10N::T::_("깃발 없음")), "still no flag");

    player.Step("the detailed abilities");
    player.Click("CharacterInfoGroup/Content/Info/More");
    player.WaitUntil("the ability screen", [] { return UIManager::FindScript<CharacterStatusGroup>()->IsOpened(); });
    player.Wait(0.5);
    player.Expect(Shows(player, "CharacterStatusGroup", L10N::T::_("힘")), "the basic abilities");
    player.Look("character_abilities");
    // The local island tells only how well the character swims: the rest reads as untold, not as 0.
    Node& screen = *UIManager::FindScript<CharacterStatusGroup>()->GetNode();
    const auto figure = [&](auto ability) { return AbilityFigure(screen, L10N::T::GetName(ability)); };
    player.Expect(figure(Shared::Ability::Derived::Swimming) == "100", "the swimming that the island tells");
    player.Expect(figure(Shared::Ability::Derived::LifeMax) == "-" &&
                      figure(Shared::Ability::Derived::Defense) == "-" &&
                      figure(Shared::Ability::Derived::InventoryCapacity) == "-" &&
                      figure(Shared::Ability::Basic::Strength) == "-",
                  "no figure where the island tells none");

    player.Step("what an ability means");
    auto* group = UIManager::FindScript<CharacterStatusGroup>();
    Node* question = group ? group->GetNode()->FindDescendant("Question") : nullptr;
    player.Expect(question != nullptr, "a question mark by the first ability");
    player.ClickAt(Player::CenterOf(*question));
    const auto help = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    player.WaitUntil("the ability's explanation", [&] { return help() && help()->IsVisible(); });
    player.Wait(0.3);
    player.Look("character_ability_help");
    // Below its mark, covering the rows under it rather than the values beside it.
    player.Expect(Player::PointOn(*help()->Widget().GetNode(), Vector2(0.5f, 1)).y <= Player::CenterOf(*question).y,
                  "the explanation below its question mark");
    help()->Hide();
}

} // namespace Tarvish::Testing
