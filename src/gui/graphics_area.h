// The drawing area of the main window: paints the display list of the screen device.
#pragma once

#include <QWidget>

namespace doza {

struct AppContext;

class GraphicsArea : public QWidget {
    Q_OBJECT
public:
    explicit GraphicsArea(AppContext& ctx, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& ctx_;
    // The replay lets pending events through on long lists; a paint inside it is skipped.
    bool painting_ = false;
};

}  // namespace doza
