// The player's emotions: the selector behind the communication button, and the favourites screen, whose stars of
// motions and emoticons last.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/WorldLineRenderer.h"
#include "core/text/L10N.h"
#include "engine/base/Owner.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/input/InputSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/EmotionContentWidget.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/screens/emotions/MotionPreviewPopup.h"
#include "ui/screens/emotions/PlayerPreviewWidget.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/BottomMenuWidget.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/screens/menu/MenuListGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {
namespace {

// Goes through SocialSystem on each call, so a caller after the return to the title gets the
// emotions in use then.
Logic::Social::Emotional& Emotions() {
    return SocialSystem::Instance()->Emotional();
}

// Only the PC button is looked for. If it is missing the other path is returned unchecked, so a
// button absent from both shows up only where the path is used.
std::string CommunicationButton(Player& player) {
    return player.Find("BottomLeftMenuGroup_PC/Emotion") ? "BottomLeftMenuGroup_PC/Emotion"
                                                         : "BottomLeftMenuGroup/Emotion";
}

/// The picture on the communication button.
std::string ButtonIcon(Player& player) {
    return player.Find(CommunicationButton(player) + "/Icon")->Get<UISprite>()->GetSpriteName();
}

// Call it with the selector closed and the pen down: the same button closes an open selector and
// ends the drawing mode. It returns once the selector's state is Show, so its nodes can be clicked
// straight away.
void OpenSelector(Player& player) {
    player.Click(CommunicationButton(player));
    player.WaitUntil("the selector", [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    });
}

/// The star of that motion's cell on the favourites screen.
Node* StarOf(const std::string& key) {
    auto* group = UIManager::FindScript<EmotionFavoritesGroup>();
    // Null stands both for a missing screen and for a cell not there yet, which lets callers wait
    // on the result before they click.
    if (!group) return nullptr;
    // The preview's Shortcut is a FavoritesMotionWidget too and may hold the same key, so it is
    // passed over; otherwise its star could be returned in place of the one in the list. Inactive
    // cells are skipped, as they cannot be clicked.
    for (auto* cell : group->GetNode()->GetAllInChildren<FavoritesMotionWidget>())
        if (cell->Data() && cell->Data()->Key == key && cell->GetNode()->IsActive() &&
            cell != group->GetNode()->Find("Content/Motions/Preview/Shortcut")->Get<FavoritesMotionWidget>())
            return cell->GetNode()->Find("Star");
    return nullptr;
}

/// The cell of that emoticon on the favourites screen's emoticon page.
Node* EmoticonCellOf(const std::string& key) {
    auto* group = UIManager::FindScript<EmotionFavoritesGroup>();
    if (!group) return nullptr;
    for (auto* cell : group->GetNode()->Find("Content/Emoticons")->GetAllInChildren<FavoritesEmoticonWidget>())
        if (cell->Key() == key && cell->GetNode()->IsActive()) return cell->GetNode();
    return nullptr;
}

/// Whether a section of the motions' page shows its button to the shop.
bool OffersShop() {
    auto* group = UIManager::FindScript<EmotionFavoritesGroup>();
    // False also when the screen is not found, so wait for the screen before taking a false as
    // proof that no shop is offered.
    if (!group) return false;
    for (auto* section : group->GetNode()->Find("Content/Motions")->GetAllInChildren<EmotionContentWidget>()) {
        const Node* shop = section->GetNode()->Find("Shop");
        // The section must be active as well as its button, since a button may be active itself
        // inside a hidden section.
        if (section->GetNode()->IsActive() && shop && shop->IsActive()) return true;
    }
    return false;
}

} // namespace

