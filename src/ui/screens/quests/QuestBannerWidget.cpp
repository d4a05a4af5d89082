/*
 * Fills the banner from one season, hiding the picture, the words or the period when the season
 * has none, and the whole banner when there is no season.
 */
#include "ui/screens/quests/QuestBannerWidget.h"

#include "core/time/Times.h"
#include "net/messages/world/Seasons.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(QuestBannerWidget, _imageContainer, _imageSprite, _titleLabel, _descriptionContainer,
                 _descriptionLabel, _durationContainer, _durationLabel);

namespace {
constexpr int DurationPadding = 20;
} // namespace

void QuestBannerWidget::Set(const Messages::Season* season) {
    GetNode()->SetActive(season != nullptr);
    if (!season) return;
    _titleLabel->SetText(season->Name);
    const std::string image = season->BannerImg.value_or("");
    _imageContainer->GetNode()->SetActive(!image.empty());
    if (!image.empty()) {
        _imageSprite->SetSprite(image);
        // Makes the picture square by its longer side: 200 by 120 becomes 200 by 200.
        const int side = std::max(_imageSprite->GetWidth(), _imageSprite->GetHeight());
        _imageSprite->SetDimensions(side, side);
    }
    _descriptionContainer->GetNode()->SetActive(!season->BannerText.empty());
    _descriptionLabel->SetText(season->BannerText);

    const std::string duration = Times::GetDateString(season->Since, season->Until, "{0:m} {0:HH:mm}", true);
    _durationContainer->GetNode()->SetActive(!duration.empty());
    // The container is already hidden, so its width need not be fitted.
    if (duration.empty()) return;
    _durationLabel->SetText(duration);
    // Measured after the text is set, since the width comes from the printed text: 130 printed
    // gives a container of 150.
    const int width = static_cast<int>(_durationLabel->PrintedSize().x) + DurationPadding;
    _durationContainer->SetWidth(width);
    _durationContainer->ResetAndUpdateAnchors();
}

} // namespace Tarvish
