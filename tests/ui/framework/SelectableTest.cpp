/*
 * Drives selectable controls much as a player would and checks what they show, report and sound.
 * The control tests build an interface from inline markup, send it pointer input or call its
 * setters, let time or frames run where a result needs them, and compare colours, sizes, captions
 * or recorded callbacks. A Selectable's state decides its looks, and its listeners read
 * Selectable::Current and Changes() while they are being told. The sound tests go through
 * StartSounds first, which loads the banks and records posted events. The platform that one test
 * installs is global, so it is put back by hand.
 */
#include "app/Preferences.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "logic/input/InputSystem.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/inputs/RingMenuSelector.h"
#include "ui/framework/controls/selectables/SelectableStateSync.h"
#include "ui/framework/effects/highlights/Emphasis.h"
#include "ui/framework/skin/InterfaceVolume.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/interaction/InteractionMenuWidget_PC.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

// Finds the widget anew on each call, so the colour is the one it has at that moment and can be
// compared before and after a change of state.
Color ColorOf(std::string_view name) {
    return Named<UIWidget>(name).GetColor();
}

// Follows one button through hover, press, a late release and disabling, and reads the colour of
// its face after each step.
TEST(Selectable, ThePointerDrivesTheLooksOfAButton) {
    auto& button = *MakeInterface(R"(<Node extends="ui/button"><SelectableButton style="Solid"/></Node>)")
                        ->Get<SelectableButton>();
    int clicks = 0;
    // Adds one only if Selectable::Current is this button during the callback, so the count of 1
    // below proves both that the click came and that it named its sender.
    button.Clicked.Add(&button, [&] { clicks += Selectable::Current == &button; });
    EXPECT_EQ(ColorOf("Face"), Palette::Amber);

    MoveMouse(ScreenCenterOf(*button.GetNode()));
    const Color hovered = ColorOf("Face");
    EXPECT_NE(hovered, Palette::Amber);
    SetKey(KeyCode::Mouse0, true);
    EXPECT_EQ(ColorOf("Face"), Palette::AmberDark);
    // The button stays down for two seconds. No long press is listened for here, so the release
    // must still count as a click.
    RunFor(2);
    Release();
    EXPECT_EQ(ColorOf("Face"), hovered);
    EXPECT_EQ(clicks, 1) << "a slow click is a click, where nobody waits for long presses";

    button.SetDisabled(true);
    Click(*button.GetNode());
    EXPECT_EQ(button.GetState(), Selectable::State::Disabled);
    // The disabled look is checked by its darkness rather than by an exact colour: red must be
    // below 0.4.
    EXPECT_LT(ColorOf("Face").r, 0.4f);
    EXPECT_EQ(clicks, 1);
    // Current is set for the time of a notification and is null again outside it.
    EXPECT_FALSE(Selectable::Current);
}

// A has looks for normal, press and hover but none for selected, and B has one for selected alone,
// so each state shows which look fills a gap.
TEST(Selectable, LooksFallBackAndTakeTheTint) {
    auto& control = *MakeInterface(R"(<Node size="40"><SelectableWidget/>
        <Node name="A" size="10" looks="normal=text press=amber hover=2"/>
        <Node name="B" size="10" active="false" looks="select=on"/></Node>)")
                         ->Get<SelectableWidget>();
    control.SetState(Selectable::State::Hovered);
    // Hover has doubled A's scale. The press look names a colour and no scale, so the 2 of the
    // hover remains under it.
    control.OnPress(true);
    EXPECT_EQ(Named("A").LocalScale().x, 2) << "pressing keeps what it does not set";
    // Without a look of its own for selected, A is expected in the press colour, while its scale
    // is back at 1: the hover look no longer takes part.
    control.SetState(Selectable::State::Selected);
    EXPECT_EQ(ColorOf("A"), Palette::Amber);
    EXPECT_EQ(Named("A").LocalScale().x, 1);
    EXPECT_TRUE(Named("B").IsActive());

    control.SetSelected(false);
    // The tint multiplies the colour of the current look instead of replacing it, so the normal
    // look comes out as Text times Gray.
    control.SetTint(Colors::Gray);
    EXPECT_EQ(ColorOf("A"), Palette::Text * Colors::Gray);
    EXPECT_FALSE(Named("B").IsActive());
}

