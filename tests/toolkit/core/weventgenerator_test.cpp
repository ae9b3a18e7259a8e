// Event tables and their dispatch: connection order, the first-true rule, disconnection.
#include "toolkit/core/weventgenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Handlers that log their name and return what the test asks of them.
class Probe : public WEventGenerator {
public:
    // Names of the handlers in the order they ran, which the tests compare with the sequence they
    // expect.
    std::vector<std::string> log;
    // What handlers A, B and C return, by index 0, 1 and 2; all false means no handler consumes
    // the event unless a test sets one.
    bool result[3] = {false, false, false};
    // Arguments of the latest handler call, kept so a test can check what the dispatch passed on.
    WObject* lastSource = nullptr;
    WEventData* lastData = nullptr;

    bool A(WObject* source, WEventData* data) { return Record("A", 0, source, data); }
    bool B(WObject* source, WEventData* data) { return Record("B", 1, source, data); }
    bool C(WObject* source, WEventData* data) { return Record("C", 2, source, data); }

private:
    // Shared body of A, B and C: it logs the name, stores source and data, and returns the result
    // the test set for that index.
    bool Record(const char* name, int index, WObject* source, WEventData* data)
    {
        log.push_back(name);
        lastSource = source;
        lastData = data;
        return result[index];
    }
};

// Click rows connect as A, B, C with a Select row between them; the cases below expect only those
// three to run on a click, so reading stops at the NullEvent row.
const WEventTableEntry kClickTable[] = {
    {ClickEvent, WHandler(&Probe::A)},
    {SelectEvent, WHandler(&Probe::C)},
    {ClickEvent, WHandler(&Probe::B)},
    {ClickEvent, WHandler(&Probe::C)},
    {NullEvent, nullptr},
    {ClickEvent, WHandler(&Probe::A)},  // after the end row: never connected
};

// One dispatch scenario: the return values for A, B and C, the expected call log, and what
// TriggerEvent should return.
struct DispatchCase {
    const char* name;
    bool results[3];
    std::vector<std::string> called;
    bool consumed;
};

// Lets the test framework print a failing case by its name rather than its raw fields.
void PrintTo(const DispatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// For SecondConsumes, A returns false and B returns true, so C never runs: the log is A, B and the
// event counts as consumed.
TEST_P(DispatchTest, CallsHandlersInConnectionOrderUntilOneReturnsTrue)
{
    const DispatchCase& c = GetParam();
    Probe probe;
    std::copy(std::begin(c.results), std::end(c.results), probe.result);
    ASSERT_TRUE(probe.ConnectEvents(kClickTable));

    EXPECT_EQ(probe.TriggerEvent(ClickEvent), c.consumed);
    EXPECT_EQ(probe.log, c.called);
}

// Each instance takes its case name as a suffix, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(DispatchCase{"NoneConsumes", {false, false, false}, {"A", "B", "C"}, false},
                      DispatchCase{"FirstConsumes", {true, true, true}, {"A"}, true},
                      DispatchCase{"SecondConsumes", {false, true, false}, {"A", "B"}, true},
                      DispatchCase{"LastConsumes", {false, false, true}, {"A", "B", "C"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A Select event runs only the C row; Close has no rows, so it logs nothing and reports not
// consumed.
TEST(EventGeneratorTest, OnlyHandlersOfTheRaisedEventRun)
{
    Probe probe;
    probe.ConnectEvents(kClickTable);
    EXPECT_FALSE(probe.TriggerEvent(SelectEvent));
    EXPECT_EQ(probe.log, std::vector<std::string>{"C"});
    probe.log.clear();
    EXPECT_FALSE(probe.TriggerEvent(CloseEvent));
    EXPECT_TRUE(probe.log.empty());
}

TEST(EventGeneratorTest, TablesConnectedLaterRunLaterAndDisconnectRemovesOnlyTheirOwn)
{
    const WEventTableEntry first[] = {{ClickEvent, WHandler(&Probe::A)}, {NullEvent, nullptr}};
    const WEventTableEntry second[] = {{ClickEvent, WHandler(&Probe::B)}, {NullEvent, nullptr}};
    Probe probe;
    probe.ConnectEvents(first);
    probe.ConnectEvents(second);
    probe.TriggerEvent(ClickEvent);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"A", "B"}));

    Probe other;
    // Disconnecting matches both the table and the target, so the same table with another target
    // is not found.
    EXPECT_FALSE(probe.DisconnectEvents(first, &other)) << "connected with another target";
    EXPECT_TRUE(probe.DisconnectEvents(first));
    EXPECT_FALSE(probe.DisconnectEvents(first)) << "already gone";
    probe.log.clear();
    probe.TriggerEvent(ClickEvent);
    EXPECT_EQ(probe.log, std::vector<std::string>{"B"});
}

