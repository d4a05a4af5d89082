// The title's own message box: what it shows, where its OK button stands, and what its buttons and Back do.
#include "ui/screens/title/dialog/TitleMessageBox.h"
#include "core/text/ManualTranslator.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/input/InputSystem.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

namespace Texts = L10N::ManualTranslator;

class TitleMessageBoxTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        _node = Templates::Instantiate("ui/title/message_box");
        _node->SetActive(false);
        Frame::Step(0.05);
    }

    TitleMessageBox& Box() { return *_node->Get<TitleMessageBox>(); }
    Node& Part(std::string_view path) { return *_node->Find(path); }
    const std::string& Caption(std::string_view button) { return Part(button).Get<SelectableButton>()->GetText(); }
    /// The OK button's lower and upper edges above the box's bottom.
    std::pair<int, int> OkRows() {
        const auto* ok = Part("Box/Ok").Get<UIWidget>();
        return {ok->BottomAnchor.Absolute, ok->TopAnchor.Absolute};
    }
    static void Back() {
        InputSystem::Instance()->Dispatch({.Command = InputCommand::Back});
        Frame::Step(0.05);
    }

    Node* _node = nullptr;
};

TEST_F(TitleMessageBoxTest, WithoutACancelActionBackClosesTheBoxAndTheOkButtonTakesTheLowerRow) {
    Box().Show({.Title = "Error", .Text = std::string(3000, 'a')});
    Frame::Step(0.05);
    EXPECT_TRUE(Box().IsOpen());
    EXPECT_EQ(Part("Box/Text").Get<UILabel>()->GetText(), std::string(2500, 'a'));
    EXPECT_FALSE(Part("Box/Cancel").IsActiveSelf());
    EXPECT_EQ(OkRows(), std::pair(54, 120));
    EXPECT_EQ(Caption("Box/Ok"), Texts::Confirm());
    Back();
    EXPECT_FALSE(Box().IsOpen());
}

TEST_F(TitleMessageBoxTest, ACancelActionRunsOnBackAndLeavesTheBoxOpenForItsCallerToClose) {
    int cancelled = 0;
    Box().Show({.Text = "Quit?", .OnCancel = {this, [&] { ++cancelled; }}});
    Frame::Step(0.05);
    EXPECT_TRUE(Part("Box/Cancel").IsActiveSelf());
    EXPECT_EQ(OkRows(), std::pair(140, 206));
    EXPECT_EQ(Caption("Box/Cancel"), Texts::Cancel());
    Back();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(Box().IsOpen());
    Box().Close();
    Frame::Step(0.05);
    Back();
    EXPECT_EQ(cancelled, 1) << "a closed box hears no Back";

    Box().Show({.Text = "Update", .OnOk = {this, [] {}}, .OkCaption = "Store"});
    EXPECT_EQ(Caption("Box/Ok"), "Store");
}

// The box hides the other screens while it is open; a game box that shows and closes meanwhile leaves that hold, and
// the title going away with the box still open lifts it.
TEST_F(TitleMessageBoxTest, ItsHoldOnTheOtherScreensLastsWhileItIsOpenAndNoLonger) {
    auto& other =
        *Testing::MakeInterface(R"(<Node size="10"><VisibleController flag="Base"/></Node>)")->Get<VisibleController>();
    Box().Show({.Text = "Connecting failed"});
    Frame::Step(0.05);
    EXPECT_FALSE(other.IsVisible());
    // What the game's own box does as it shows and closes.
    VisibleController::Hide(VisibleType::Base, true, "MessageBox");
    VisibleController::Hide(VisibleType::Base, false, "MessageBox");
    EXPECT_FALSE(other.IsVisible()) << "still behind the title's box";

    _node->Destroy();
    Frame::Step(0.05);
    EXPECT_TRUE(other.IsVisible()) << "the box went with the title";
}

} // namespace
} // namespace Tarvish
