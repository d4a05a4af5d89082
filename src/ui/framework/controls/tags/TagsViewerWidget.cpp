#include "ui/framework/controls/tags/TagsViewerWidget.h"

#include "data/items/Tags.h"
#include "logic/items/TagData.h"
#include "ui/framework/controls/tags/TagItemWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TagsViewerWidget, _majorTagBase, _minorTagBase, _parentWidget);

namespace {

constexpr int MajorColumns = 3;
/// What a chip adds to the width of its name.
constexpr int MinorPadding = 20;
/// Above and below the tags, in the host.
constexpr int HostPadding = 24;

/// How far below the tag's top its name ends.
int DepthOfName(const TagItemWidget& tag) {
    const UILabel* name = tag.NameLabel();
    if (!name) return tag.Height();
    const float bottom = name->GetNode()->LocalPosition().y + name->LocalBox().Min.y;
    return static_cast<int>(std::ceil(-bottom));
}

void PlaceAt(TagItemWidget& tag, Vector2 topLeft) {
    tag.SetRawPivot(Pivot::TopLeft);
    tag.GetNode()->SetLocalPosition({topLeft, 0});
}

} // namespace

void TagsViewerWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _majorTagControls.BaseObject = Ref(_majorTagBase.Get());
    _majorTagControls.UseBase = true;
    _majorTagControls.Init();
    _minorTagControls.BaseObject = Ref(_minorTagBase.Get());
    _minorTagControls.UseBase = true;
    _minorTagControls.Init();
    if (_parentWidget) return;
    for (const AnchorPoint* anchor : {&BottomAnchor, &TopAnchor}) {
        if (!anchor->Target || anchor->Target.Get() == GetNode()->Parent()) continue;
        if (auto* widget = anchor->Target->Get<UIWidget>()) {
            _parentWidget = Ref(widget);
            return;
        }
    }
}

bool TagsViewerWidget::Set(const std::vector<TagData>& tags) {
    SettingBegin();
    for (const TagData& tag : tags) AddTagData(tag.Id, tag.Level);
    return SettingEnd();
}

void TagsViewerWidget::SettingBegin() {
    Init();
    _majorTagControls.BeginLoad();
    _minorTagControls.BeginLoad();
}

void TagsViewerWidget::AddTagData(const std::string& tagId, int level) {
    const Yaml::Tag* tag = Yaml::TagYaml::Get(tagId);
    if (!tag || !tag->Visible) return;
    if (tag->IsMajor()) {
        _majorTagControls.GetNext()->Set(*tag, level);
        return;
    }
    TagItemWidget& minor = *_minorTagControls.GetNext();
    minor.Set(*tag, level);
    if (const UILabel* name = minor.NameLabel()) minor.SetWidth(name->Width() + MinorPadding);
}

bool TagsViewerWidget::SettingEnd() {
    _majorTagControls.EndLoad();
    _minorTagControls.EndLoad();
    UpdateAnchors();
    const int height = UpdateTagsLayout(InnerMargin);
    if (height <= 0) return false;
    if (_parentWidget) {
        _parentWidget->SetHeight(height + HostPadding);
        UpdateAnchors();
    } else {
        SetHeight(height + HostPadding);
    }
    return true;
}

int TagsViewerWidget::UpdateTagsLayout(int innerMargin) {
    const int inner = Width() - 2 * innerMargin;
    const Box2 box = LocalBox();
    const Vector2 origin{box.Min.x + static_cast<float>(innerMargin), box.Max.y - static_cast<float>(innerMargin)};

    const int column = (inner - 2 * Gap) / MajorColumns;
    const float step = static_cast<float>(column) + static_cast<float>(inner - MajorColumns * column) / 2.f;
    int rowTop = 0;
    int rowHeight = 0;
    int reach = 0;
    for (int index = 0; index < _majorTagControls.Count(); ++index) {
        TagItemWidget& tag = *_majorTagControls[index];
        tag.SetWidth(column);
        if (UILabel* name = tag.NameLabel()) name->UpdateAnchors();
        tag.SetHeight(DepthOfName(tag));
        if (index % MajorColumns == 0 && rowHeight > 0) {
            rowTop += rowHeight + Gap;
            rowHeight = 0;
        }
        PlaceAt(tag, origin + Vector2{step * static_cast<float>(index % MajorColumns), -rowTop});
        rowHeight = std::max(rowHeight, tag.Height());
        reach = rowTop + rowHeight;
    }

    if (_minorTagControls.Count() == 0) return reach;
    const int minorHeight = _minorTagBase->Height();
    int lineTop = reach > 0 ? reach + Gap : 0;
    int cursor = 0;
    for (int index = 0; index < _minorTagControls.Count(); ++index) {
        TagItemWidget& tag = *_minorTagControls[index];
        if (cursor > 0 && cursor + tag.Width() > inner) {
            lineTop += minorHeight + Gap;
            cursor = 0;
        }
        PlaceAt(tag, origin + Vector2{static_cast<float>(cursor), -static_cast<float>(lineTop)});
        cursor += tag.Width() + Gap;
    }
    return minorHeight + lineTop;
}

} // namespace Tarvish
