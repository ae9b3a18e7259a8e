// The registry of dialog templates, looked up by name without regard to ASCII case.
#include "toolkit/core/wdialogtemplate.h"

#include "toolkit/text/asciicase.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/text/wstring.h"

#include <vector>

namespace {

// A function-local static is built on first use, so Register works even when it runs during
// another file's static initialization.
std::vector<const WDialogTemplate*>& Registry()
{
    static std::vector<const WDialogTemplate*> registry;
    return registry;
}

// A null name on either side matches nothing.
bool SameName(const char* a, const char* b)
{
    return a && b && AsciiCase::Equal(a, b);
}

}  // namespace

bool WDialogTemplate::Register(const WDialogTemplate& dialogTemplate)
{
    if (!dialogTemplate.name || !*dialogTemplate.name) {
        return false;
    }
    // Taken by reference so a template of the same name replaces the earlier pointer in place and
    // keeps its position; the registry thus never holds two entries with the same name.
    for (const WDialogTemplate*& known : Registry()) {
        if (SameName(known->name, dialogTemplate.name)) {
            known = &dialogTemplate;
            return true;
        }
    }
    Registry().push_back(&dialogTemplate);
    return true;
}

const WDialogTemplate* WDialogTemplate::Find(const WResourceID& id)
{
    // Templates are registered only by name, so a numeric ID never finds one.
    if (id.IsNumber()) {
        return nullptr;
    }
    const WString name = id.GetName();
    for (const WDialogTemplate* known : Registry()) {
        if (SameName(known->name, name.GetText())) {
            return known;
        }
    }
    return nullptr;
}
