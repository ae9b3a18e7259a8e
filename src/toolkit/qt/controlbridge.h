// Inside the toolkit only: the link from a control's widget to the control object.
#pragma once

#include <QObject>

class WControl;

// Carries a bound control's widget signals and events (focus, dropped files) to the
// control object.
class ControlBridge : public QObject {
public:
    explicit ControlBridge(WControl* control) : control(control) {}

    // Null once released; signals still queued then reach nobody.
    WControl* control;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Cuts the bridge from widget and control; it is deleted later, as it may be inside
    // one of its own calls.
    void Release();
};
