// Ends a start-up probe right after its first window has been painted: the moment a user
// sees it. Plain Qt, so that the program's probe and the floor probe stop alike.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class FirstPaintWatcher : public QObject {
public:
    // done runs once, from the event loop, after the paint of the first window is complete.
    explicit FirstPaintWatcher(std::function<void()> done) : done_(std::move(done))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            seen_ = true;
            // The children of the window are painted after it in the same pass.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool seen_ = false;
};
