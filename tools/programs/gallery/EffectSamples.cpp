// Fills the sample screens of the effect widgets, and of the controls that few screens need.
#include "Samples.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/framework/controls/keys/KeyGaugeLabel.h"
#include "ui/framework/controls/scrolling/CenterFixedScrollBar.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/scrolling/ScrollViewGridBackground.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/framework/effects/BuildPostprocessPortrait.h"
#include "ui/framework/effects/PageEffect.h"
#include "ui/framework/effects/blur/BlurTexture.h"
#include "ui/framework/effects/highlights/Emphasis.h"
#include "ui/framework/effects/highlights/Glitter.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Gallery {

namespace {

// Adds a cell for each prototype that passes the filter, and varies badge, level, tags, count and
// pips by the cell's number, so that one grid shows many combinations. The tables must be loaded
// beforehand, as FillEffects does.
void FillItems(QGridScrollView& grid) {
    const std::vector<TagData> tags{{"sturdy"}, {"sharp"}, {"heavy"}, {"swift"}};
    for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
        const Yaml::Prototype& prototype = levels.front();
        // Prototypes without a second colour are left out, apart from the corn seed, which is let
        // in by its id.
        if (prototype.ColorG.empty() && id != "seed_corn") continue;
        // Counted before the cell is added, so numbers start at 0 and skipped prototypes leave no
        // gaps.
        const int number = grid.Nodes.Count();
        const auto item = std::make_shared<ItemData>();
        // Cells 5, 11, 17 and so on carry the alert icon as the second picture; the others pass an
        // empty name there.
        item->Icon = {prototype.Icon, number % 6 == 5 ? "icon_alert" : "",
                      ItemIconTex::MakeFromTableKey(prototype.ColorR, prototype.ColorG, prototype.ColorB, number)};
        item->Level = number + 1;
        // The remainder runs from 0 to 4 and there are four tags, so the range can't pass the end
        // of the list. Cell 7 gets 7 % 5 = 2 tags, sturdy and sharp, and cell 5 gets none.
        // Shortening the list means lowering the 5 too.
        item->SetTags({tags.begin(), tags.begin() + number % 5});
        auto& cell = *grid.Nodes.Add<ItemIconWidget>();
        // Cells 1, 7, 13 and so on pass their own number as the count, and the others pass 0. The
        // pips below go round from 0 to 3.
        cell.Set(item, number % 6 == 1 ? number : 0);
        Part<ItemModifiedCountViewer>(*cell.GetNode(), "Pips").Set(number % 4);
    }
    grid.ResetPosition();
}

// Poses the book partway through a turn. Begin gets the two current pages and the two next ones,
// and the effect is fetched from the book only after that.
void TurnPage(Node& book, bool leftToRight, float ratio, Vector2 pointer) {
    const auto page = [&](std::string_view name) { return &Part<UIWidget>(book, name); };
    PageEffect::Begin(book, {page("Left"), page("Right")}, {page("NextLeft"), page("NextRight")}, ratio, leftToRight);
    auto& effect = *book.Get<PageEffect>();
    // Switched off before the single drag, so that this call poses the page and the many frames
    // FreezeInMidRun steps afterwards don't depend on the effect's own updates.
    effect.SetEnabled(false);
    effect.Drag(pointer);
}

/// Lets time pass, then stops the clock, so that the picture catches every effect in mid-run.
void FreezeInMidRun(const ItemIconTex& unstable) {
    constexpr double ShinePeriod = 2;
    constexpr int CalmVertices = 8;
    // At most 600 steps of 0.05, or 30 seconds. If the wanted moment never comes, the loop runs
    // out and the clock is stopped all the same.
    for (int frame = 0; frame < 600; ++frame) {
        const double shine = std::fmod(Time::Now(), ShinePeriod);
        // Stops only once 21 steps have run, the time lies between 0.5 and 0.8 of a two-second
        // period, and the unstable icon has more than its calm number of vertices. At 4.6 seconds,
        // for example, the remainder is 0.6 and the time fits. Both must hold in the same frame.
        if (frame > 20 && shine > 0.5 && shine < 0.8 && unstable.Geometry.VertexCount() > CalmVertices) break;
        Frame::Step(0.05);
    }
    Time::SetScale(0);
}