// Each notification is written down as one string of state, sender and changed flags, so the final
// comparison covers order, number and content at once.
TEST(Selectable, ThoseWhoHearOfANewStateKnowWhichFlagsChangedAndWhoseTheyAre) {
    auto& control = *MakeInterface(R"(<Node size="40"><SelectableWidget/></Node>)")->Get<SelectableWidget>();
    std::vector<std::string> heard;
    control.StateUpdated.Add(&control, [&](Selectable& from, Selectable::State state) {
        const Selectable::Flags& changed = from.Changes();
        heard.push_back(Concat(EnumName(state), Selectable::Current == &control ? " by it:" : " by none:",
                               changed.Disabled ? " disabled" : "", changed.Selected ? " selected" : "",
                               changed.Pressed ? " pressed" : "", changed.Hovered ? " hovered" : ""));
    });
    control.SetSelected(true);
    control.OnPress(true);
    // SetState replaces all the flags: selected and pressed, both on until now, go off as hovered
    // comes on, so one call reports three changes.
    control.SetState(Selectable::State::Hovered);
    control.SetDisabled(true);
    // Disabled outranks selected, so the state stays Disabled and this call adds no fifth entry to
    // the list.
    control.SetSelected(true);
    EXPECT_THAT(heard, testing::ElementsAre("Selected by it: selected", "Pressed by it: pressed",
                                            "Hovered by it: selected pressed hovered", "Disabled by it: disabled"))
        << "a change that leaves the state as it was is not told";
    // The changes are empty once the listeners have been told, so a listener has to read them
    // inside its callback.
    const Selectable::Flags& after = control.Changes();
    EXPECT_FALSE(after.Disabled || after.Selected || after.Pressed || after.Hovered);
    EXPECT_FALSE(Selectable::Current);
}

TEST(Selectable, AGroupSharesItsHoverButNotItsPress) {
    MakeInterface(R"(<Node><SelectableStateSync targets="A B"/>
        <Node name="A" size="10" looks="normal=text hover=amber press=danger"><SelectableWidget/></Node>
        <Node name="B" size="10" looks="normal=text hover=amber press=danger"><SelectableWidget/></Node></Node>)");
    // Only A is hovered, by a direct call. B can turn amber in no other way than through the sync
    // that names both as targets.
    Named<Selectable>("A").OnHover(true);
    RunFrames();
    EXPECT_EQ(ColorOf("B"), Palette::Amber);
    // B shows its own press, while A keeps the amber of the shared hover. Had the press been
    // shared too, A would be in the danger colour.
    Named<Selectable>("B").OnPress(true);
    RunFrames();
    EXPECT_EQ(ColorOf("A"), Palette::Amber);
    EXPECT_EQ(ColorOf("B"), Palette::Danger);
}