JOURNEY(emotion_favourites) {
    Road::ReachIsland(player);
    player.Step("opening the favourites");
    OpenSelector(player);
    player.Look("selector");
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Modify")));
    player.WaitFor("EmotionFavoritesGroup/Content/Motions");
    // The shop is the online service's: the local island offers no way to it, whose request it would leave unanswered.
    player.Wait(0.3);
    player.Expect(!OffersShop(), "no button to the shop on a local island");

    player.Step("starring a motion");
    // The keys are copied out of these lists as strings, since they are needed again after the
    // return to the title, where the emotions are fetched anew.
    const auto& motions = Emotions().Motions();
    player.Expect(!motions.empty(), "motions to choose from");
    // Every motion starts as a favourite: take the last one off and put it back at the end.
    const std::string key = motions.back()->Key;
    player.WaitUntil("the motion's star", [&] { return StarOf(key) != nullptr; });
    player.ClickAt(Player::CenterOf(*StarOf(key)));
    player.WaitUntil("the motion to leave the favourites", [&] { return !Emotions().GetMotion(key)->Favorite(); });
    auto& group = *UIManager::FindScript<EmotionFavoritesGroup>();
    // No further click is made: the one on the star is expected to put the motion on the figure as
    // well. The model is waited for so that the picture taken next is not empty.
    player.WaitUntil("the motion on the own figure",
                     [&] { return group.PreviewedMotion() && group.Preview().HasModel(); });
    player.Look("previewed");

    player.Step("the figure following a window of another size");
    {
        Node& preview = *group.Preview().GetNode();
        // The picture is drawn in the figure's shape: a square one stretched to it made a figure tall and thin.
        const auto fits = [&] {
            const UIWidget& box = *preview.Get<UIWidget>();
            const UIWidget& figure = *preview.Find("Figure")->Get<UIWidget>();
            // The figure takes the full height and at most 1.4 times that in width. In a box of
            // 500 by 300 it is 420 wide; in one of 350 by 300 the box is the limit and it is 350
            // wide.
            return figure.Height() == box.Height() &&
                   figure.Width() == std::min(box.Width(), static_cast<int>(static_cast<float>(box.Height()) * 1.4f)) &&
                   Road::ShowsPictureOfItsShape(figure.GetNode());
        };
        player.Expect(fits(), "the figure fitted to its place, and drawn in its shape");
        const UIWidget& box = *preview.Get<UIWidget>();
        // A copy of the size, while box goes on reading the live widget; comparing the two tells
        // whether the layout has moved on.
        const std::pair before{box.Width(), box.Height()};
        // A window of another shape, in which the interface lays its panels out anew.
        const int width = Screen::Width(), height = Screen::Height();
        // Only the height changes, so the shape does too: 1920 by 1080 becomes 1920 by 810.
        Screen::SetResolution(width, height * 3 / 4, false);
        // The size must differ from the first as well as fit: straight after the call the old
        // layout may still stand, and it would pass the fit alone.
        player.WaitUntil("the figure fitted to its new place",
                         [&] { return std::pair{box.Width(), box.Height()} != before && fits(); });
        player.Look("previewed_reshaped");
        // Put back before the next step, so that the rest of the journey runs in the window it
        // began with.
        Screen::SetResolution(width, height, false);
        player.WaitUntil("the figure fitted to its place again",
                         [&] { return std::pair{box.Width(), box.Height()} == before && fits(); });
    }

    player.Step("starring an emoticon");
    player.Click(Concat("EmotionFavoritesGroup/Tabs/'", L10N::T::_("이모티콘"), "'"));
    player.WaitFor("EmotionFavoritesGroup/Content/Emoticons");
    const auto& emoticons = Emotions().Emoticons();
    player.Expect(!emoticons.empty(), "emoticons to choose from");
    const std::string emoticon = emoticons.back()->Key;
    player.WaitUntil("the emoticon's cell", [&] { return EmoticonCellOf(emoticon) != nullptr; });
    // An emoticon is taken off by a click on the cell itself, where a motion has a star of its own
    // to click.
    player.ClickAt(Player::CenterOf(*EmoticonCellOf(emoticon)));
    player.WaitUntil("the emoticon to leave the favourites",
                     [&] { return !Emotions().GetEmoticon(emoticon)->Favorite(); });
    player.Wait(0.3);
    player.Look("emoticon_unstarred");
    player.Step("closing");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the favourites to close", [&] { return !group.IsOpened(); });

    player.Step("previewing a motion by its link");
    // Drawn every frame, as on a player's machine: drawn only now and then, the popup's fresh picture of the figure
    // showed empty in the frame looked at.
    player.DrawsEveryFrame = true;
    // The key is that of the motion just taken off the favourites, so the link has to work for a
    // motion that is no favourite.
    UIUtility::OpenUri("", "ui://Emotion/MotionPreview/" + key);
    const auto* preview = UIManager::Popup()->FindTooltip<MotionPreviewPopup>();
    // The popup can be shown before its figure has a model, so both are waited for.
    player.WaitUntil("the motion in its own popup", [&] {
        return preview->State() == TooltipBase::VisibleState::Show && preview->Preview().HasModel();
    });
    player.Wait(0.5);
    player.Expect(player.Read("MotionPreviewPopup/Heading") == Emotions().GetMotion(key)->Name,
                  Concat("the motion's name over it, not ", player.Read("MotionPreviewPopup/Heading")));
    player.Look("motion_preview");
    player.Click("MotionPreviewPopup/Close");
    player.WaitUntil("the popup to close", [&] { return !preview->IsVisible(); });
    // Drawing every frame was needed only for the popup's picture; the flag would otherwise hold
    // for the rest of the journey.
    player.DrawsEveryFrame = false;

    player.Step("coming back");
    // Leaving for the title and coming back shows that the two changes were kept, and not just
    // held by the screen that made them.
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.WaitUntil("the motion still off the favourites", [&] {
        // A motion not found counts as not ready yet, so the wait goes on instead of reading
        // through null. The emoticon below is treated the same way.
        const auto* motion = SocialSystem::Instance()->Emotional().GetMotion(key);
        return motion && !motion->Favorite();
    });
    player.WaitUntil("the emoticon still off the favourites", [&] {
        const auto* kept = SocialSystem::Instance()->Emotional().GetEmoticon(emoticon);
        return kept && !kept->Favorite();
    });
    OpenSelector(player);
    player.Look("selector_after_restart");

    player.Step("an emoticon used, then the selector put away by Back, and only it");
    // Using one leaves the selector open for the next; Back still puts it away at once.
    auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
    Node* cell = nullptr;
    for (const auto& shown : Emotions().Emoticons()) {
        // An emoticon that is no favourite is never looked up, and a favourite without a node in
        // the selector is passed over. The emoticon taken off earlier is therefore not picked, and
        // the loop ends at the first cell found.
        if (EmoticonWidget* found = shown->Favorite() ? selector->FindNode(shown->Key) : nullptr)
            cell = found->GetNode();
        if (cell) break;
    }
    player.Expect(cell, "a favourite emoticon in the selector");
    player.ClickAt(Player::CenterOf(*cell));
    player.Wait(0.5);
    player.Expect(selector->IsVisible(), "the selector still open after the emoticon");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the selector to go", [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && !selector->IsVisible();
    });
    // Time for a question to come up, since one asked a few frames after the key would be missed
    // by a check made at once.
    player.Wait(0.3);
    player.Expect(!UIManager::GetMessageBox()->IsShow(), "no question to quit for a Back that put a popup away");
}