TEST(EventGeneratorTest, HandlersRunOnTheTargetWithTheSourceAndData)
{
    // A control's table runs the form's handlers: the form is the target, the control the source.
    Probe form;
    // Control raises the event, form is the default target, and rowTarget is the target named by
    // one row.
    Probe control;
    Probe rowTarget;
    const WEventTableEntry table[] = {
        {ClickEvent, WHandler(&Probe::A)},
        {ClickEvent, WHandler(&Probe::B), &rowTarget},
        {NullEvent, nullptr},
    };
    // Rows without a target of their own run on the form, not on the control that raises the
    // event.
    control.ConnectEvents(table, &form);
    WEventData data;
    // A null source is passed on to handlers as the control itself.
    control.TriggerEvent(ClickEvent, nullptr, &data);

    EXPECT_TRUE(control.log.empty());
    EXPECT_EQ(form.log, std::vector<std::string>{"A"});
    EXPECT_EQ(form.lastSource, &control) << "a null source means the window itself";
    EXPECT_EQ(form.lastData, &data);
    EXPECT_EQ(rowTarget.log, std::vector<std::string>{"B"}) << "a row's own target wins";
}

TEST(EventGeneratorTest, HandlerDisconnectedDuringDispatchDoesNotRun)
{
    // Unbind removes the second table while a click is being dispatched, so B must be skipped even
    // though it was connected when the dispatch began.
    struct Unbinder : Probe {
        const WEventTableEntry* later = nullptr;
        bool Unbind(WObject*, WEventData*)
        {
            log.push_back("Unbind");
            DisconnectEvents(later);
            return false;
        }
    };
    Unbinder probe;
    const WEventTableEntry first[] = {{ClickEvent, WHandler(&Unbinder::Unbind)}, {NullEvent, nullptr}};
    const WEventTableEntry second[] = {{ClickEvent, WHandler(&Probe::B)}, {NullEvent, nullptr}};
    probe.later = second;
    probe.ConnectEvents(first);
    probe.ConnectEvents(second);

    EXPECT_FALSE(probe.TriggerEvent(ClickEvent));
    EXPECT_EQ(probe.log, std::vector<std::string>{"Unbind"});
}

TEST(EventGeneratorTest, DispatchStopsWhenAHandlerDeletesTheSource)
{
    // DeleteSource destroys the generator that is dispatching; A comes after it and must not run
    // on the freed source.
    struct Owner : Probe {
        std::unique_ptr<WEventGenerator> source;
        bool DeleteSource(WObject*, WEventData*)
        {
            log.push_back("DeleteSource");
            source.reset();
            return false;
        }
    };
    Owner owner;
    owner.source = std::make_unique<WEventGenerator>();
    const WEventTableEntry table[] = {
        {ClickEvent, WHandler(&Owner::DeleteSource)},
        {ClickEvent, WHandler(&Probe::A)},
        {NullEvent, nullptr},
    };
    owner.source->ConnectEvents(table, &owner);

    // The pointer is read before the call, and the object it points to is destroyed inside the
    // dispatch.
    EXPECT_FALSE(owner.source->TriggerEvent(ClickEvent));
    EXPECT_EQ(owner.log, std::vector<std::string>{"DeleteSource"});
}

TEST(EventGeneratorTest, AThrowingHandlerCountsAsNotConsumed)
{
    // Throw raises an exception before it can log, so the log shows only the handlers that
    // returned.
    struct Thrower : Probe {
        bool Throw(WObject*, WEventData*) { throw std::runtime_error("broken handler"); }
    };
    Thrower probe;
    // B consumes, so a true result shows that the dispatch went past the throwing handler.
    probe.result[1] = true;
    const WEventTableEntry table[] = {
        {ClickEvent, WHandler(&Thrower::Throw)},
        {ClickEvent, WHandler(&Probe::B)},
        {NullEvent, nullptr},
    };
    probe.ConnectEvents(table);
    EXPECT_TRUE(probe.TriggerEvent(ClickEvent));
    EXPECT_EQ(probe.log, std::vector<std::string>{"B"});
}

}  // namespace
