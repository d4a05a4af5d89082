// The recruiting sheet of a concert at a bandstand: six parts with their players, instruments and sheets. The leader
// chooses the sheets and starts or disbands the concert; others take a free part with an instrument of their bag,
// change it, or leave.
#pragma once

#include "audio/music/MusicManager.h"
#include "logic/music/Concert.h"
#include "ui/framework/popups/TooltipBase.h"

#include <memory>
#include <optional>

namespace Tarvish {

class Artifact;
namespace Messages {
struct Bandstand;
}
class ConcertTrackWidget;
class QScrollView;
class Selectable;
class SelectableButton;
class UILabel;

class ConcertPopup : public TooltipBase {
    COMPONENT(ConcertPopup, TooltipBase)

public:
    static constexpr double ReserveSeconds = 3;

    /// Opens by itself for that bandstand if its record comes within a few seconds.
    void SetReserve(const std::string& bandstandId);
    void Set(const Artifact* bandstand);
    /// The same for a bandstand known by its key and record.
    void Set(const Messages::PropKey& bandstand, const Messages::Bandstand& record);
    void UpdateBandstand(Artifact* structure);
    static void ShowHelpPopup();

    const Logic::Music::Concert* CurrentConcert() const { return _concert.get(); }
    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    /// A hidden popup may never have woken, and must still hear of its reserved bandstand.
    void FollowBandstands();
    bool IsShowable() const override { return _concert != nullptr; }
    void OnShow() override;
    void OnHide() override;
    void OnBandstandUpdate();
    void OnClickSlot(Logic::Music::Concert::Track* track);
    void OnClickInstrument(Logic::Music::Concert::Track* track);
    void OnClickMusic(Logic::Music::Concert::Track* track);
    void SelectTrackMusic(int trackIndex);
    void Leave();
    void Perform();
    void RefreshRows();
    ConcertTrackWidget* RowOf(const Logic::Music::Concert::Track* track) const;

    Link<UILabel> _titleLabel;
    Link<Selectable> _helpButton;
    Link<Selectable> _clearButton;
    Link<UILabel> _clearButtonLabel;
    Link<QScrollView> _scrollView;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _confirmButton;

    std::unique_ptr<Logic::Music::Concert> _concert;
    std::optional<MusicManager::MusicList> _musics;
    std::string _lastSelectedInstrumentId;
    std::string _reservedBandstand;
    double _reserveValidAt = 0;
    bool _following = false;
};

} // namespace Tarvish
