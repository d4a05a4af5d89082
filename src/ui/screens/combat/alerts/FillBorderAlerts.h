// The renderer of circles, arcs and rectangles on the ground, each a FillBorderAlert taken from its pool.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"

#include <memory>
#include <vector>

namespace Tarvish {

class FillBorderAlert;
class Texture;

// Alerts are created as children of this component's node and are kept for reuse after they
// finish.
class FillBorderAlerts : public AreaOfEffectAlert {
    COMPONENT(FillBorderAlerts, AreaOfEffectAlert)

public:
    // Pixels across the band, which is 40 units wide, so each covers 2.5 units.
    static constexpr int BorderTextureWidth = 16;

    int ShowCircle(Vector3 position, float radius, double startAt, double finishAt, double showAt,
                   double hideAt) override;
    int ShowArc(Vector3 position, float radius, float startAngle, float endAngle, double startAt, double finishAt,
                double showAt, double hideAt) override;
    // The position is the centre of the rectangle; width is measured along the direction of the
    // angle, height across it.
    int ShowRect(Vector3 position, float width, float height, float angle, double startAt, double finishAt,
                 double showAt, double hideAt) override;
    void Stop(int id, float delay) override;
    void Move(int id, Vector3 position) override;
    // Includes alerts that are fading out, since an entry goes only when its alert finishes.
    const OrderedMap<int, Ref<FillBorderAlert>>& Shown() const { return _alerts; }

private:
    FillBorderAlert* GetViewer();
    int Register(FillBorderAlert& alert, double startAt, double finishAt, double showAt, double hideAt);
    void OnFinishViewer(FillBorderAlert& alert);
    const std::shared_ptr<Texture>& GetBorderTexture();

    /// Across the band, from its inner edge to its outer one.
    Curve _borderAlpha;
    // Both colours are handed to an alert when it is created, so a later change does not reach
    // those already in the pool.
    Color _backgroundColor{1, 0.2f, 0.1f, 0.2f};
    Color _borderColor{1, 0.3f, 0.2f, 0.9f};
    std::shared_ptr<Texture> _borderTexture;
    // Finished alerts, last in, first out; an alert being shown is in _alerts instead.
    std::vector<Ref<FillBorderAlert>> _pool;
    OrderedMap<int, Ref<FillBorderAlert>> _alerts;
};

} // namespace Tarvish
