// How the PrologueManager has the gateway make the character: a session first, then the player.
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "prologue/PrologueManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/SaveFailure.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {
namespace {

// The reason goes in untranslated, on its own line in parentheses, so the translated sentence
// stays a single fixed key: "Unknown" gives the sentence, then "(Unknown)".
std::string FailureText(const std::string& reason) {
    return L10N::T::_("캐릭터를 생성하지 못 했습니다. 잠시 후 다시 시도해주세요.") + "\n(" + reason + ")";
}

/// Empty unless the member is a text.
std::string TextOf(const JsonValue& member) {
    // A missing member, a number and an empty text all come out as "", so callers need only one
    // check for an unusable value.
    return member.IsString() ? member.AsString() : "";
}

} // namespace

// What the screen shows is copied into `info` before the question is asked, so the answer works on
// that copy, whatever the display holds by then. `done` is kept until a refusal, a created
// character or a failed attempt runs it.
void PrologueManager::AskToCreate(const std::string& name, const std::string& regionId,
                                  const EditPlayerDisplayProxy& display, Callback<> done) {
    _requestCreatePlayerFinished = std::move(done);
    const CreateCharacterInfo info{.IsMale = display.Gender,
                                   .Job = display.Job.Value().value_or(Shared::Player::Job::Engineer),
                                   .Name = name,
                                   .Region = regionId,
                                   .Display = display.MakeDisplay()};
    const auto answered = [this, info](bool confirmed) {
        // A refusal sends nothing and leaves the state alone; it only ends the screen's wait.
        if (!confirmed) return NotifyRequestCreatePlayerFinished();
        SoundManager::PlayEvent("ui_new_character_created");
        FinishCreateCharacter(info);
    };
    // The name is typed by the player, so it is escaped to keep its brackets from being read as
    // markup like the tags around it.
    UIManager::GetMessageBox()->Show(
        L10N::T::_("[b][fad257]{0}[-][/b]{0:-으로} 캐릭터를 만드시겠습니까?", EscapeMarkup(name)),
        MessageBox::OnOkCancel{this, answered});
}

void PrologueManager::NotifyRequestCreatePlayerFinished() {
    // The member is emptied before the callback runs, so a callback that starts another attempt
    // can store a new one without it being wiped afterwards.
    std::exchange(_requestCreatePlayerFinished, {})();
}

// The info must outlive this call: the form for "/players" is built from it only when the
// session's answer has arrived.
void PrologueManager::FinishCreateCharacter(CreateCharacterInfo info) {
    StopCreationMusic();
    _createCharacterInfo = std::move(info);
    RequestUrl(State::RefreshSessionToken, "/sessions", Platform::Instance().BuildSessionForm(), false);
}

void PrologueManager::RequestUrl(State state, const std::string& suffix, HttpClient::Fields fields, bool withSession) {
    // Set before the address is checked, because a failure below sets CreatePlayer as the next
    // state and has to have the last word.
    SetNextState(state);
    const std::string url = GameManager::GatewayUrl + suffix;
    if (!HttpClient::IsWebAddress(url)) return OnRequestFailed({});
    // A gateway that does not answer is given up in the time of any of its small answers, and the player is told.
    _request = Http::Request(
        url, {},
        Http::SmallAnswer(
            {.DisableCache = true, .AddSession = withSession, .Fields = std::move(fields), .Method = "POST"},
            GameManager::ClusterMode == ClusterMode::Online));
}

void PrologueManager::PollRequest() {
    if (!_request || !_request->IsDone()) return;
    // The handle leaves `_request` before the answer is handled, since a successful session answer
    // starts the next request in that same member; clearing it afterwards would drop the new one.
    const Http::Handle finished = std::exchange(_request, nullptr);
    if (const std::string* body = Http::ProcessResult(*finished)) {
        if (!OnRequestSucceeded(*body)) Http::CouldNotRead(*finished);
        return;
    }
    // The body comes first because the gateway's own error document is in it; the transport's
    // error serves only when there is no body.
    OnRequestFailed(finished->Response.Body.empty() ? finished->Error : finished->Response.Body);
}

bool PrologueManager::OnRequestSucceeded(const std::string& text) {
    // Text that cannot be parsed becomes a default value and fails the object check, just as a
    // JSON array does.
    const JsonValue reply = Json::Read<JsonValue>(text).value_or(JsonValue());
    if (!reply.IsObject()) {
        GiveUpAttempt(FailureText("Unknown"));
        return false;
    }

    // One handler serves both requests and tells them apart by the current state, so the state
    // given to RequestUrl must have been entered before its answer is polled.
    if (_curState == State::RefreshSessionToken) {
        const std::string token = TextOf(reply["session_token"]);
        if (token.empty()) {
            GiveUpAttempt(FailureText("Session Failed"));
            return false;
        }
        // Stored before the next request, which is the one sent with the session; the session
        // request itself goes without.
        GameManager::SessionToken = token;
        RequestUrl(State::RequestCreatePlayer, "/players", _createCharacterInfo.ToForm(GameManager::PlayerSlotIndex),
                   true);
    } else if (_curState == State::RequestCreatePlayer) {
        const std::string playerId = TextOf(reply["entity_id"]);
        if (playerId.empty()) {
            GiveUpAttempt(FailureText("Empty entity_id"));
            return false;
        }
        // Success has to end the wait itself, as the next state is not CreatePlayer.
        NotifyRequestCreatePlayerFinished();
        GameManager::PlayerId = playerId;
        // To a new character everything is new again.
        Preferences::SetString("new_object", "");
        LoadingCurtainGroup::IsFirstPlayAfterCreatePlayer = true;
        SetNextState(State::PrerequsiteLoading);
    }
    return true;
}

// Tries the most specific explanation first: an unsaved character, then the gateway's own message,
// then a general failure. An empty text, as from a bad address, ends in the last.
void PrologueManager::OnRequestFailed(const std::string& text) {
    const JsonValue reply = Json::Read<JsonValue>(text).value_or(JsonValue());
    // The local server could not write the character: where and why, in the words of the island's own saves.
    if (const JsonValue& unsaved = reply["error"]["not_saved"]; unsaved.IsObject()) {
        // Without a numeric code the failure is described as a general input/output error.
        const JsonValue& code = unsaved["errno"];
        const std::error_code error(code.IsNumber() ? static_cast<int>(code.AsInt64())
                                                    : static_cast<int>(std::errc::io_error),
                                    std::generic_category());
        return GiveUpAttempt(SaveFailure::DescribeUnsavedCharacter(TextOf(unsaved["folder"]), error));
    }
    const std::string message = TextOf(reply["error"]["message"]);
    if (!message.empty()) return GiveUpAttempt(GameManager::LimitText(message));
    // Only debug builds show the raw answer, escaped so that brackets in it do not act as markup.
    const std::string details = Debug::IsDebugBuild() ? "\n" + EscapeMarkup(GameManager::LimitText(text)) : "";
    GiveUpAttempt(FailureText("Request Failed") + details);
}

// Each failure after the player's confirmation ends here. The wait needs no call of its own,
// because going to CreatePlayer ends it.
void PrologueManager::GiveUpAttempt(const std::string& message) {
    SetNextState(State::CreatePlayer);
    UIManager::GetMessageBox()->Show(message);
}

} // namespace Tarvish
