// The application runner: its three phases, the exit status, global objects, quit requests.
#include "toolkit/widgets/wexeapplication.h"

#include "support/guitest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// An application whose three phase handlers log their names. The flags make Start abort, make Run
// leave its event unconsumed, or make Run request a quit.
class Application : public WExeApplication {
public:
    std::vector<std::string> log;
    bool abortStart = false;
    bool consumeRun = true;
    int quitInRun = -1;  // a quit code the run handler requests, -1 none

    Application() { ConnectEvents(kEvents); }
    ~Application() override { DisconnectEvents(kEvents); }

    // Returns true, consuming the event. With abortStart set, it writes abort and an exit code of
    // -1 into the event's data, and RunApplication returns that code (see the aborted-start test).
    bool OnStart(WObject*, WEventData* data)
    {
        log.push_back("Start");
        if (abortStart) {
            auto* start = static_cast<WStartEventData*>(data);
            start->abort = 1;
            start->exitCode = -1;
        }
        return true;
    }
    // Any quit is requested before returning. With consumeRun false, the message loop then starts
    // with the quit already pending.
    bool OnRun(WObject*, WEventData*)
    {
        log.push_back("Run");
        if (quitInRun >= 0) {
            Quit(quitInRun);
        }
        return consumeRun;
    }
    bool OnEnd(WObject*, WEventData*)
    {
        log.push_back("End");
        return true;
    }

private:
    static const WEventTableEntry kEvents[];
};

const WEventTableEntry Application::kEvents[] = {
    {StartEvent, WHandler(&Application::OnStart)},
    {RunEvent,   WHandler(&Application::OnRun)},
    {EndEvent,   WHandler(&Application::OnEnd)},
    {NullEvent,  nullptr},
};

// RunApplication takes argc and argv as main does. The name lives in a writable local array, and
// argv ends with nullptr.
int RunWithArguments(Application& application)
{
    char name[] = "mok";
    char* argv[] = {name, nullptr};
    return RunApplication(1, argv, application);
}

TEST(ApplicationTest, StartRunAndEndInTurnWithExitStatusZero)
{
    Application application;
    EXPECT_EQ(RunWithArguments(application), 0);
    EXPECT_THAT(application.log, ElementsAre("Start", "Run", "End"));
}

TEST(ApplicationTest, AnAbortedStartSkipsRunAndEndsWithItsExitCode)
{
    Application application;
    application.abortStart = true;
    EXPECT_EQ(RunWithArguments(application), -1);
    EXPECT_THAT(application.log, ElementsAre("Start", "End"));
}

TEST(ApplicationTest, AnUnconsumedRunEventRunsTheMessageLoopAndTheQuitCodeIsNoExitStatus)
{
    Application application;
    application.consumeRun = false;
    application.quitInRun = 1;  // pending before the loop starts: it returns at once
    EXPECT_EQ(RunWithArguments(application), 0);
    EXPECT_THAT(application.log, ElementsAre("Start", "Run", "End"));
}

TEST(ApplicationTest, QuitEndsTheRunningLoopOrTheNextOne)
{
    Application application;
    // The quit is requested while RunMessageLoop is running, and the loop returns its code, 9.
    const guitest::Later quit([&] { application.Quit(9); });
    EXPECT_EQ(application.RunMessageLoop(), 9);
    application.Quit(4);
    EXPECT_EQ(application.RunMessageLoop(), 4) << "requested while no loop ran";
}

TEST(ApplicationTest, GlobalObjectsAreMadeAndDestroyedInListOrder)
{
    std::vector<std::string> log;
    // Logs its making and dropping by name. The reference to the test's log stays valid because
    // that log outlives the application that owns the objects.
    struct Global : WObject {
        Global(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name))
        {
            log.push_back("make " + this->name);
        }
        ~Global() override { log.push_back("drop " + name); }
        std::vector<std::string>& log;
        std::string name;
    };
    Application application;
    application.AddGlobalObject([&] { return std::make_unique<Global>(log, "first"); });
    application.AddGlobalObject([&] { return std::make_unique<Global>(log, "second"); });
    application.CreateGlobalObjects();
    application.CreateGlobalObjects();  // made once
    application.DestroyGlobalObjects();
    // Objects are dropped in the order they were added, first before second, not in reverse.
    EXPECT_THAT(log, ElementsAre("make first", "make second", "drop first", "drop second"));
}

// No application is alive at first. Once second is destroyed, GetApplication falls back to first.
TEST(ApplicationTest, GetApplicationIsTheLatestLivingApplication)
{
    EXPECT_EQ(GetApplication(), nullptr);
    Application first;
    EXPECT_EQ(GetApplication(), &first);
    {
        Application second;
        EXPECT_EQ(GetApplication(), &second);
    }
    EXPECT_EQ(GetApplication(), &first);
}

}  // namespace
