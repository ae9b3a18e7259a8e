// Per-object handler lists filled from event tables, and their dispatch.
#include "toolkit/core/weventgenerator.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/weventgenerator_p.h"

#include <algorithm>
#include <exception>

namespace {

// One connected table row. It is held by shared pointer so that a running Dispatch's snapshot
// keeps it alive and sees active cleared by DisconnectEvents. table and tableTarget tell which
// ConnectEvents call added it.
struct Connection {
    WEventID event;
    WEventHandler handler;
    WEventGenerator* target;
    const WEventTableEntry* table;
    WEventGenerator* tableTarget;
    bool active = true;
};

// Either marker ends the table, so a row with an event but no handler is never connected and hides
// the rows after it.
bool EndsTable(const WEventTableEntry& row)
{
    return row.event == NullEvent || row.handler == nullptr;
}

}  // namespace

struct WEventGenerator::Connections {
    std::vector<std::shared_ptr<Connection>> list;
    // Cleared when the object dies, so a dispatch running in a handler that deleted the
    // source stops there.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

WEventGenerator::WEventGenerator() : connections_(std::make_unique<Connections>()) {}

// A Dispatch under way holds its own reference to this flag, so it can still read the flag after
// the object and its Connections are gone.
WEventGenerator::~WEventGenerator()
{
    *connections_->alive = false;
}

bool WEventGenerator::ConnectEvents(const WEventTableEntry* table, WEventGenerator* target)
{
    if (!table) {
        ToolkitWarning("WEventGenerator::ConnectEvents", "no table");
        return false;
    }
    // DisconnectEvents applies the same default, so it must be given the same target (or none) to
    // match these rows.
    WEventGenerator* tableTarget = target ? target : this;
    // Nothing is deduplicated: connecting a table twice adds its rows twice.
    for (const WEventTableEntry* row = table; !EndsTable(*row); ++row) {
        auto connection = std::make_shared<Connection>(
            Connection{row->event, row->handler, row->target ? row->target : tableTarget, table, tableTarget});
        connections_->list.push_back(std::move(connection));
    }
    return true;
}

bool WEventGenerator::DisconnectEvents(const WEventTableEntry* table, WEventGenerator* target)
{
    WEventGenerator* tableTarget = target ? target : this;
    auto& list = connections_->list;
    bool found = false;
    // Clearing active before erasing lets a snapshot held by a running Dispatch skip these rows
    // too.
    for (auto& connection : list) {
        if (connection->table == table && connection->tableTarget == tableTarget) {
            connection->active = false;
            found = true;
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return !c->active; }), list.end());
    return found;
}

bool WEventGenerator::TriggerEvent(WEventID event, WObject* source, WEventData* data)
{
    // Without a source, the generator itself is passed as the source; with no call record, every
    // matching connection is tried.
    return Dispatch(event, source ? source : this, data, nullptr);
}

bool WEventGenerator::Dispatch(WEventID event, WObject* source, WEventData* data, CallRecord* record)
{
    // A handler may connect, disconnect or delete objects: walk a copy, skip what was
    // disconnected meanwhile, and stop if this object itself went away.
    const std::vector<std::shared_ptr<Connection>> snapshot = connections_->list;
    const std::shared_ptr<bool> alive = connections_->alive;
    for (const auto& connection : snapshot) {
        // Checked before each call because the previous handler may have deleted this object; past
        // that point, only the local snapshot and flag are touched.
        if (!*alive) {
            return false;
        }
        if (!connection->active || connection->event != event) {
            continue;
        }
        // A (target, handler) pair already in the record is skipped, so a handler reached through
        // several connections runs once per record.
        if (record) {
            const std::pair<WEventGenerator*, WEventHandler> call{connection->target, connection->handler};
            if (std::find(record->called.begin(), record->called.end(), call) != record->called.end()) {
                continue;
            }
            record->called.push_back(call);
        }
        bool consumed = false;
        // An exception must not unwind through the window system's event delivery.
        try {
            consumed = (connection->target->*connection->handler)(source, data);
        } catch (const std::exception& e) {
            // A handler that throws counts as not consuming the event, and dispatch goes on with
            // the next connection.
            ToolkitWarning("WEventGenerator", "handler of event %d threw: %s", static_cast<int>(event), e.what());
        } catch (...) {
            ToolkitWarning("WEventGenerator", "handler of event %d threw", static_cast<int>(event));
        }
        // The first handler that returns true ends the dispatch; later connections are not called.
        if (consumed) {
            return true;
        }
    }
    return false;
}
