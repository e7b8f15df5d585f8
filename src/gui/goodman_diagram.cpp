// Painting the Goodman diagram: axes, the material's line, the working point.
#include "goodman_diagram.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace doza {

// Stores the two material values, the working point and the unit text; paintEvent computes
// everything from them each time it runs.
GoodmanDiagram::GoodmanDiagram(double Rm, double sigmaW, double sigmaMean, double sigmaAlternating, QString unit,
                               QWidget* parent)
    : QWidget(parent), Rm_(Rm), sigmaW_(sigmaW), mean_(sigmaMean), alternating_(sigmaAlternating), unit_(std::move(unit)) {
    setObjectName(QStringLiteral("GoodmanDiagram"));
    setMinimumSize(320, 240);
}

QSize GoodmanDiagram::sizeHint() const { return {420, 300}; }

void GoodmanDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int margin = metrics.height();
    // The margins are multiples of the font height: three at left and bottom for the axis titles,
    // two at right, one at top. If the area left is under 20 pixels either way, nothing is drawn.
    const QRect plot = rect().adjusted(margin * 3, margin, -margin * 2, -margin * 3);
    if (plot.width() < 20 || plot.height() < 20) return;

    // The axes reach a little beyond the line and the working point.
    const double xMax = std::max({Rm_, mean_, 1.0}) * 1.1;
    // The mean axis gets 10% headroom and the alternating axis 25%. The floor of 1.0 keeps xMax
    // and yMax from being zero when every value is zero or negative.
    const double yMax = std::max({sigmaW_, alternating_, 1.0}) * 1.25;
    // Maps stresses to pixels, with y counted downward from the bottom edge. With Rm 1000, xMax is
    // 1100, so a mean of 550 lands at the horizontal middle.
    auto at = [&](double mean, double alternating) {
        return QPointF(plot.left() + mean / xMax * plot.width(), plot.bottom() - alternating / yMax * plot.height());
    };

    painter.setPen(QPen(palette().text().color(), 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(plot.left(), plot.bottom() + margin / 2, plot.width(), margin * 2),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Mittelspannung sigmaM [%1]").arg(unit_));
    painter.save();
    // The y-axis title is drawn rotated a quarter turn to the left, centred on the plot's height,
    // two margins left of the axis.
    painter.translate(plot.left() - margin * 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, -margin, plot.height(), margin * 2), Qt::AlignCenter,
                     QStringLiteral("Ausschlagspannung sigmaA [%1]").arg(unit_));
    painter.restore();

    // If Rm is not positive, the material line and its labels are skipped, but the working point
    // is still drawn.
    if (Rm_ > 0) {
        painter.setPen(QPen(QColor(0, 90, 200), 2));
        painter.drawLine(at(0, sigmaW_), at(Rm_, 0));
        painter.setPen(QPen(palette().text().color(), 1));
        const QString rm = QStringLiteral("Rm %1").arg(Rm_, 0, 'f', 0);
        painter.drawText(at(Rm_, 0) + QPointF(-metrics.horizontalAdvance(rm) / 2.0, -4), rm);
        painter.drawText(at(0, sigmaW_) + QPointF(4, -4), QStringLiteral("sigmaW %1").arg(sigmaW_, 0, 'f', 0));
    }

    const QPointF point = at(mean_, alternating_);
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(point, 4, 4);
    painter.drawText(point + QPointF(7, -7), QStringLiteral("L1-L2 (%1 / %2)")
                                                  .arg(mean_, 0, 'f', 0)
                                                  .arg(alternating_, 0, 'f', 0));
}

}  // namespace doza
