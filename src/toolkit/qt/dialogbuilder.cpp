// Builds a form's window and controls from its dialog template.
#include "toolkit/qt/dialogbuilder.h"

#include "toolkit/qt/dialogunits.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/qt/checkboxwidget.h"
#include "toolkit/qt/formplacement.h"
#include "toolkit/qt/formwidget.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/rowtableview.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/qt/widgetsizing.h"
#include "toolkit/widgets/formlayout_p.h"
#include "toolkit/widgets/wfont.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

namespace {

// Horizontal and vertical alignment are chosen apart: a style with CenterText alone gives
// AlignHCenter | AlignTop, and no flags give AlignLeft | AlignTop.
Qt::Alignment LabelAlignment(std::uint32_t style)
{
    Qt::Alignment alignment = (style & WStyle::CenterText) ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (style & WStyle::VCenterText) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

// Returns a new widget owned by parent for the item's kind, or nullptr for a kind not listed,
// which BuildFormWindow skips.
QWidget* CreateControl(const WDialogItemTemplate& item, QWidget* parent)
{
    const QString caption = QtBridge::ToQString(item.caption);
    switch (item.kind) {
    case WControlKind::PushButton: {
        auto* button = new QPushButton(caption, parent);
        // Qt's own Enter handling of buttons is off; the form routes Enter.
        button->setAutoDefault(false);
        return button;
    }
    case WControlKind::CheckBox:
        return new CheckBoxWidget(caption, parent);
    case WControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        // Labels wrap unless the template asks for NoWordWrap.
        label->setWordWrap(!(item.style & WStyle::NoWordWrap));
        label->setAlignment(LabelAlignment(item.style));
        return label;
    }
    case WControlKind::TextBox: {
        auto* edit = new QLineEdit(caption, parent);
        // An edit gets Qt's frame only when the template gives it Border or ClientEdge.
        edit->setFrame((item.style & WStyle::Border) || (item.exStyle & WExStyle::ClientEdge));
        edit->setReadOnly(item.style & WStyle::ReadOnly);
        return edit;
    }
    case WControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        // A DropDownList combo is not editable, so only an editable one takes the caption as its
        // edit text.
        combo->setEditable(!(item.style & WStyle::DropDownList));
        if (combo->isEditable()) {
            combo->setEditText(caption);
        }
        return combo;
    }
    case WControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        // A list box has a window text of its own that it never shows.
        list->setWindowTitle(caption);
        return list;
    }
    case WControlKind::ListView: {
        // ListView items become a row table: whole rows are selected, several at once, and cells
        // are never edited.
        auto* table = new RowTableView(parent);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the list, as it leaves every other control.
        table->setTabKeyNavigation(false);
        table->setWordWrap(false);
        table->setShowGrid(false);
        table->verticalHeader()->hide();
        // Rows of one height are placed without asking for any row's size.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Each row is the font's line height plus 4 pixels.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setHighlightSections(false);
        table->setWindowTitle(caption);
        return table;
    }
    }
    return nullptr;
}

}  // namespace

// Window flags come first, then font and size, then placement, then the controls.
FormWidget* BuildFormWindow(WForm* form, FormPrivate* d, const WDialogTemplate& t, QWidget* owner, bool modal)
{
    auto* window = new FormWidget(form);
    // CustomizeWindowHint keeps only the title, system menu and close button listed here; the
    // minimize and maximize buttons are added only when the template's style asks for them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (t.style & WStyle::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (t.style & WStyle::MaximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    window->setWindowFlags(flags);
    if (modal) {
        window->setWindowModality(Qt::ApplicationModal);
    }
    window->setWindowTitle(QtBridge::ToQString(t.caption));

    // Every pixel size below comes from base, so the template's font, or the application font when
    // it names none, decides the form's scale.
    const QFont font = t.font ? QtBridge::ToQFont(WFont(WString(t.font))) : QApplication::font();
    window->setFont(font);
    const DialogBaseUnits base = MeasureDialogBaseUnits(font);

    const PixelRect frame = DialogUnitsToPixels(base, t.x, t.y, t.width, t.height);
    window->resize(frame.width, frame.height);
    // Not Resizable: fixed at the template size. Resizable with a stretch item: the template size
    // is the smallest allowed. Resizable otherwise: no limit is set.
    if (!(t.style & WStyle::Resizable)) {
        window->setFixedSize(frame.width, frame.height);
    } else if (FormLayout::StretchItem(t)) {
        window->setMinimumSize(frame.width, frame.height);
    }
    window->base = base;
    // A first place now; the form takes its final one when it is first shown (FormWidget).
    window->placement = &t;
    window->owner = owner;
    window->move(FormPlace(window, t, owner));
    if (owner) {
        // The owner is a window of its own, not the parent widget: disabling the owner
        // while this form is modal must not disable the form with it.
        window->winId();
        // An owner without a native window yet gets no transient link.
        if (QWindow* ownerHandle = owner->window()->windowHandle()) {
            window->windowHandle()->setTransientParent(ownerHandle);
        }
    }

    // Qt's focus chain follows creation order, so template order is the tab order.
    for (const WDialogItemTemplate& item : t.items) {
        QWidget* control = CreateControl(item, window);
        if (!control) {
            // Skipped items get no widget and are not recorded in d.
            continue;
        }
        const PixelRect r = DialogUnitsToPixels(base, item.x, item.y, item.width, item.height);
        control->setGeometry(r.x, r.y, r.width, r.height);
        if (item.kind == WControlKind::ComboBox) {
            // For a combo box the template height is handed to SetComboTotalHeight with the
            // control rather than left as the widget's own height.
            SetComboTotalHeight(control, r.height);
        }
        if (item.kind == WControlKind::Label) {
            // Labels never take focus; other controls reach focus by Tab only with TabStop, and
            // otherwise only by click.
            control->setFocusPolicy(Qt::NoFocus);
        } else {
            control->setFocusPolicy((item.style & WStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        }
        if (item.style & WStyle::Hidden) {
            control->setHidden(true);
        }
        if (item.style & WStyle::Disabled) {
            control->setEnabled(false);
        }
        if (item.exStyle & WExStyle::AcceptFiles) {
            control->setAcceptDrops(true);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
                // Drops on a scroll area land on its viewport, so the viewport must accept them
                // too.
                area->viewport()->setAcceptDrops(true);
            }
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            // The form window filters every push button's events.
            button->installEventFilter(window);
            if (item.style & WStyle::DefaultButton) {
                button->setDefault(true);
                // With several DefaultButton items, the last one's id is the one recorded.
                d->state.defaultButton = item.id;
            }
            if (item.style & WStyle::CancelButton) {
                d->state.cancelButton = item.id;
            }
        }
        if (item.style & WStyle::AutoSize) {
            // Fitting runs after the template geometry is set, so the caption's size replaces it.
            FitToCaption(control);
        }
        d->controls.Add(&item, control);
    }
    return window;
}
