// The Goodman diagram of the analysis page: alternating over mean stress, the line of the
// material from sigmaW to Rm, and the working point between L1 and L2.
#pragma once

#include <QString>
#include <QWidget>

namespace doza {

class GoodmanDiagram : public QWidget {
    Q_OBJECT
public:
    GoodmanDiagram(double Rm, double sigmaW, double sigmaMean, double sigmaAlternating, QString unit,
                   QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Rm_;
    double sigmaW_;
    double mean_;
    double alternating_;
    QString unit_;
};

}  // namespace doza
