#include "prologue/PrologueManager.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/model/Model.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/prologue/PrologueLoadingCurtain.h"
#include "ui/screens/prologue/PrologueWaitDownloadGroup.h"
#include "ui/screens/title/login/TitleMenuGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueManager, _fadeTexture, _playerClipsMale, _playerClipsFemale, _sceneStartSound, _createCharBgm,
                 _createCharBgmFadeOutDuration);

namespace {

constexpr int FrameRate = 60;

template <class T>
Ref<T> ScreenOf() {
    return UIManager::FindScript<T>();
}

} // namespace

void PrologueManager::OnAwake() {
    if (!Used) return;
    Application::SetTargetFrameRate(FrameRate);
    _prerequsiteLoader = ScreenOf<PrologueWaitDownloadGroup>()->PrerequsiteLoader;
    _prerequsiteLoader->GetNode()->SetActive(false);
    UIManager::ShowLoadingCurtain<PrologueLoadingCurtain>();
}

void PrologueManager::OnStart() {
    // TODO(prologue): set the train up, go to CharacterSelect when the curtain has closed, and skip only if ToBeSkipped
    ToBeSkipped = true;
    SkipPrologue();
    GameManager::Instance()->ForceMainSceneLoadedPrologue();
    SoundManager::PlayEvent(_sceneStartSound);
}

void PrologueManager::OnUpdate() {
    UpdateState();
    if (_curState >= State::RefreshSessionToken) PollRequest();
}

void PrologueManager::OnDestroy() {
    StopCreationMusic();
}

void PrologueManager::SkipPrologue() {
    Time::SetScale(1);
    // TODO(prologue): end its combat, its sounds, its interactions and its guide
    PrologueFinished();
    ToBeSkipped = false;
}

void PrologueManager::PrologueFinished() {
    // TODO(prologue): put the train, the player and the HUD away; unless ToBeSkipped, play the movie first
    SetNextState(State::CreatePlayer);
}

void PrologueManager::SetNextState(State next) {
    _nextState = next;
    if (next == State::CreatePlayer) NotifyRequestCreatePlayerFinished();
}

void PrologueManager::UpdateState() {
    const State previous = std::exchange(_curState, _nextState);
    if (_curState == previous) return;
    switch (_curState) {
    case State::CreatePlayer: return OpenCreation();
    case State::PrerequsiteLoading: return LoadPrerequisites();
    case State::Loading: return ReturnToTitle();
    default: return;
    }
}

void PrologueManager::OpenCreation() {
    if (Platform::Instance().UseAssetBundle()) {
        _prerequsiteLoader->GetNode()->SetActive(false);
        AssetBundleManager::Instance()->StopBackgroundDownloading();
    }
    // TODO(prologue): clear the guide's message, and start from the chosen passenger's gender, look and job
    VisibleController::Hide(VisibleType::Base, true, "CreatePlayer");
    const auto screen = ScreenOf<EditPlayerDisplayGroup>();
    screen->GetNode()->SetActive(true);
    if (!screen->IsOpened()) screen->OpenCreateCharacter({}, {}, {}, {this, &PrologueManager::AskToCreate});
    if (_createCharBgmId == SoundManager::InvalidInstanceId)
        _createCharBgmId = SoundManager::PlayEvent(_createCharBgm, {}, true);
}

void PrologueManager::StopCreationMusic() {
    SoundManager::StopEvent(std::exchange(_createCharBgmId, SoundManager::InvalidInstanceId),
                            _createCharBgmFadeOutDuration);
}

void PrologueManager::LoadPrerequisites() {
    const auto waitScreen = ScreenOf<PrologueWaitDownloadGroup>();
    waitScreen->Show();
    ScreenOf<EditPlayerDisplayGroup>()->GetNode()->SetActive(false);
    if (!Platform::Instance().UseAssetBundle()) return SetNextState(State::Loading);

    PrerequisiteLoader* loader = _prerequsiteLoader;
    loader->GetNode()->SetActive(true);
    loader->TotalCount = AssetBundleManager::Instance()->PrerequsitesCount();
    const auto announce = [loader, waitScreen](int megabytes, int remainingFiles) {
        loader->TotalCount = remainingFiles;
        if (remainingFiles > 0)
            waitScreen->SetDonwloadWarning(TitleMenuGroup::GetPrerequsiteDownloadWarningMessage(megabytes));
    };
    AssetBundleManager::Instance()->StartPrerequisiteLoading(
        {.Progress = {loader, &PrerequisiteLoader::ProgressChanged},
         .DetailedProgress = {loader, &PrerequisiteLoader::DetailedProgressChanged},
         .Complete = {this, &PrologueManager::OnPrerequisitesLoaded},
         .Filter = {loader, announce}});
}

void PrologueManager::OnPrerequisitesLoaded(bool succeeded) {
    _prerequsiteLoader->GetNode()->SetActive(false);
    if (succeeded) return SetNextState(State::Loading);
    UIManager::GetMessageBox()->Show(
        L10N::T::_("오류: 필수 데이터 받기가 실패하였습니다.\n 로그인 화면으로 돌아갑니다."),
        MessageBox::OnOk{this, [] { GameManager::Instance()->MoveToTitle(); }});
}

void PrologueManager::ReturnToTitle() {
    _fadeTexture->SetActive(true);
    GameManager::IsPlayerIdSelected = true;
    ConfigInstance::RefreshValue("fps");
    GameManager::Instance()->MoveToTitle();
}

std::shared_ptr<Model> PrologueManager::GetPlayerClips(bool male) const {
    return Model::Load(male ? _playerClipsMale : _playerClipsFemale);
}

void PrologueManager::SetPrologueModelAnimation(PlayerBehavior& player, bool isMale) const {
    if (const auto others = GetPlayerClips(!isMale)) {
        for (const auto& clip : others->Clips) player.Anim()->RemoveClip(clip->Name);
    }
    if (const auto own = GetPlayerClips(isMale)) {
        for (const auto& clip : own->Clips) player.Anim()->AddClip(clip);
    }
}

} // namespace Tarvish
