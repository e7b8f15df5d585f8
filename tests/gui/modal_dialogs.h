// Driving modal dialogs in tests: an action runs on the next modal dialog once it is shown.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace doza::test {

// Runs `act` on the next modal dialog as soon as it is shown. The timer belongs to the
// application, so one whose deferred deletion never came round is still freed at the end.
inline void OnNextDialog(std::function<void(QDialog&)> act) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

}  // namespace doza::test
