// Inside the toolkit only: the record that lets one command reach each handler once.
#pragma once

#include "toolkit/core/weventgenerator.h"

#include <utility>
#include <vector>

struct WEventGenerator::CallRecord {
    std::vector<std::pair<WEventGenerator*, WEventHandler>> called;
};