// The caption is changed by loading actions, by choosing one and by cloning the node, and it has
// to come through each with the right text and room.
TEST(SelectableButton, KeepsItsCaptionThroughStylesAndClones) {
    Node& node = *MakeInterface(R"(<Node extends="ui/button"><DefaultMultipleActionButton min-width="100"/></Node>)");
    auto& button = *node.Get<DefaultMultipleActionButton>();
    for (const char* action : {"Go", "A rather long caption", "Stay"}) button.AddAction(action);
    // Several actions give the button the popup style. Its caption is now "Go", which is short
    // enough for min-width to decide the preferred width of 100.
    button.EndLoadAction(0);
    EXPECT_EQ(button.GetStyle(), PresetButton::Style::SolidPopup);
    EXPECT_EQ(button.GetPreferredSize().x, 100);

    int clicks = 0;
    button.Clicked.Add(&button, [&] { ++clicks; });
    // Choosing an action both raises Clicked and makes that action the caption, so the preferred
    // size grows with the longer text.
    button.Choose(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(button.ToPreferredSize().x, 200);

    Node& copy = *node.Clone(node.Parent());
    // Moved aside so that the copy does not lie on the original and the click on its "Sub" further
    // down reaches the copy.
    copy.SetLocalPosition({0, 100, 0});
    RunFrames(2);
    // The copy already carries the body that was cloned with it. A second PresetButton here would
    // mean that it had built another on top.
    ASSERT_EQ(copy.GetAllInChildren<PresetButton>().size(), 1u);
    const UILabel& label = *copy.GetInChildren<UILabel>();
    EXPECT_EQ(label.GetText(), "A rather long caption");
    // Equal sizes mean that the caption was not shrunk to fit, so the copy has kept the width that
    // the original took for its long text.
    EXPECT_EQ(label.FinalFontSize(), label.GetFontSize());

    int subClicks = 0;
    // The listener sits on the copy's button, with the original serving merely as its key, so the
    // count shows that the copy's arrow is wired to the copy.
    copy.Get<SelectableButton>()->SubClicked.Add(&button, [&] { ++subClicks; });
    Click(*copy.FindDescendant("Sub"));
    EXPECT_EQ(subClicks, 1);
}

TEST(SelectableButton, ShowsTheIconBeforeTheCaptionThatATemplateNamesWithIt) {
    // Two search buttons of the market differ only in their captions.
    Node& both = *MakeInterface(
        R"(<Node extends="ui/button" size="240 48"><SelectableButton icon="market_icon_search" text="상세 검색"/></Node>)");
    const UILabel& caption = *both.GetInChildren<UILabel>();
    EXPECT_TRUE(caption.GetNode()->IsActive());
    // The icon goes into the label as a tag before the caption, and the caption itself is looked
    // up in the translations, so the expected text is built in the same way.
    EXPECT_EQ(caption.GetText(), Concat("[icon=market_icon_search] ", L10N::T::_("상세 검색")));

    // Set later, either one takes the other's place.
    auto& button = *both.Get<SelectableButton>();
    button.SetIcon("market_icon_search");
    EXPECT_EQ(button.GetText(), "");
    button.SetText("Go");
    EXPECT_EQ(button.GetIcon(), "");
    EXPECT_EQ(caption.GetText(), "Go");
}

TEST(SelectableButton, ItsEmphasisLiesOverACaptionGivenAHigherDepth) {
    Node& node =
        *MakeInterface(R"(<Node extends="ui/button" depth="5"><SelectableButton style="Solid" text="Go"/></Node>)");
    auto& button = *node.Get<SelectableButton>();
    UILabel& caption = *node.GetInChildren<UILabel>();
    // Raised by hand above the button's own depth of 5, the caption would cover an overlay that
    // was placed just above the button.
    caption.SetDepth(60);
    button.SetEffect(PresetButton::Effect::Emphasis);
    RunFrames(1);
    // The overlay is looked for after a frame has run, and there must be exactly one before its
    // depth is compared.
    const auto overlays = node.GetAllInChildren<Emphasis>();
    ASSERT_EQ(overlays.size(), 1u);
    const UIWidget& overlay = *overlays[0];
    EXPECT_EQ(overlay.GetDepth(), 105);
    EXPECT_GT(overlay.DrawOrder(), caption.DrawOrder());
}

// On the PC the key of the button's command stands in a box before its caption; on a phone there are no keys to show.
TEST(SelectableButton, OnThePcItsCaptionLeadsWithTheKeyOfItsShortcut) {
    struct Case {
        bool Phone;
        InputCommand Command;
        std::string Shown;
    };
    // Called for its effect alone, before the static key lookup. The assertion after it makes sure
    // that the binding is the one that the expected captions spell out.
    InputSystem::Instance();
    ASSERT_EQ(InputSystem::GetKeyCaption(InputCommand::SelectAllChatInput), "Ctrl+A");
    for (const Case& test :
         std::vector<Case>{{false, InputCommand::SelectAllChatInput, "[preset=keycode_box_on_button?Ctrl+A] Go"},
                           {false, InputCommand::None, "Go"},
                           {true, InputCommand::SelectAllChatInput, "Go"}}) {
        SCOPED_TRACE(testing::Message() << test.Phone << " " << EnumName(test.Command));
        // The installed platform stays for the following rounds as well, so the phone's case has
        // to be the last in the list.
        if (test.Phone) Platform::Install(std::make_unique<Platform_Android>());
        Node& node = *MakeInterface(R"(<Node extends="ui/button"><SelectableButton text="취소"/></Node>)");
        auto& button = *node.Get<SelectableButton>();
        button.SetText("Go");
        button.SetShortcutCommand(test.Command);
        EXPECT_EQ(node.GetInChildren<UILabel>()->GetText(), test.Shown);
        // The key box is added in the label only. GetText still returns the bare caption, so code
        // that reads it back never sees the tag.
        EXPECT_EQ(button.GetText(), "Go");
        // Bound to nothing, the key box goes again.
        button.SetShortcutCommand(InputCommand::None);
        EXPECT_EQ(node.GetInChildren<UILabel>()->GetText(), "Go");
    }
    // Takes the phone platform out again, or the tests that run after this one would find it still
    // installed.
    Platform::Install(nullptr);
}

TEST(SelectableButton, ItsPreferredSizeIsItsCaptionWithinThePaddingsAndTheLimits) {
    struct Case {
        int MinWidth;
        int MaxWidth;
        int MinHeight;
        int Extra;
    };
    Node& node = *MakeInterface(R"(<Node extends="ui/button"><SelectableButton text="Go"/></Node>)");
    auto& button = *node.Get<SelectableButton>();
    UILabel& caption = *node.GetInChildren<UILabel>();
    // Measured before any limit is set, as the base from which the cases below work out their
    // limits and results.
    const glm::ivec2 natural = button.GetPreferredSize();
    // The body's paddings are 14 at the sides and 6 above and below.
    const Vector2 printed = [&] {
        // While it resizes freely, the label prints at its full size, untouched by the button's
        // bounds. The overflow method is then set back, as the caption is still in use.
        caption.SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        const Vector2 size = caption.PrintedSize();
        caption.SetOverflowMethod(UILabel::Overflow::ShrinkContent);
        return size;
    }();
    // The text is rounded up before the paddings are added, twice 14 and twice 6. A text of 20.3
    // by 18 would give 21 + 28 = 49 by 18 + 12 = 30.
    EXPECT_EQ(natural, glm::ivec2(glm::ceil(printed)) + glm::ivec2(28, 12));
    // A limit of 0 means none: the first case has a maximum of 0 and still grows by 40. The second
    // cuts 5 off the width, and the third raises the height to 80 and leaves the width alone.
    for (const Case& test : std::vector<Case>{{natural.x + 40, 0, 0, 40}, {0, natural.x - 5, 0, -5}, {0, 0, 80, 0}}) {
        // All three limits are written in each round, so none is left over from the case before.
        button.MinWidth = test.MinWidth;
        button.MaxWidth = test.MaxWidth;
        button.MinHeight = test.MinHeight;
        const glm::ivec2 size = button.GetPreferredSize();
        EXPECT_EQ(size.x, natural.x + test.Extra) << test.MinWidth << " " << test.MaxWidth;
        EXPECT_EQ(size.y, test.MinHeight > 0 ? test.MinHeight : natural.y);
    }
    // Measuring leaves the caption as it was laid out.
    EXPECT_EQ(caption.GetOverflowMethod(), UILabel::Overflow::ShrinkContent);
}

// The arrow of a Popup style follows its button's look, but for the press, which is its own.
TEST(SelectableButton, APressedButtonLeavesItsArrowAloneAndADisabledOneDisablesBoth) {
    Node& node = *MakeInterface(R"(<Node extends="ui/button"><SelectableButton style="SolidPopup" text="Go"/></Node>)");
    auto& button = *node.Get<SelectableButton>();
    // The references to the body and the arrow may be kept through the test because no step
    // changes to another style, which would replace the body.
    auto& body = *node.GetInChildren<PresetButton>();
    Selectable& sub = *Ref(button.SubButton());
    // The press reaches the body but not the arrow, whereas disabling, further down, reaches both.
    button.OnPress(true);
    EXPECT_EQ(body.GetState(), Selectable::State::Pressed);
    EXPECT_EQ(sub.GetState(), Selectable::State::Normal);
    button.OnPress(false);
    button.SetDisabled(true);
    EXPECT_EQ(body.GetState(), Selectable::State::Disabled);
    EXPECT_EQ(sub.GetState(), Selectable::State::Disabled);

    // The same style again keeps the body; another makes a new one, with its own click.
    button.SetStyle(PresetButton::Style::SolidPopup);
    EXPECT_EQ(node.GetInChildren<PresetButton>(), &body);
    button.SetEffect(PresetButton::Effect::Emphasis);
    // Setting the effect that is already on must not stack a second overlay, so one is expected
    // after two calls.
    button.SetEffect(PresetButton::Effect::Emphasis);
    RunFrames(1);
    EXPECT_EQ(node.GetAllInChildren<Emphasis>().size(), 1u);
    button.ClearEffect();
    // The overlay is checked for after a frame, not straight after ClearEffect.
    RunFrames(1);
    EXPECT_TRUE(node.GetAllInChildren<Emphasis>().empty());
}

TEST(DefaultMultipleActionButton, OneActionKeepsItsOwnStyleAndAnIndexPastTheActionsKeepsTheCaption) {
    Node& node = *MakeInterface(R"(<Node extends="ui/button"><DefaultMultipleActionButton style="Solid"/></Node>)");
    auto& button = *node.Get<DefaultMultipleActionButton>();
    button.AddAction("Feed");
    // With a single action there is nothing to open a menu for, so the style from the markup stays
    // and there is no arrow.
    button.EndLoadAction(0);
    EXPECT_EQ(button.GetStyle(), PresetButton::Style::Solid);
    EXPECT_EQ(button.SubButton(), nullptr);
    EXPECT_EQ(button.GetText(), "Feed");
    // Added without BeginLoadAction, these join "Feed", which makes three actions with indices 0
    // to 2. Index 1 is therefore "Pet".
    for (const char* action : {"Pet", "Ride"}) button.AddAction(action);
    button.EndLoadAction(1);
    EXPECT_EQ(button.GetStyle(), PresetButton::Style::SolidPopup);
    EXPECT_EQ(button.GetText(), "Pet");
    // Index 3 is one past the last action. The caption stays "Pet" instead of being emptied.
    button.EndLoadAction(3);
    EXPECT_EQ(button.GetText(), "Pet");
    // Drops the actions loaded so far. Were they kept, "Wash" would be the fourth and the button
    // would stay a popup; as the only one it brings the Solid style back.
    button.BeginLoadAction();
    button.AddAction("Wash");
    button.EndLoadAction(0);
    EXPECT_EQ(button.GetStyle(), PresetButton::Style::Solid);
}

TEST(BinaryToggleSlider, FlipsOnATapAndSnapsAfterADrag) {
    auto& toggle = *MakeInterface(R"(<Node extends="ui/controls/toggle"/>)")->Get<BinaryToggleSlider>();
    std::vector<bool> values;
    toggle.ValueChanged.Add(&toggle, [&](bool on) { values.push_back(on); });
    Click(*toggle.GetNode());
    // The knob takes time to slide over, so the ratio is read once it has come to rest at 1.
    RunFor(1);
    EXPECT_EQ(toggle.Ratio(), 1);

    // The drag leaves the button held. Pulling 32 to the left lowers the ratio from 1 to about
    // 0.31, which is below the middle, so letting go snaps it to 0.
    Drag(ScreenCenterOf(*toggle.GetNode()) + Vector2(20, 0), {-32, 0});
    EXPECT_NEAR(toggle.Ratio(), 0.31, 0.03);
    Release();
    RunFor(1);
    toggle.SetDisabled(true);
    Click(*toggle.GetNode());
    EXPECT_EQ(toggle.Ratio(), 0);
    // The tap gives true and the drag false. The click on the disabled toggle adds nothing, and
    // the ratio stays at 0.
    EXPECT_EQ(values, (std::vector{true, false}));
}

TEST(BinaryToggleSlider, ADragThatTheLostFocusLetsGoOfSnapsBack) {
    auto& toggle = *MakeInterface(R"(<Node extends="ui/controls/toggle"/>)")->Get<BinaryToggleSlider>();
    // Set before the listener is added, so that the list holds nothing but what the drag and the
    // lost focus cause.
    toggle.Set(1);
    std::vector<bool> values;
    toggle.ValueChanged.Add(&toggle, [&](bool on) { values.push_back(on); });
    Drag(ScreenCenterOf(*toggle.GetNode()) + Vector2(20, 0), {-40, 0});
    // Past the middle, where an ordinary release would switch the toggle off. Losing the focus
    // cancels the drag instead: the ratio returns to 1 and no change is reported.
    EXPECT_LT(toggle.Ratio(), 0.5f);
    LoseFocusAndComeBack();
    RunFor(1);
    EXPECT_EQ(toggle.Ratio(), 1);
    EXPECT_EQ(values, std::vector<bool>{});
}

TEST(IntSelector, RepeatsFasterWhileHeldAndStopsAtItsLimit) {
    auto& selector = *MakeInterface(R"(<Node extends="ui/controls/stepper"/>)")->Get<IntSelector>();
    // The value, then the lowest and the highest allowed. Starting at the highest, the selector
    // has its "Up" button disabled.
    selector.Set(100, 80, 100);
    EXPECT_TRUE(Named<Selectable>("Up").IsDisabled());
    MoveMouse(ScreenCenterOf(Named("Down")));
    SetKey(KeyCode::Mouse0, true);
    // The first step comes with the press itself, before any time has run.
    EXPECT_EQ(selector.Value(), 99);
    RunFor(0.42);
    EXPECT_EQ(selector.Value(), 97);
    // Two repeats came in the first 0.42 seconds. At that pace two seconds would bring about ten
    // more, but 17 are needed from 97 to 80, so the repeats must speed up, and then stop at the
    // limit.
    RunFor(2);
    EXPECT_EQ(Named<UILabel>("Value").GetText(), "80");
    // Lets go of the mouse button, which is still held from the start of the test.
    Release();
}

TEST(RingMenuSelector, PassesThePointerToTheEntryOfItsSector) {
    Node& node =
        *MakeInterface(R"(<Node collider="true"><RingMenuSelector radius="100" collider-thickness="40"/></Node>)");
    std::vector<Ref<InteractionMenuWidget_PC>> entries;
    std::vector<int> clicked;
    for (int index = 0; index < RingMenuSelector::MenuCount; ++index) {
        auto& entry = *entries.emplace_back(Node::Create("Entry", &node)->Add<InteractionMenuWidget_PC>());
        entry.Index = index;
        // Entry 3 keeps its place in the ring but is marked empty, so a click in its sector must
        // not be heard.
        entry.Empty = index == 3;
        // The index is copied into the callback, since the loop variable is gone by the time a
        // click calls it. The list is taken by reference.
        entry.Clicked.Add(&entry, [&, index] { clicked.push_back(index); });
    }
    node.Get<RingMenuSelector>()->SetActiveMenus(entries);
    // Five clicks give three entries: one lands in the sector of the empty entry, and (20, 20) is
    // about 28 from the centre, well inside a ring of radius 100 and thickness 40.
    for (const Vector2& offset : {Vector2(10, 100), {100, 0}, {-10, -100}, {-100, 0}, {20, 20}}) {
        MoveMouse(ScreenCenterOf(node) + offset);
        RunFrames();
        ClickAt(ScreenCenterOf(node) + offset);
    }
    EXPECT_EQ(clicked, (std::vector{0, 1, 4}));
}

/// The sound manager with its banks loaded and a listener, whose posted events go to `heard`.
void StartSounds(std::vector<std::string>& heard) {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    // The banks load over several frames. The limit of 200 rounds ends the wait if they never
    // arrive, and the checks on posted events then fail instead of the test hanging.
    for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
         ++frame)
        RunFrames();
    Node* listener = Node::Create("Listener");
    listener->Add<SoundListener>();
    SoundManager::SetListenerObject(listener);
    // The callback keeps a reference to the caller's list, so that list has to live as long as
    // events may still be posted to this listener.
    Audio::Posted().Add(listener, [&heard](std::string_view event) { heard.emplace_back(event); });
}

