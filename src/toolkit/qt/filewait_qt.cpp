// Qt's side of FileWait: events other than user input are handled while a file waits.
#include "toolkit/files/filewait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

namespace {

// The longest sleep between two rounds of event handling.
constexpr qint64 kSliceMilliseconds = 5;

void ShowWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void PauseAnswering(std::chrono::milliseconds duration)
{
    // Events are handled at least once even for a zero duration; each sleep is the remaining time,
    // clamped to 0..5 ms. For 12 ms: sleeps of about 5, 5 and 2 ms.
    const QDeadlineTimer deadline(duration.count());
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(qBound(qint64{0}, deadline.remainingTime(), kSliceMilliseconds)));
    } while (!deadline.hasExpired());
}

void RestoreCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace

const FileWait::Backend& FileWait::WindowBackend()
{
    // Backend order is show cursor, pause, restore cursor; each restore pops one override cursor,
    // so every show needs its restore.
    static constexpr Backend backend{ShowWaitCursor, PauseAnswering, RestoreCursor};
    return backend;
}
