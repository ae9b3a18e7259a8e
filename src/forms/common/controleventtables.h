// A form's control event map: which event table each control connects, with the form as
// the handlers' target. Connecting and disconnecting walk the same list.
#pragma once

#include "toolkit/core/weventgenerator.h"
#include "toolkit/widgets/wwindow.h"

#include <utility>
#include <vector>

using ControlEventTables = std::vector<std::pair<WWindow*, const WEventTableEntry*>>;

inline void ConnectControlEventTables(const ControlEventTables& tables, WEventGenerator* form)
{
    for (const auto& [control, table] : tables) {
        control->ConnectEvents(table, form);
    }
}

inline void DisconnectControlEventTables(const ControlEventTables& tables, WEventGenerator* form)
{
    for (const auto& [control, table] : tables) {
        control->DisconnectEvents(table, form);
    }
}
