// Waiting in the Qt tests for something the event loop brings about (a timer, a window
// activated, an object deleted later): the events run until it has happened, however
// long a busy machine takes; the limit is only there so that a hang fails.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace testing_support {

inline constexpr int kLimiteEsperaMs = 120000;

// True once done() holds; false only when the limit has passed first.
template <typename Hecho>
bool EsperaHasta(Hecho&& done, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents,
                 int limiteMs = kLimiteEsperaMs) {
    const QDeadlineTimer limite(limiteMs);
    while (true) {
        QCoreApplication::processEvents(flags);
        if (done()) return true;
        if (limite.hasExpired()) return false;
        QThread::msleep(2);
    }
}

}  // namespace testing_support
