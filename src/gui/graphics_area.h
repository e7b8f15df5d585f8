// The drawing area of the main window: paints the display list of the screen device, zooms and
// pans by keyboard and mouse, and draws the transient lines of MoveTo/LineTo.
#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "base/real.h"

namespace doza {

struct AppContext;

class GraphicsArea : public QWidget {
    Q_OBJECT
public:
    explicit GraphicsArea(AppContext& ctx, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // Repaints the whole list at once under the wait cursor (a new drawing is shown); the lines
    // of MoveTo/LineTo go with the old picture.
    void ClearViewPort();
    // Lines drawn on the window at once and not recorded: they stay on top of the replayed list
    // until the next ClearViewPort or change of the view.
    void MoveTo(Real x, Real y);
    void LineTo(Real x, Real y);
    // Removes the lines of MoveTo/LineTo.
    void ClearOverlay();

    // The rubber band being dragged (client pixels); empty when none.
    QRect RubberBand() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The view changed: the transient lines belong to the old view; repaint under the wait cursor.
    void ViewChanged();
    // The region covered by the outline of `band`, for repainting only what the band touches.
    static QRegion OutlineRegion(const QRect& band);

    AppContext& ctx_;
    // The replay lets pending events through on long lists; a paint inside it is skipped.
    bool painting_ = false;

    bool dragging_ = false;
    QPoint dragStart_;
    QPoint dragCurrent_;

    struct OverlayLine {
        QLine line;
        QColor color;
    };
    QPoint currentPoint_;
    std::vector<OverlayLine> overlayLines_;
};

}  // namespace doza
