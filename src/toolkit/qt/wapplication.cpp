// The running program on Qt: the message loop, quit requests and the GUI's start.
#include "toolkit/widgets/wapplication.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/files/filewait.h"
#include "toolkit/qt/messageloops_p.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

// The QApplication this toolkit made, if it made one.
std::unique_ptr<QApplication>& OwnedGui()
{
    static std::unique_ptr<QApplication> gui;
    return gui;
}

// Whether the Japanese translation went into the current QApplication.
bool translationLoaded = false;

bool DisplayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void LoadJapaneseTranslation(QCoreApplication* app)
{
    auto* translator = new QTranslator(app);
    // Qt's own dialog texts (file dialog labels and buttons, context menus).
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        ToolkitWarning("WApplication", "Qt's Japanese translation (qtbase_ja.qm) is not installed");
        delete translator;
    }
}

}  // namespace

int WApplication::RunMessageLoop()
{
    return MessageLoops::RunMain();
}

void WApplication::Quit(int code)
{
    MessageLoops::Quit(code);
}

bool WApplication::InitializeGui(int argc, char** argv)
{
    if (!QCoreApplication::instance()) {
        if (!DisplayAvailable()) {
            std::fputs("No display found (DISPLAY is not set); run the program on a desktop or under xvfb-run.\n", stderr);
            return false;
        }
        // QApplication keeps argc and argv for its whole life and takes its own options out
        // of them: it gets copies, so the program's command line stays as it was given.
        static int guiArgc;
        static std::vector<char*> guiArgv;
        guiArgv.assign(argv, argv + argc);
        guiArgv.push_back(nullptr);
        guiArgc = argc;
        OwnedGui() = std::make_unique<QApplication>(guiArgc, guiArgv.data());
    }
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        ToolkitWarning("WApplication::InitializeGui", "the process runs a non-GUI application object");
        return false;
    }
    // Windows come and go (modal forms, message boxes); only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // A file that waits for its turn keeps the windows painting.
    FileWait::SetBackend(&FileWait::WindowBackend());
    if (!translationLoaded) {
        translationLoaded = true;
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        LoadJapaneseTranslation(app);
    }
    return true;
}

void WApplication::ShutdownGui()
{
    FileWait::SetBackend(nullptr);
    if (OwnedGui()) {
        OwnedGui().reset();
        translationLoaded = false;
    }
}
