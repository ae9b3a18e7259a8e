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
    // done runs once, from the event loop, after the paint of the first window that counts
    // is complete; by default every window counts.
    explicit FirstPaintWatcher(std::function<void()> done, std::function<bool(const QWidget*)> counts = nullptr)
        : done_(std::move(done)), counts_(std::move(counts))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow() && (!counts_ || counts_(static_cast<QWidget*>(object)))) {
            seen_ = true;
            // The children of the window are painted after it in the same pass.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    std::function<void()> done_;
    std::function<bool(const QWidget*)> counts_;
    bool seen_ = false;
};
