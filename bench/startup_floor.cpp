// Floors of the start-up figures: Qt starts and shows one empty dialog, then ends. With the
// argument "text" the dialog holds one line of Japanese in the machine's Japanese font, so
// that what starting the font system costs shows on its own; with "controls" it holds the
// main form's controls as plain widgets in that font, read from the form's template, so that
// what Qt itself spends on them shows on its own.
#include "firstpaint.h"
#include "forms/main/form1_template.h"
#include "plainwidgets.h"
#include "toolkit/core/wresourceid.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv)
{
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    const bool controls = argc > 1 && std::strcmp(argv[1], "controls") == 0;
    QApplication app(argc, argv);
    QDialog dialog;
    if (text || controls) {
        dialog.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    }
    if (text) {
        auto* label = new QLabel(QString::fromUtf8(u8"ヘッダ　含む文字列　決定　キャンセル"), &dialog);
        label->move(10, 10);
    }
    if (controls) {
        RegisterForm1Template();
        const WDialogTemplate* form = WDialogTemplate::Find(WResourceID("ID_Form1"));
        if (form == nullptr) {
            return 2;
        }
        bench::AddPlainControls(&dialog, *form);
    }
    FirstPaintWatcher watcher([] { QApplication::quit(); });
    dialog.show();
    return app.exec();
}
