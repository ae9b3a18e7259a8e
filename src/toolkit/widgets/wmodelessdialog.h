// A form created from a dialog template that lives in the application's message loop.
#pragma once

#include "toolkit/widgets/wform.h"

class WModelessDialog : public WForm {
public:
    WModelessDialog();
    ~WModelessDialog() override;

    // Creates the window from the template named by id (controls, texts, styles, places
    // and font included), raises CreateEvent on the form and shows it unless the template
    // hides it. A missing template prints "Unable to find dialog resource" and fails.
    bool LoadWindow(WWindow* parent, const WResourceID& id) override;
    // Raises DestroyEvent, then destroys the window and unbinds its controls.
    bool Destroy() override;
    bool DefaultClose() override;

protected:
    explicit WModelessDialog(std::unique_ptr<WWindowPrivate> d);
    // Builds the window and raises CreateEvent; shared by the modal form, which blocks the
    // other windows while it is shown.
    bool CreateFromTemplate(WWindow* parent, const WResourceID& id, bool modal);
};
