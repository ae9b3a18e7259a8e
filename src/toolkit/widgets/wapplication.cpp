// The running program's parts that need no window system: the application object that
// is current, and the global objects; each backend runs the loops and starts the GUI.
#include "toolkit/widgets/wapplication.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<WApplication*>& LiveApplications()
{
    static std::vector<WApplication*> applications;
    return applications;
}

}  // namespace

WApplication::WApplication()
{
    LiveApplications().push_back(this);
}

WApplication::~WApplication()
{
    auto& live = LiveApplications();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

WApplication* GetApplication()
{
    const auto& live = LiveApplications();
    return live.empty() ? nullptr : live.back();
}

void WApplication::AddGlobalObject(std::function<std::unique_ptr<WObject>()> create)
{
    globalObjects_.push_back({std::move(create), nullptr});
}

void WApplication::CreateGlobalObjects()
{
    for (GlobalObject& global : globalObjects_) {
        if (!global.object && global.create) {
            global.object = global.create();
        }
    }
}

void WApplication::DestroyGlobalObjects()
{
    for (GlobalObject& global : globalObjects_) {
        global.object.reset();
    }
}
