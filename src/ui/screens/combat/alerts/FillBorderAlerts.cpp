/*
 * Shows ground warnings by lending out pooled FillBorderAlert components and tracking them by id.
 * A Show call takes an alert, shapes it, starts it through Register and returns the id that Stop
 * and Move accept. When the alert ends, its Finished event takes it out of the map and puts it
 * back in the pool.
 */
#include "ui/screens/combat/alerts/FillBorderAlerts.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "ui/screens/combat/alerts/FillBorderAlert.h"

namespace Tarvish {

DEFINE_COMPONENT(FillBorderAlerts, _borderAlpha, _backgroundColor, _borderColor);

// Made on first use and then shared by the bands, so a later change to the curve has no effect. A
// curve without keys gives a plain band.
const std::shared_ptr<Texture>& FillBorderAlerts::GetBorderTexture() {
    if (_borderTexture) return _borderTexture;
    if (_borderAlpha.Keys.empty()) return _borderTexture = Texture::Plain();
    Image pixels(BorderTextureWidth, 1);
    for (int i = 0; i < BorderTextureWidth; ++i) {
        // Samples the curve at pixel centres: the first at 0.5 / 16 of its length, the last at
        // 15.5 / 16.
        const float at = (i + 0.5f) / BorderTextureWidth * _borderAlpha.EndTime();
        pixels.SetPixel(i, 0, Color(1, 1, 1, _borderAlpha.Evaluate(at)));
    }
    return _borderTexture = std::make_shared<Texture>(std::move(pixels));
}

FillBorderAlert* FillBorderAlerts::GetViewer() {
    // Entries whose alert no longer exists are dropped on the way.
    while (!_pool.empty()) {
        FillBorderAlert* pooled = _pool.back().Get();
        _pool.pop_back();
        if (pooled) return pooled;
    }
    Node* node = Node::Create("FillBorderAlert", GetNode());
    auto* alert = node->Add<FillBorderAlert>();
    alert->Init(_backgroundColor, _borderColor, GetBorderTexture());
    node->SetActive(false);
    // Connected after the node is switched off, so that a new alert does not land in the pool
    // while it is being handed out.
    alert->Finished.Add(this, &FillBorderAlerts::OnFinishViewer);
    return alert;
}

// The id is new for every showing, so an id kept from an earlier one does not reach an alert that
// has since been reused.
int FillBorderAlerts::Register(FillBorderAlert& alert, double startAt, double finishAt, double showAt, double hideAt) {
    alert.Show(startAt, finishAt, showAt, hideAt);
    const int id = AreaOfEffectVisualizer::GetNextId();
    alert.Id = id;
    _alerts[id] = &alert;
    return id;
}

int FillBorderAlerts::ShowCircle(Vector3 position, float radius, double startAt, double finishAt, double showAt,
                                 double hideAt) {
    // A sweep of 360 makes MakeRadiusMesh draw a closed ring without straight sides.
    return ShowArc(position, radius, 0, 360, startAt, finishAt, showAt, hideAt);
}

int FillBorderAlerts::ShowArc(Vector3 position, float radius, float startAngle, float endAngle, double startAt,
                              double finishAt, double showAt, double hideAt) {
    FillBorderAlert* alert = GetViewer();
    alert->SetArc(position, radius, startAngle, endAngle);
    return Register(*alert, startAt, finishAt, showAt, hideAt);
}

int FillBorderAlerts::ShowRect(Vector3 position, float width, float height, float angle, double startAt,
                               double finishAt, double showAt, double hideAt) {
    FillBorderAlert* alert = GetViewer();
    alert->SetRect(position, width, height, angle);
    return Register(*alert, startAt, finishAt, showAt, hideAt);
}

void FillBorderAlerts::Stop(int id, float delay) {
    // Unknown or finished ids are ignored. Stopping without a delay erases this entry during the
    // call, so found must not be used afterwards.
    if (const auto found = _alerts.find(id); found != _alerts.end() && found->second) found->second->Stop(delay);
}

void FillBorderAlerts::Move(int id, Vector3 position) {
    if (const auto found = _alerts.find(id); found != _alerts.end() && found->second)
        found->second->GetNode()->SetPosition(position);
}

void FillBorderAlerts::OnFinishViewer(FillBorderAlert& alert) {
    _alerts.erase(alert.Id);
    _pool.emplace_back(&alert);
}

} // namespace Tarvish