// Starts each effect first, then lets FreezeInMidRun pick the moment for all of them together.
// Whatever should be caught in motion has to be set up before that call.
void FillEffects(Node& screen, bool leftToRight) {
    Yaml::Util::Loader::Load();
    FillItems(Part<QGridScrollView>(screen, "Items"));
    Glitter::On(&Part<UIWidget>(*screen.FindDescendant("Shiny"), "Icon"));
    Part<SelectableButton>(screen, "Claim").SetEffect(PresetButton::Effect::Emphasis);

    const auto helper = std::make_shared<PlayerInfo>();
    helper->Set({.EntityId = "helper"});
    Part<BuildPostprocessPortrait>(screen, "Helper").OnPlayer(helper);

    Node& book = *screen.FindDescendant("Book");
    // The two directions are posed near opposite ends of the ratio, 0.9 from left to right and 0.1
    // the other way, each with its own pointer position.
    leftToRight ? TurnPage(book, true, 0.9f, {-40, 30}) : TurnPage(book, false, 0.1f, {50, -20});

    auto& unstable = Part<ItemIconTex>(screen, "Unstable");
    unstable.SetIcon({"icon_item_instrument_drum", "", ItemColor("B9834F", "5C4030", "E8DCC0")}, true);
    FreezeInMidRun(unstable);
    // Played after the clock has stopped, because the steps of FreezeInMidRun would otherwise
    // carry it on past its start.
    Part<Emphasis>(screen, "Claim").Play(0.25f);
}

// Gives each control just enough state to draw something, with no frames stepped here.
void FillMoreControls(Node& screen) {
    Yaml::Util::Loader::Load();
    Part<KeyGaugeLabel>(screen, "Gauge").Set(L10N::T::_("이름"), {30, 120});
    auto& download = Part<PrerequisiteLoader>(screen, "Download");
    // The total is set before the progress is reported, so that the control already knows of 12
    // when the 5 arrives.
    download.TotalCount = 12;
    download.ProgressChanged(5, 0, "models$trees");
    // Covers a tag with a number, a tag without one, and a question mark in place of a tag's id.
    Part<UILabel>(screen, "Tags").SetText("<tag>sharp,12</tag> <tag>sturdy</tag> <tag>heavy,3</tag> <tag>?</tag>");
    Part<QWidgetScrollView>(screen, "Mixed").ResetPosition();
    Part<SelectionMarker>(screen, "Marker").Set(Part<UIWidget>(screen, "First"));
    // The second call moves the marker on from the first widget, so it ends at the last one.
    Part<SelectionMarker>(screen, "Marker").Set(Part<UIWidget>(screen, "Last"));

    auto& pages = Part<QScrollView>(screen, "Pages");
    auto& bar = Part<CenterFixedScrollBar>(screen, "Markers");
    // The nodes must exist before MoveToNode can go to one of them. The bar below gets the same
    // count, four, to match the pages.
    pages.Nodes.Set(4);
    pages.MoveToNode(1);
    bar.Nodes.Set(4);
    bar.UpdateLayout();

    Part<ScrollViewGridBackground>(screen, "Paper").ResetGrid({64, 64}, {});
    Part<UIScrollView>(screen, "Sheet").MoveRelative({0, 90, 0});
}

void FillBlur(Node& screen) {
    Part<BlurTexture>(screen, "Glass").Show(true, AnchorType::Base);
}

// The chain registers from left to right while statics are initialised, and a call that returned
// false would keep the later ones from running. The effects screen is registered twice, and the
// name "back" tells the left-to-right turn from the plain one.
const bool registered = AddSample("ui/samples/effects", [](Node& screen) { FillEffects(screen, false); }) &&
                        AddSample(
                            "ui/samples/effects", [](Node& screen) { FillEffects(screen, true); }, "back") &&
                        AddSample("ui/samples/blur", FillBlur) &&
                        AllowBlank("ui/screens/blur/BlurTexture",
                                   "it blurs the island under the current screen, and no island lies behind these") &&
                        AddSample("ui/samples/more_controls", FillMoreControls);

} // namespace

} // namespace Tarvish::Gallery
