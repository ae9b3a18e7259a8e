// Anything with a window: text, enabled state, visibility, font, name.
#pragma once

#include "toolkit/core/weventgenerator.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/text/wstring.h"

#include <memory>

class WFont;
struct WWindowPrivate;

class WWindow : public WEventGenerator {
public:
    WWindow();
    ~WWindow() override;

    // Enables or disables input to the window.
    virtual bool Enable(bool enable = true);
    // The window's own state: a control of a disabled form still reports its own.
    virtual bool IsEnabled() const;
    virtual bool SetFont(const WFont& font);
    // Changes the height in pixels of a screen at 100 %, scaled to the window's screen,
    // keeping position and width. A combo box counts its drop-down list in: the list gets
    // what the field itself does not need.
    virtual bool SetHeight(int height, bool repaint = true);
    // Stores the name; tests find the window by it. What assistive technology says is what
    // the eye sees: the caption, or the name given below.
    virtual bool SetName(const WString& name);
    // Names a window that shows no caption of its own for assistive technology: a text box,
    // combo box, list box or bare check box by the label of its row.
    bool SetAccessibleName(const WString& name);
    // Empty when the window has no text (or no window).
    virtual WString GetText() const;
    virtual bool SetText(const WString& text);
    virtual bool Show(bool show = true);
    // Destroys the window now; the object lives on until its owner deletes it.
    virtual bool Destroy();
    // Creates (forms) or binds (controls) the window; see the classes.
    virtual bool LoadWindow(WWindow* parent, const WResourceID& id);

    WString GetName() const;
    // True while the window and every window around it are shown.
    bool IsVisible() const;
    // True between a successful LoadWindow and the window's destruction.
    bool HasWindow() const;

protected:
    explicit WWindow(std::unique_ptr<WWindowPrivate> d);

private:
    friend struct ToolkitAccess;
    std::unique_ptr<WWindowPrivate> d_;
};
