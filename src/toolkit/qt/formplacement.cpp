// Placing forms and dialogs: the template's place or the owner's centre, kept on the screen.
#include "toolkit/qt/formplacement.h"

#include "toolkit/qt/dialogunits.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/widgets/wfont.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The frame the window system draws around form: known once its window is mapped on some
// systems, at creation on others; until then the owner's frame, drawn alike, stands in.
QMargins FrameMargins(const QWidget* form, const QWidget* owner)
{
    for (const QWidget* window : {form, owner}) {
        if (window && window->windowHandle()) {
            const QMargins margins = window->windowHandle()->frameMargins();
            if (!margins.isNull()) {
                return margins;
            }
        }
    }
    return {};
}

const QScreen* ScreenFor(const QWidget* owner, QPoint place)
{
    if (owner && owner->screen()) {
        return owner->screen();
    }
    if (const QScreen* screen = QGuiApplication::screenAt(place)) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

// Moves a window, frame included, into area as little as it can; a window larger than
// the area keeps its top-left corner on it.
QPoint KeepOnScreen(const QRect& outer, const QRect& area)
{
    const int x = qMax(area.left(), qMin(outer.left(), area.right() + 1 - outer.width()));
    const int y = qMax(area.top(), qMin(outer.top(), area.bottom() + 1 - outer.height()));
    return QPoint(x, y);
}

// The outer corner that centres a window of outer size on around.
QPoint CentredOn(const QRect& around, QSize outer)
{
    return around.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

}  // namespace

QPoint FormPlace(const QWidget* form, const WDialogTemplate& t, const QWidget* owner)
{
    if (owner) {
        owner = owner->window();
    }
    const QSize outer = form->size().grownBy(FrameMargins(form, owner));
    const QScreen* screen = ScreenFor(owner, form->pos());
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QPoint place;
    if (t.style & WStyle::Centered) {
        place = CentredOn(owner ? owner->frameGeometry() : area, outer);
    } else {
        // As the platform's dialog manager counts: the window's outer corner, from the
        // owner's client area.
        const QFont font = t.font ? QtBridge::ToQFont(WFont(WString(t.font))) : QApplication::font();
        const PixelRect r = DialogUnitsToPixels(MeasureDialogBaseUnits(font), t.x, t.y, t.width, t.height);
        const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : area.topLeft();
        place = origin + QPoint(r.x, r.y);
    }
    return area.isEmpty() ? place : KeepOnScreen(QRect(place, outer), area);
}

namespace {

// Centres a dialog of Qt's own on its owner when it is first shown, when its frame is
// known, and keeps it on the screen; Qt's own placement leaves a frame on a tight screen
// partly off it.
class PlaceWhenShown : public QObject {
public:
    PlaceWhenShown(QWidget* dialog, const QWidget* owner) : QObject(dialog), owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog == parent()) {
            const QSize outer = dialog->size().grownBy(FrameMargins(dialog, owner_));
            const QScreen* screen = ScreenFor(owner_, dialog->pos());
            if (screen) {
                const QRect area = screen->availableGeometry();
                const QPoint centred = CentredOn(owner_ ? owner_->frameGeometry() : area, outer);
                dialog->move(KeepOnScreen(QRect(centred, outer), area));
            }
            dialog->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<const QWidget> owner_;
};

}  // namespace

void KeepQtDialogOnScreen(QWidget* dialog, const QWidget* owner)
{
    if (owner) {
        owner = owner->window();
    }
    const QScreen* screen = ScreenFor(owner, dialog->pos());
    if (!screen) {
        return;
    }
    const QSize room = screen->availableGeometry().size().shrunkBy(FrameMargins(dialog, owner));
    // Before it is shown, a dialog nobody resized takes its size hint.
    const QSize wanted = dialog->testAttribute(Qt::WA_Resized) ? dialog->size() : dialog->sizeHint();
    if (wanted.width() > room.width() || wanted.height() > room.height()) {
        dialog->resize(wanted.boundedTo(room).expandedTo(dialog->minimumSizeHint()));
    }
    dialog->installEventFilter(new PlaceWhenShown(dialog, owner));
}
