/*
 * Drives a UIInput through injected keys, text, clipboard and pointer, then compares its value,
 * caret and selection with what its label shows. MakeField builds the interface and clicks into
 * the field, so most tests start focused; the one about an offered text has to make that first
 * click itself. Value and label are checked apart, because the label may show a scrolled part, a
 * composition, asterisks or a placeholder.
 */
#include "core/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

using enum KeyCode;

// Ten Latin characters wide, and focused.
UIInput& MakeField(std::string_view fields = {}, std::string_view label = {}) {
    Node* node =
        MakeInterface(R"(<Node size="100 80"><UIInput label="Text" )" + std::string(fields) +
                      R"(/><Node name="Text" anchor="fill"><UILabel style="input" font="mono" raw-text="[b]Name" )" +
                      std::string(label) + "/></Node></Node>");
    Click(*node);
    RunFor(0.4);
    return *node->Get<UIInput>();
}

TEST(InputField, EditsWithTheUsualKeys) {
    UIInput& field = MakeField();
    Type("섬 one two");
    // The bar marks the caret, and selected text is on neither side of it. So Shift+Right turns
    // "|섬 tw" into "| tw" while 섬 is merely selected, the cut after it leaves the same picture,
    // and the later Ctrl+V proves that 섬 reached the clipboard.
    const std::tuple<KeyCode, KeyCode, const char*> steps[]{
        {Backspace, None, "섬 one tw|"},
        {LeftArrow, LeftControl, "섬 one |tw"},
        {Backspace, LeftControl, "섬 |tw"},
        {Home, None, "|섬 tw"},
        {RightArrow, LeftShift, "| tw"},
        {X, LeftControl, "| tw"},
        {Delete, None, "|tw"},
        {End, None, "tw|"},
        {V, LeftControl, "tw섬|"},
        {A, LeftControl, "|"},
        {LeftArrow, None, "|tw섬"},
    };
    for (const auto& [key, modifier, around] : steps) {
        Strike(key, modifier);
        EXPECT_EQ(field.GetLeftText() + "|" + field.GetRightText(), around);
    }
}

TEST(InputField, ComposesHangulInPlace) {
    UIInput& field = MakeField();
    Type("ab");
    Strike(LeftArrow);
    // A composition is text the input method is still working on: the label shows it at the caret,
    // but the value stays "ab".
    Input::Inject::Composition("하");
    RunFrames();
    EXPECT_EQ(field.Label->GetText(), "a하b");
    Strike(Backspace);
    EXPECT_EQ(field.GetValue(), "ab") << "the key is the input method's";
    Input::Inject::Text("한");
    Input::Inject::Composition("그");
    RunFrames(2);
    EXPECT_EQ(field.Label->GetText(), "a한그b");
    // After a click beside the field, the syllable still being composed is part of the value.
    ClickAt({5, 5});
    EXPECT_EQ(field.GetValue(), "a한그b");
}

TEST(InputField, ShowsMarkupOnlyInItsPlaceholder) {
    UIInput& field = MakeField();
    Type("[b]x");
    Strike(Escape);
    EXPECT_FALSE(field.IsSelected());
    EXPECT_EQ(field.Label->Tokens().ToRawText(), "[b]x");
    // Emptied and out of focus, the field shows the label's own raw text again, now read as
    // markup: "[b]Name" comes out as "Name".
    field.SetValue("");
    EXPECT_EQ(field.Label->Tokens().ToRawText(), "Name");
}

TEST(InputField, TheGameMayTakeEscapeToClearItInstead) {
    UIInput& field = MakeField();
    Type("draft");
    EventCamera::KeyPressed.Add(&field, [&] {
        field.SetValue("");
        // Without this flag Escape takes the focus away, as in the test before.
        field.ShouldWaitFlushedInputString = true;
    });
    Strike(Escape);
    EXPECT_TRUE(field.IsSelected());
}

