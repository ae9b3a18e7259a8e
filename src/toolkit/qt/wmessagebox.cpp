// Message boxes with Japanese button texts and the platform's answer ids.
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wmessagebox_p.h"

#include "toolkit/qt/modalrunner.h"
#include "toolkit/qt/qtbridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

// Maps the icon bits of a style, which Show has already masked with 0xF0, to Qt's icon. Any other
// value, 0 included, gives no icon.
QMessageBox::Icon IconOf(std::uint32_t icon)
{
    switch (icon) {
    case WMessageBox::IconStop:
        return QMessageBox::Critical;
    case WMessageBox::IconQuestion:
        return QMessageBox::Question;
    case WMessageBox::IconExclamation:
        return QMessageBox::Warning;
    case WMessageBox::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The platform's box without a Cancel button ignores Escape; Qt's would close unanswered.
class EscapeBlocker : public QObject {
public:
    using QObject::QObject;

    // Consumes every Escape key press before the box sees it, so Escape neither closes the box nor
    // picks a button. All other events go on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" with one line break rather than two.
QString ShownText(const WString& message)
{
    QString text = QtBridge::ToQString(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

int MessageBoxBackend::Show(const WMessageBox& message, const std::vector<MessageBoxButtons::Button>& specs)
{
    // qobject_cast gives null when the application object is only a QCoreApplication, and then no
    // widget can be made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return WMessageBox::AnswerFailed;
    }
    const std::uint32_t style = message.GetStyle();
    ModalRunner runner(message.GetOwner());
    // The QPointer becomes null if the box is deleted during the modal run, for instance together
    // with its owner widget. The check after RunModalDialog relies on that.
    QPointer<QMessageBox> box = new QMessageBox(runner.Native().owner);
    box->setWindowTitle(QtBridge::ToQString(message.GetCaption()));
    // With plain text, markup-like characters in the message show as typed.
    box->setTextFormat(Qt::PlainText);
    box->setText(ShownText(message.GetMessage()));
    box->setIcon(IconOf(style & 0xF0u));
    box->setWindowModality(Qt::ApplicationModal);
    std::vector<std::pair<QPushButton*, int>> buttons;
    QPushButton* escape = nullptr;
    for (const MessageBoxButtons::Button& spec : specs) {
        // One role for all keeps the platform's button order.
        QPushButton* button = box->addButton(QtBridge::ToQString(spec.text), QMessageBox::ActionRole);
        buttons.emplace_back(button, spec.answer);
        // A Cancel button answers Escape, and so does the only button of a one-button box. If
        // several buttons answer Cancel, the last one wins.
        if (spec.answer == WMessageBox::AnswerCancel || specs.size() == 1) {
            escape = button;
        }
    }
    // Bits 8-11 of the style pick the default button by its position. For example, style 0x100
    // gives index 1, the second button. An index past the last button falls back to the first.
    const std::size_t defaultIndex = (style >> 8) & 0xFu;
    box->setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].first);
    if (escape) {
        box->setEscapeButton(escape);
    } else {
        // Without Cancel the box must be answered: no Escape, no close box.
        box->setWindowFlag(Qt::WindowCloseButtonHint, false);
        // The filter is a child of the box, so it is deleted with it.
        box->installEventFilter(new EscapeBlocker(box));
    }

    RunModalDialog(box);

    int answer = WMessageBox::AnswerFailed;
    if (box) {
        // If no button was clicked, the box counts as answered by the escape button. If there is
        // no escape button either, the answer stays AnswerFailed.
        const QAbstractButton* clicked = box->clickedButton();
        if (!clicked) {
            clicked = escape;
        }
        // Buttons are matched by pointer, and the answer is the id stored with that button.
        for (const auto& [button, id] : buttons) {
            if (button == clicked) {
                answer = id;
            }
        }
        // The box is deleted here because its owner may outlive this call.
        delete box;
    }
    return answer;
}
