// Dictating into the chat: a recorded phrase is what the microphone hears. Holding the speak button shows the notice
// and the rings, then the words as they are heard with the level bars, and letting go sends them as a dictated line;
// a short tap sends the next by itself. In Korean, which the recogniser does not know, no speak button is offered.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/app/Handset.h"
#include "engine/audio/SpeechRecognizer.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "support/client/journey/Road.h"
#include "support/engine/Handsets.h"
#include "support/engine/SpokenPhrase.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/speech/STTController.h"
#include "ui/screens/chat/speech/STTPreviewWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatStruct;

constexpr auto Phrase = "hello world";

std::string Window(const Player& player) {
    return player.IsMobile() ? "ChattingGroup/Main" : "ChattingGroup/Window";
}

/// The preview above the speak button, shown or not.
UI::STTPreviewWidget& Preview() {
    return *Ref(Scene::Find<UI::STTPreviewWidget>(Inactive::Include));
}

/// The player's own dictated lines in the chat, as shown.
long OwnDictatedLines() {
    return std::ranges::count_if(SocialSystem::Instance()->ChattingList(), [](const auto& line) {
        return line->EntityId == GameManager::PlayerId && line->MsgType() == ChatStruct::ChatMsgType::Dictation &&
               line->FindText() == Phrase;
    });
}

void PressSpeak(Player& player, bool down) {
    player.Point(Player::CenterOf(*player.Find(Window(player) + "/Input/Speak")), down);
}

/// A phone whose player keeps the microphone from the game: the button is refused, and the player told why.
void RefusedMicrophone(Player& player) {
    player.Step("the speak button on a phone that keeps the microphone to itself");
    Handset::Install(std::make_unique<RefusingHandset>());
    PressSpeak(player, true);
    Node& message =
        player.WaitFor(Concat("AlarmGroup/", Player::Label("마이크 사용을 허용해야 말로 채팅할 수 있습니다.")));
    player.Expect(!Preview().Controller().STTStarted(), "no listening without the microphone");
    Road::ExpectMessageOver(player, message, Window(player));
    player.Look("microphone_refused");
    PressSpeak(player, false);
    Handset::Install(nullptr);
    player.Wait(0.5);
    Road::OpenChat(player);
}

void HoldAndSpeak(Player& player) {
    player.Step("holding the speak button");
    UI::STTPreviewWidget& preview = Preview();
    PressSpeak(player, true);
    const double pressed = Time::Real();
    player.WaitUntil("the notice", [&] { return preview.GetNode()->IsActive(); });
    player.Wait(0.3);
    player.Expect(preview.PreviewText() == L10N::T::_("지금 목소리로 말하면 자동으로 채팅 메세지로 변환됩니다."),
                  "the notice to speak");
    player.Look("listening");
    player.WaitUntil("the words as they are heard", [&] {
        return preview.Controller().CurrentState() == UI::STTController::State::BeginningOfSpeech &&
               preview.PreviewText() != L10N::T::_("지금 목소리로 말하면 자동으로 채팅 메세지로 변환됩니다.");
    });
    player.WaitUntil("the level bars to swing with the voice", [&] {
        Node* wave = preview.GetNode()->Find("Wave");
        for (int bar = 1; bar <= 7; ++bar)
            if (wave->Find(Concat("Bar", bar))->Get<UIWidget>()->Height() > 8) return true;
        return false;
    });
    player.Look("hearing");
    player.WaitUntil("the words heard", [&] { return !preview.Controller().STTStarted(); });
    player.Expect(preview.PreviewText() == Phrase,
                  Concat("to have heard \"", Phrase, "\", not \"", preview.PreviewText(), "\""));
    player.Look("heard");
    player.Expect(OwnDictatedLines() == 0, "nothing sent while the button is held");
    // A hold is a second or more.
    player.WaitUntil("a second's hold", [&] { return Time::Real() - pressed > 1.2; });

    player.Step("letting go");
    PressSpeak(player, false);
    player.WaitUntil("the dictated line in the chat", [] { return OwnDictatedLines() == 1; });
    player.WaitUntil("the preview to slide away", [&] { return !preview.GetNode()->IsActive(); });
    player.Wait(0.3);
    player.Expect(Road::ChatRows().find(Phrase) != std::string::npos, "the dictated line in the window");
    player.Look("sent");
}

void TapAndSpeak(Player& player) {
    player.Step("tapping the speak button");
    // The island channel lets a line through a second after the last.
    player.Wait(1.5);
    Road::OpenChat(player);
    UI::STTPreviewWidget& preview = Preview();
    PressSpeak(player, true);
    player.Wait(0.2);
    PressSpeak(player, false);
    player.WaitUntil("the tapped dictation sent", [] { return OwnDictatedLines() == 2; });
    player.Expect(!preview.Controller().STTStarted(), "the recogniser done");
    player.Wait(0.5);
    player.Look("tapped");
}

} // namespace

JOURNEY(dictation) {
    Speech::FeedRecording(SpokenPhrase(Phrase, Files::DataFolder()));
    Road::ReachIsland(player);
    player.KeepsRealTime = true; // The recogniser hears in real time.
    Road::OpenChat(player);
    Node* input = player.Find(Window(player) + "/Input");
    player.Expect(input != nullptr, "the chat window's input");
    Node* speak = input->Find("Speak");
    player.Expect(speak != nullptr, "a speak button beside it, shown or not");

    if (LocalizeSystem::Locale() == "ko_KR") {
        player.Step("finding no speak button in Korean");
        player.Expect(!speak->IsActive(), "no speak button, since dictation knows only English");
        const auto& field = *Ref(input->Find("Field"))->Get<UIWidget>();
        const auto& button = *speak->Get<UIWidget>();
        player.Expect(UIUtility::GetPosition(field, {1, 0.5f}).x >= UIUtility::GetPosition(button, {1, 0.5f}).x - 1,
                      "the field where the button would be");
        player.Look("no_speak_button");
    } else {
        player.Expect(speak->IsActive(), "the speak button");
        if (player.IsMobile()) RefusedMicrophone(player);
        // The desktop's own handset, the phone's interface or not: it hears the microphone without asking.
        HoldAndSpeak(player);
        TapAndSpeak(player);
    }
    Speech::FeedRecording({});
}

} // namespace Tarvish::Testing
