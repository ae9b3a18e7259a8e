// The running message loops and the pending quit request.
#include "toolkit/qt/messageloops_p.h"
#include "toolkit/core/toolkitwarning.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace {

// Shared by every loop: the running loops, innermost last, and a quit request that stays set until
// RunMain clears it.
struct LoopState {
    std::vector<QEventLoop*> running;
    bool quitPending = false;
    int quitCode = 0;
};

LoopState& State()
{
    static LoopState state;
    return state;
}

// Keeps a loop in the running list exactly while exec runs. The loop is removed by its address,
// even when it is not the last one.
class RunningLoop {
public:
    explicit RunningLoop(QEventLoop& loop) : loop_(loop) { State().running.push_back(&loop_); }
    ~RunningLoop()
    {
        auto& running = State().running;
        running.erase(std::remove(running.begin(), running.end(), &loop_), running.end());
    }
    RunningLoop(const RunningLoop&) = delete;
    RunningLoop& operator=(const RunningLoop&) = delete;

private:
    QEventLoop& loop_;
};

}  // namespace

int MessageLoops::RunMain()
{
    LoopState& state = State();
    // A quit that came before the main loop started returns its code at once, without running a
    // loop.
    if (!state.quitPending) {
        if (!QCoreApplication::instance()) {
            ToolkitWarning("WApplication::RunMessageLoop", "no application to run");
            return -1;
        }
        QEventLoop loop;
        RunningLoop running(loop);
        loop.exec();
    }
    // Only RunMain clears the request, so modal loops that end on the way out still see it.
    state.quitPending = false;
    return state.quitCode;
}

bool MessageLoops::RunModal(QEventLoop& loop)
{
    if (State().quitPending) {
        return false;
    }
    RunningLoop running(loop);
    loop.exec();
    // A quit arriving during exec leaves quitPending set, so false tells the caller that the loop
    // ended for a quit and not from its owner.
    return !State().quitPending;
}

void MessageLoops::Quit(int code)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Posted again to the application's thread, where the loops run; the call made there takes
        // the path below.
        QMetaObject::invokeMethod(app, [code] { Quit(code); }, Qt::QueuedConnection);
        return;
    }
    LoopState& state = State();
    state.quitPending = true;
    state.quitCode = code;
    // Every loop is told now; the inner ones return first, then each outer one as control
    // comes back to it.
    for (QEventLoop* loop : state.running) {
        loop->exit(code);
    }
}

bool MessageLoops::QuitPending()
{
    return State().quitPending;
}
