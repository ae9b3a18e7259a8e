// Qt's side of FileWait: events other than user input are handled while a file waits.
#include "toolkit/qt/guifilewait.h"

#include "toolkit/files/filewait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

namespace {

// The longest sleep between two rounds of event processing, so a pending event waits at most about
// this long while a file waits.
constexpr qint64 kSliceMilliseconds = 5;

void Begin()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void Pause(std::chrono::milliseconds duration)
{
    const QDeadlineTimer deadline(duration.count());
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The sleep is the time left, held to 0 to 5 ms: a 12 ms pause runs rounds of about 5, 5
        // and 2 ms. The do-while processes events once even when the deadline has already passed.
        QThread::msleep(static_cast<unsigned long>(qBound(qint64{0}, deadline.remainingTime(), kSliceMilliseconds)));
    } while (!deadline.hasExpired());
}

void End()
{
    QGuiApplication::restoreOverrideCursor();
}

// Begin and End pair up on Qt's override-cursor stack, so each Begin needs its End to bring the
// previous cursor back.
constexpr FileWait::Backend kBackend{Begin, Pause, End};

}  // namespace

void GuiFileWait::Install()
{
    FileWait::SetBackend(&kBackend);
}

void GuiFileWait::Uninstall()
{
    FileWait::SetBackend(nullptr);
}
