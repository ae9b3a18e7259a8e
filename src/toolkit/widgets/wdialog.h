// A modal form created from a dialog template.
#pragma once

#include "toolkit/widgets/wmodelessdialog.h"

class WDialog : public WModelessDialog {
public:
    WDialog();
    ~WDialog() override;

    // Creates the dialog as the modeless form does, then runs it modally: the other enabled
    // top-level windows are disabled, a loop runs until EndDialog (or a quit request), the
    // windows are enabled again and the dialog's window is destroyed. False only when the
    // dialog could not be created.
    bool LoadWindow(WWindow* parent, const WResourceID& id) override;
    // Ends the modal run; result becomes GetResult.
    virtual bool EndDialog(int result);
    // The value last given to EndDialog (0 before).
    int GetResult() const;
    // For a modal form: EndDialog(0).
    bool Destroy() override;
    bool DefaultClose() override;
};