TEST(InputField, ScrollsToItsCaretAndFollowsThePointer) {
    UIInput& field = MakeField();
    Type("0123456789 bcde");
    EXPECT_EQ(field.Label->GetText(), "56789 bcde");
    // Cells are 10 wide and the field begins at x 590, so the drag from 599 to 629 runs from 0.9
    // to 3.9 cells. These round to carets 1 and 4, which enclose "678" in "56789 bcde".
    Drag({640 - 41, 360}, {30, 0});
    Release();
    EXPECT_EQ(field.GetSelection(), "678");
    ClickAt({640 + 25, 360});
    EXPECT_EQ(field.GetSelection(), "bcde") << "a double click takes the word";
    Strike(Home);
    EXPECT_TRUE(field.Label->GetText().starts_with("0123"));
}

// A field that offers a text, such as the last address typed, has it replaced by what the player types after clicking
// into it; a second click places the caret.
TEST(InputField, ReplacesAnOfferedTextThroughTheFirstClick) {
    Node* node = MakeInterface(R"(<Node size="100 80"><UIInput label="Text"/><Node name="Text" anchor="fill">)"
                               R"(<UILabel style="input" font="mono"/></Node></Node>)");
    UIInput& field = *node->Get<UIInput>();
    field.SetValue("10.77.0.9");
    // As the popup focuses it when it opens.
    field.SetSelected(true);
    RunFrames();
    Click(*node);
    Type("10.77.0.2");
    EXPECT_EQ(field.GetValue(), "10.77.0.2");
    RunFor(1); // not a double click
    Click(*node);
    Type("7");
    EXPECT_NE(field.GetValue(), "10.77.0.2") << "the second click keeps the text";
    EXPECT_EQ(field.GetValue().size(), 10u);
}

TEST(InputField, ReturnBreaksALineOrSubmits) {
    UIInput& field = MakeField(R"(saved-as="draft")", R"(max-lines="0")");
    int submits = 0;
    field.OnSubmit.Add(&field, [&] { submits += UIInput::Current() == &field; });
    Type("abc");
    Strike(Return);
    Type("d");
    // The caret stands behind "d", in column 1 of the second line, and keeps that column on its
    // way up.
    Strike(UpArrow);
    EXPECT_EQ(field.GetCursorPosition(), 1);
    Strike(Return, LeftControl);
    EXPECT_EQ(submits, 1);
    // Another field with the same saved-as starts with the stored text, line break included.
    EXPECT_EQ(MakeField(R"(saved-as="draft")").GetValue(), "abc\nd");
    PreferenceStore::Remove("draft");
}

TEST(InputField, KeepsAPasswordToItselfAndAPasteWithinItsLimit) {
    UIInput& field = MakeField(R"(input-type="password" character-limit="5")");
    Input::SetClipboard("ab\ncdefg");
    Strike(V, LeftControl);
    // The line break becomes a space and counts towards the limit of 5, which cuts off the rest.
    EXPECT_EQ(field.GetValue(), "ab cd");
    EXPECT_EQ(field.Label->GetText(), "*****");
    Strike(A, LeftControl);
    Strike(C, LeftControl);
    EXPECT_EQ(Input::Clipboard(), "ab\ncdefg");
}

TEST(InputField, Validates) {
    using enum TextValidation;
    // Characters that do not fit are dropped and the others kept: Integer takes a minus only in
    // front, Float only the first dot, Username lowers capitals, and Name capitalises words,
    // narrows a run of spaces to one and keeps one apostrophe.
    const std::tuple<TextValidation, const char*, const char*> cases[]{
        {Integer, "--1-2.x", "-12"}, {Float, "-1.2.3", "-1.23"},       {Alphanumeric, "a-B_3섬", "aB3"},
        {Username, "Ab_C9", "abc9"}, {Filename, "a:b/c 섬", "abc 섬"}, {Name, " jOHN  o'Neil's", "John O'Neils"},
    };
    UIInput& field = MakeField();
    for (const auto& [validation, typed, kept] : cases) {
        field.ValidationType = validation;
        field.SetValue(typed);
        EXPECT_EQ(field.GetValue(), kept);
    }
}

} // namespace
} // namespace Tarvish::Testing
