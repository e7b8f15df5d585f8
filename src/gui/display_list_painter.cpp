// The DisplayCanvas on a QPainter: the window, offscreen images and printer pages.
#include "display_list_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QThread>
#include <cmath>
#include <numbers>

#include "qt_ui.h"

namespace doza {

namespace {

constexpr std::size_t kLineBatch = 4096;

// Texts of every size are drawn from one font size scaled by the painter: each further size
// would set up a font engine of its own, which costs more than painting the whole sheet.
constexpr int kReferencePixelSize = 16;

// The Windows fonts a drawing names are missing on most machines here; they are drawn in
// Liberation Sans, which has Arial's widths and which the setup installs, so drawings look and
// measure alike on every machine instead of taking whatever the font configuration maps them to
// (often a font far slower to render).
void SubstituteMissingDrawingFonts() {
    static const bool installed = [] {
        const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        for (const char* family : {"Arial", "Helvetica", "MS Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(family), substitutes);
        return true;
    }();
    (void)installed;
}

Qt::PenStyle QtStyleOf(CanvasLineStyle style) {
    switch (style) {
        case CanvasLineStyle::Dotted:
            return Qt::DotLine;
        case CanvasLineStyle::DashDot:
            return Qt::DashDotLine;
        case CanvasLineStyle::Dashed:
            return Qt::DashLine;
        case CanvasLineStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// Angle of a point seen from the centre, in degrees counter-clockwise on the screen.
qreal ScreenAngle(qreal cx, qreal cy, CanvasPoint p) {
    return std::atan2(cy - p.y, p.x - cx) * 180 / std::numbers::pi;
}

}  // namespace

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter),
      drawsGlyphRuns_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
    SubstituteMissingDrawingFonts();
    lines_.reserve(kLineBatch);
    painter_.setBrush(Qt::NoBrush);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterCanvas::~PainterCanvas() { Flush(); }

void PainterCanvas::Flush() {
    if (lines_.empty()) return;
    painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
}

void PainterCanvas::SetPen(Rgb color, CanvasLineStyle style, int width) {
    Flush();
    // Thin lines leave out their last pixel as the window's lines do; wide ones are rounded.
    const Qt::PenCapStyle cap = width <= 1 ? Qt::FlatCap : Qt::RoundCap;
    painter_.setPen(QPen(ToQColor(color), width, QtStyleOf(style), cap, Qt::RoundJoin));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    lines_.emplace_back(x1, y1, x2, y2);
    if (lines_.size() == kLineBatch) Flush();
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    Flush();
    painter_.drawEllipse(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, CanvasPoint start, CanvasPoint end) {
    Flush();
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    const qreal cx = box.center().x(), cy = box.center().y();
    const qreal startAngle = ScreenAngle(cx, cy, start);
    qreal span = ScreenAngle(cx, cy, end) - startAngle;
    while (span <= 0) span += 360;  // equal rays draw the whole ellipse
    painter_.drawArc(box, static_cast<int>(std::lround(startAngle * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

void PainterCanvas::Polygon(const std::array<CanvasPoint, 4>& corners) {
    Flush();
    // A solid is filled as CAD programs fill it: the triangles 1-2-3 and 2-4-3, so its outline
    // runs 1-2-4-3 and a solid whose fourth point repeats the first or third is a triangle.
    const auto point = [&](std::size_t i) { return QPoint(corners[i].x, corners[i].y); };
    painter_.setBrush(painter_.pen().color());
    const QPoint first[] = {point(0), point(1), point(2)};
    const QPoint second[] = {point(1), point(3), point(2)};
    painter_.drawPolygon(first, 3);
    painter_.drawPolygon(second, 3);
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::SelectFont(const CanvasFont& font) {
    if (hasFont_ && font == currentFont_) return;
    // Texts of one face differ only in their scales; the face, its glyphs and its metrics are
    // set up again only when family, weight, slant or lines change.
    const bool sameFace = hasFont_ && font.family == currentFont_.family && font.bold == currentFont_.bold &&
                          font.italic == currentFont_.italic && font.underline == currentFont_.underline &&
                          font.strikeOut == currentFont_.strikeOut;
    currentFont_ = font;
    hasFont_ = true;
    if (!sameFace) {
        qfont_ = QFont(QString::fromStdString(font.family));
        qfont_.setPixelSize(kReferencePixelSize);
        qfont_.setWeight(font.bold ? QFont::Bold : QFont::Normal);
        qfont_.setItalic(font.italic);
        qfont_.setUnderline(font.underline);
        qfont_.setStrikeOut(font.strikeOut);
        qfont_.setStyleStrategy(QFont::NoFontMerging);
        if (drawsGlyphRuns_) rawFont_ = QRawFont::fromFont(qfont_);
        const QFontMetricsF metrics(qfont_, painter_.device());
        ascent_ = metrics.ascent();
        cell_ = metrics.ascent() + metrics.descent();
        average_ = metrics.averageCharWidth();
    }
    scaleY_ = cell_ > 0 ? font.cellHeight / cell_ : 1;
    // A width of 0 keeps the font's own proportions.
    scaleX_ = font.charWidth > 0 && average_ > 0 ? font.charWidth / average_ : scaleY_;
}

void PainterCanvas::Text(const std::string& text, int x, int y, const CanvasFont& font) {
    Flush();
    SelectFont(font);
    painter_.save();
    painter_.setFont(qfont_);
    painter_.translate(x, y);
    if (font.angle != 0) painter_.rotate(-static_cast<qreal>(font.angle));
    painter_.scale(scaleX_, scaleY_);
    if (drawsGlyphRuns_ && rawFont_.isValid()) {
        // Drawing texts are single lines of Latin letters: the character map is all they need.
        const QList<quint32> glyphs = rawFont_.glyphIndexesForString(FromDos(text));
        const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF pen(0, ascent_);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            positions.append(pen);
            if (i < advances.size()) pen += advances[i];
        }
        QGlyphRun run;
        run.setRawFont(rawFont_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setUnderline(font.underline);
        run.setStrikeOut(font.strikeOut);
        painter_.drawGlyphRun(QPointF(0, 0), run);
    } else {
        painter_.setFont(qfont_);
        painter_.drawText(QPointF(0, ascent_), FromDos(text));
    }
    painter_.restore();
}

void PainterCanvas::Pause(int milliseconds) {
    Flush();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void PainterCanvas::KeepResponsive() {
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

bool PaintDisplayList(QPainter& painter, DisplayList& display, const ReplayOptions& options,
                      bool fillBackground) {
    if (fillBackground && painter.device())
        painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()),
                         ToQColor(BackgroundOf(display)));
    PainterCanvas canvas(painter);
    return ReplayDisplayList(display, canvas, options);
}

}  // namespace doza
