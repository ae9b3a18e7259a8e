// Message boxes with Japanese button texts and the platform's answer ids.
#include "toolkit/widgets/wmessagebox.h"

#include "toolkit/qt/modalrunner.h"
#include "toolkit/qt/qtbridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

struct ButtonSpec {
    const char8_t* text;
    int answer;
};

std::vector<ButtonSpec> ButtonsOf(std::uint32_t set)
{
    constexpr ButtonSpec ok{u8"OK", WMessageBox::AnswerOK};
    constexpr ButtonSpec cancel{u8"キャンセル", WMessageBox::AnswerCancel};
    constexpr ButtonSpec abort{u8"中止(&A)", WMessageBox::AnswerAbort};
    constexpr ButtonSpec retry{u8"再試行(&R)", WMessageBox::AnswerRetry};
    constexpr ButtonSpec ignore{u8"無視(&I)", WMessageBox::AnswerIgnore};
    constexpr ButtonSpec yes{u8"はい(&Y)", WMessageBox::AnswerYes};
    constexpr ButtonSpec no{u8"いいえ(&N)", WMessageBox::AnswerNo};
    switch (set) {
    case WMessageBox::ButtonsOK:
        return {ok};
    case WMessageBox::ButtonsOKCancel:
        return {ok, cancel};
    case WMessageBox::ButtonsAbortRetryIgnore:
        return {abort, retry, ignore};
    case WMessageBox::ButtonsYesNoCancel:
        return {yes, no, cancel};
    case WMessageBox::ButtonsYesNo:
        return {yes, no};
    case WMessageBox::ButtonsRetryCancel:
        return {retry, cancel};
    default:
        return {};
    }
}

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

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString ShownText(const WString& message)
{
    QString text = QtBridge::ToQString(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

WMessageBox::WMessageBox() = default;

WMessageBox::~WMessageBox() = default;

void WMessageBox::SetButtons(std::uint32_t buttons)
{
    style_ = (style_ & ~0xFu) | (buttons & 0xFu);
}

void WMessageBox::SetIcon(std::uint32_t icon)
{
    style_ = (style_ & ~0xF0u) | (icon & 0xF0u);
}

int WMessageBox::Show()
{
    const std::vector<ButtonSpec> specs = ButtonsOf(style_ & 0xFu);
    if (specs.empty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return AnswerFailed;
    }
    ModalRunner runner(owner_);
    QPointer<QMessageBox> box = new QMessageBox(runner.Owner());
    box->setWindowTitle(QtBridge::ToQString(caption_));
    box->setTextFormat(Qt::PlainText);
    box->setText(ShownText(message_));
    box->setIcon(IconOf(style_ & 0xF0u));
    box->setWindowModality(Qt::ApplicationModal);
    std::vector<std::pair<QPushButton*, int>> buttons;
    QPushButton* escape = nullptr;
    for (const ButtonSpec& spec : specs) {
        // One role for all keeps the platform's button order.
        QPushButton* button = box->addButton(QtBridge::ToQString(spec.text), QMessageBox::ActionRole);
        buttons.emplace_back(button, spec.answer);
        if (spec.answer == AnswerCancel || specs.size() == 1) {
            escape = button;
        }
    }
    const std::size_t defaultIndex = (style_ >> 8) & 0xFu;
    box->setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].first);
    if (escape) {
        box->setEscapeButton(escape);
    } else {
        // Without Cancel the box must be answered: no Escape, no close box.
        box->setWindowFlag(Qt::WindowCloseButtonHint, false);
        box->installEventFilter(new EscapeBlocker(box));
    }

    runner.Run(box);

    int answer = AnswerFailed;
    if (box) {
        const QAbstractButton* clicked = box->clickedButton();
        if (!clicked) {
            clicked = escape;
        }
        for (const auto& [button, id] : buttons) {
            if (button == clicked) {
                answer = id;
            }
        }
        delete box;
    }
    return answer >= 1 && answer <= 9 ? answer : AnswerFailed;
}
