// Floors of the start-up figures: Qt starts and shows one empty dialog, then ends. With the
// argument "text" the dialog holds one line of Japanese in the machine's Japanese font, so
// that what starting the font system costs shows on its own.
#include "firstpaint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv)
{
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QDialog dialog;
    if (text) {
        dialog.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
        auto* label = new QLabel(QString::fromUtf8(u8"ヘッダ　含む文字列　決定　キャンセル"), &dialog);
        label->move(10, 10);
    }
    FirstPaintWatcher watcher([] { QApplication::quit(); });
    dialog.show();
    return app.exec();
}