/// The pen of the selector: the button shows the pen with its comment for ten seconds, in which a finger draws on the
/// ground, then the emoticon comes back.
JOURNEY(drawing_chat) {
    Road::ReachIsland(player);
    // Kept as the picture to compare with each time the pen is put down, whichever way that
    // happens.
    const std::string emoticon = ButtonIcon(player);
    player.Step("taking up the pen");
    OpenSelector(player);
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Pen")));
    player.WaitUntil("the drawing mode", [] { return InputSystem::Instance()->DrawMode(); });
    const double began = Time::Now();
    player.Expect(ButtonIcon(player) == "button_hud_pen", Concat("the pen on the button, not ", ButtonIcon(player)));
    player.WaitFor("WidgetTooltipControl");
    player.Expect(player.Read("WidgetTooltipControl").find(L10N::T::_("그림채팅 모드")) != std::string::npos,
                  Concat("the drawing comment, not ", player.Read("WidgetTooltipControl")));
    player.Look("pen");

    player.Step("drawing a stroke on the ground, which draws on the ground instead of walking");
    // Taken before the drag and used twice: to place the stroke on the screen, and to measure
    // whether the player moved.
    const Vector3 standing = PlayerBehavior::LocalPlayer()->CurrentPosition();
    const Vector2 feet(MainCamera::WorldToScreenPos(standing));
    // The stroke passes through the player's feet, 320 across and 150 up or down the screen, long
    // enough that a drag taken for walking would show in the distance below.
    player.Drag(feet + Vector2(-160, 90), feet + Vector2(160, -60));
    player.WaitUntil("a stroke on the ground",
                     [] { return PlayerBehavior::LocalPlayer()->GetWorldLineRenderer().IsDrawing(); });
    player.Wait(0.3);
    player.Look("stroke");
    const float walked = glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), standing);
    player.Expect(walked < 1, Concat("the player to stand while drawing, not to walk ", walked));

    if (player.IsMobile()) {
        player.Step("walking by the stick, which waits in its corner while the pen is up");
        const JoystickGroup& stick = *UIManager::VirtualStick();
        const Node& base = *stick.GetNode()->FindDescendant("Stick");
        const Node& corner = *stick.GetNode()->FindDescendant("FixedArea");
        // The stick must be shown in its corner before a finger touches it, so these three checks
        // come ahead of the drag.
        player.Expect(corner.IsActive(), "the stick's corner shown");
        player.Expect(glm::distance(Vector2(base.Position()), Vector2(corner.Position())) < 1, "the stick in it");
        player.Expect(base.Get<UIWidget>()->GetAlpha() > 0.99f, "fully seen");
        const Rect area = stick.GetFixedModeContainerRect();
        const Vector3 from = PlayerBehavior::LocalPlayer()->CurrentPosition();
        // Down right of its centre, a little stir, and held: the centre, not where the finger went down, steers.
        const Vector2 down = area.Center() + Vector2(area.Width * 0.3f, 0);
        // The finger stirs by only 2, which measured from where it went down would point along y.
        // From the centre of an area 200 wide it stands at (60, 2), almost straight to the side,
        // and that is the direction checked below.
        player.Drag(down, down + Vector2(0, 2), 1);
        const Vector3 walked = PlayerBehavior::LocalPlayer()->CurrentPosition() - from;
        player.Expect(glm::length(Vector2(walked.x, walked.z)) > 30, Concat("a walk, not ", glm::length(walked)));
        // Right on the screen is the diagonal (1, -1) in x and z. A product above 0.9 allows about
        // 25 degrees to either side. The length is checked first because a walk of zero has no
        // direction to normalize.
        player.Expect(glm::dot(glm::normalize(Vector2(walked.x, walked.z)), glm::normalize(Vector2(1, -1))) > 0.9f,
                      "to the right on the screen");
        player.Wait(0.3);
        player.Expect(base.Get<UIWidget>()->GetAlpha() > 0.99f, "the stick still seen in its corner once let go");
        player.Look("stick_in_corner");
    }

    player.Step("putting the pen down by itself");
    // The limit of 30 is well beyond the drawing time, so a pen that stays up too long but less
    // than that still passes; only the lower bound is checked next.
    player.WaitUntil("the drawing mode to end", [] { return !InputSystem::Instance()->DrawMode(); }, 30);
    const double lasted = Time::Now() - began;
    // The clock was started only after the mode had been seen, so the measured time can fall a
    // little short. With ten seconds of drawing, anything above 8.5 passes.
    player.Expect(lasted > BottomMenuWidgetBase::DrawTime - 1.5, Concat("ten seconds of drawing, not ", lasted));
    player.Expect(ButtonIcon(player) == emoticon, Concat("the first emoticon back, not ", ButtonIcon(player)));

    player.Step("putting the pen down by the button");
    OpenSelector(player);
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Pen")));
    player.WaitUntil("the drawing mode", [] { return InputSystem::Instance()->DrawMode(); });
    player.Wait(0.5);
    player.Click(CommunicationButton(player));
    player.WaitUntil("the drawing mode to end", [] { return !InputSystem::Instance()->DrawMode(); });
    // Gives a selector wrongly opened by the same click time to appear before it is looked for.
    player.Wait(0.5);
    const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
    player.Expect(!selector->IsVisible(), "the click to end the drawing, not to open the selector");
    player.Expect(ButtonIcon(player) == emoticon, "the emoticon back on the button");
    player.Look("pen_down");

    player.Step("a long press while the pen is up, which only puts it down");
    std::vector<std::string> played;
    const Owner listening;
    // The handler holds played by reference and is registered under listening, which is declared
    // after played and so is destroyed first; keep that order. It stays registered through the
    // steps that follow.
    SocialSystem::Instance()->EmoticonShown.Add(
        &listening,
        [&](const std::string&, const Logic::Social::Emoticon& shown, bool) { played.push_back(shown.Key); });
    OpenSelector(player);
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Pen")));
    player.WaitUntil("the drawing mode", [] { return InputSystem::Instance()->DrawMode(); });
    player.LongPress(*player.Find(CommunicationButton(player)));
    player.WaitUntil("the drawing mode to end", [] { return !InputSystem::Instance()->DrawMode(); });
    player.Wait(0.5);
    // The next step counts on this list being empty, as it waits for a size of exactly one.
    player.Expect(played.empty(), Concat("no emoticon played by the press that put the pen down, not ", played.size()));
    player.Expect(ButtonIcon(player) == emoticon, "the emoticon back on the button");

    player.Step("a long press playing the button's emoticon at once");
    const auto* row = &UIManager::FindScript<BottomLeftMenuGroupBase>()->BottomMenuWidget();
    player.LongPress(*player.Find(CommunicationButton(player)));
    // The order of the tests matters: front() is read only once the list has an entry, and
    // PlayedLastEmoticon() is followed only when it is not null. The emoticon announced must be
    // the one the button's row says it played.
    player.WaitUntil("the button's emoticon played", [&] {
        return played.size() == 1 && row->PlayedLastEmoticon() && played.front() == row->PlayedLastEmoticon()->Key;
    });
    player.Wait(0.5);
    player.Expect(!UIManager::Popup()->FindTooltip<EmotionSelector>()->IsVisible(), "no selector for a long press");

    player.Step("putting the pen down by opening a screen over the corner");
    OpenSelector(player);
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Pen")));
    player.WaitUntil("the drawing mode", [] { return InputSystem::Instance()->DrawMode(); });
    auto& favourites = *UIManager::FindScript<EmotionFavoritesGroup>();
    // Opened directly, not through the selector, so that the screen itself is what ends the
    // drawing and no click on the button can be.
    favourites.Open();
    player.WaitUntil("the drawing mode to end under the screen", [] { return !InputSystem::Instance()->DrawMode(); });
    player.WaitFor("EmotionFavoritesGroup/Content/Motions");
    player.Wait(0.5);
    // What closes it is not the point here.
    favourites.Close();
    player.WaitUntil("the screen to close", [&] { return !favourites.IsOpened(); });
    player.Wait(0.5);
    player.Expect(ButtonIcon(player) == emoticon,
                  Concat("the emoticon back after the screen, not ", ButtonIcon(player)));

    // What follows needs the PC chat window and a keyboard, so a mobile run ends here.
    if (player.IsMobile()) return;
    player.Step("the chat window giving way to the emotions");
    auto& chat = *UIManager::FindScript<ChattingGroup_PC>();
    using Visibility = ChattingGroup_PC::ChatVisibility;
    // The quick buttons stand clear of the corner's buttons, whatever the chat and the selector do.
    const auto clear = [&] {
        Node& menu = *UIManager::FindScript<MenuListGroup_PC>()->GetNode();
        Node& corner = *UIManager::FindScript<BottomLeftMenuGroupBase>()->GetNode();
        const UIWidget& repeat = *menu.Find("QuickArea/Quick/Repeat")->Get<UIWidget>();
        const UIWidget& button = *corner.Find("Chat")->Get<UIWidget>();
        // Compares the left edge of the repeat button with the right edge of the chat button, so
        // touching edges still count as clear. Both are looked up on each call, since the layout
        // shifts with the chat window and the selector.
        return repeat.WorldCorners()[0].x >= button.WorldCorners()[2].x;
    };
    // The chat button stays in the corner while the chat window is hidden; the emoticon played above showed its line
    // in the shrunk window, which hides again once the line has gone.
    player.WaitUntil("the chat window hidden at first", [&] { return chat.Visibility == Visibility::Hide; }, 40);
    player.Expect(clear(), "the quick buttons beside the chat button while the chat window is hidden");
    player.Press(KeyCode::Return);
    player.WaitUntil("the full chat window", [&] { return chat.Visibility == Visibility::Full; });
    player.Expect(clear(), "the quick buttons beside the chat button");
    OpenSelector(player);
    // Expected at once, not waited for: the chat window must already be hidden when the selector
    // counts as shown.
    player.Expect(chat.Visibility == Visibility::Hide, "the chat window hidden behind the selector");
    player.Expect(clear(), "the quick buttons beside the chat button while the selector is open");
    player.Look("chat_held");
    player.Click(CommunicationButton(player));
    player.WaitUntil("the selector to close", [&] { return !selector->IsVisible(); });
    // It must come back as Full, the state it had before the selector, and not in its shrunk form.
    player.WaitUntil("the chat window back in full", [&] { return chat.Visibility == Visibility::Full; });
    player.Look("chat_back");

    player.Step("a sent line keeping the keys for the next, and an empty one giving them back to the island");
    // The returning window may or may not have given its field the keys. Without them, Return puts
    // the window away and OpenChat brings it up anew, so both ways lead to a field ready for
    // typing.
    if (!UIInput::Selection()) {
        player.Press(KeyCode::Return);
        player.WaitUntil("the chat window to give way", [&] { return chat.Visibility != Visibility::Full; });
        Road::OpenChat(player);
    }
    player.Expect(UIInput::Selection(), "the chat field taking the keys");
    player.Type("hello");
    // The first Return sends the line and leaves the field selected but empty, which is what makes
    // the second one below count as an empty line.
    player.Press(KeyCode::Return);
    player.Wait(0.3);
    player.Expect(UIInput::Selection(), "the field keeping the keys for the next line");
    player.Press(KeyCode::Return);
    player.WaitUntil("the chat window to give way", [&] { return chat.Visibility != Visibility::Full; });
    player.Expect(!UIInput::Selection(), "no field keeping the keys after an empty line");
    player.Wait(0.5);
    // Pressed only after the field has let go: a field still holding the keys would take the T as
    // text.
    player.Press(KeyCode::T);
    player.WaitUntil("T to open the selector", [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    });
    player.Look("chat_sent_then_t");
}

} // namespace Tarvish::Testing