// A double tap clicks once: the sound that has just started is not started again within a tenth of a second, while
// another one, or the same one a moment later, is.
TEST(InterfaceSound, TheSameSoundIsNotStartedTwiceWithinATenthOfASecond) {
    std::vector<std::string> heard;
    StartSounds(heard);

    // Longer than the tenth of a second for which a sound holds itself back, so nothing started
    // earlier can suppress the first click.
    RunFor(0.2);
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    RunFor(0.05);
    // Only 0.05 seconds after the first click, so this one is dropped as well. ButtonMedium has
    // another event and goes through at once.
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    UISound::PlayClick(UISound::ClickType::ButtonMedium);
    // A sound's bank may still be loading: it sounds once it has.
    RunFor(1);
    EXPECT_THAT(heard, testing::ElementsAre("ui_click", "ui_click_tab"));
    UISound::PlayClick(UISound::ClickType::ButtonMedium);
    RunFor(0.5);
    EXPECT_EQ(std::ranges::count(heard, "ui_click_tab"), 2) << "a moment later it sounds again";
}

// Every kind of click and every kind of screen has a sound of its own in the shipped table, and each names an event
// that the interface's bank holds; the kinds without a sound play nothing.
TEST(InterfaceSound, EveryKindOfClickAndScreenSoundsAnEventOfTheBank) {
    std::vector<std::string> heard;
    StartSounds(heard);
    // Counts the events that one call posts. The list is emptied first so that each count stands
    // alone, and the 0.2 seconds both let the event come out and outlast the guard against
    // repeats.
    const auto sounds = [&heard](auto play) {
        heard.clear();
        play();
        RunFor(0.2);
        return heard.size();
    };
    // The loops take their kinds from the enums, so a kind added later without a sound fails here.
    for (const auto type : EnumValues<UISound::ClickType>()) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(sounds([type] { UISound::PlayClick(type); }), type == UISound::ClickType::NoSound ? 0u : 1u);
    }
    for (const auto type : EnumValues<UISound::GroupType>()) {
        SCOPED_TRACE(EnumName(type));
        const std::size_t expected = type == UISound::GroupType::NoSound ? 0 : 1;
        EXPECT_EQ(sounds([type] { UISound::PlayOpenGroup(type); }), expected) << "opening";
        EXPECT_EQ(sounds([type] { UISound::PlayCloseGroup(type); }), expected) << "closing";
    }
}

// The interface's volume is the device's preference "Sound", read once; a change is stored, the bank's gain follows,
// and at next to nothing no sound is started at all.
TEST(InterfaceSound, PlaysAtTheStoredVolumeAndStartsNothingWhenSilent) {
    std::vector<std::string> heard;
    StartSounds(heard);
    EXPECT_FLOAT_EQ(UISound::Volume(), 1) << "without a preference";
    // The reading just above has already fixed the volume at 1. It has to be forgotten, or the
    // stored 0.4 would go unnoticed just as the 0.9 does below.
    UISound::ForgetVolume();
    Preferences::SetFloat("Sound", 0.4f);
    EXPECT_FLOAT_EQ(UISound::Volume(), 0.4f);
    Preferences::SetFloat("Sound", 0.9f);
    EXPECT_FLOAT_EQ(UISound::Volume(), 0.4f) << "kept from the first reading";
    // The parameter runs in percent, so 0.4 becomes 40. A parameter that was never set reads as -1
    // and fails the check.
    EXPECT_FLOAT_EQ(Audio::Parameter("interface").value_or(-1), 40);

    // Not zero, yet low enough to count as silent: the value is stored as given, but the click
    // posts no event.
    UISound::SetVolume(0.01f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sound"), 0.01f);
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    RunFor(0.5);
    EXPECT_THAT(heard, testing::IsEmpty());
    UISound::SetVolume(0.6f);
    EXPECT_FLOAT_EQ(Audio::Parameter("interface").value_or(-1), 60);
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    RunFor(0.5);
    EXPECT_THAT(heard, testing::ElementsAre("ui_click"));
}

} // namespace

} // namespace Tarvish::Testing
