// Entry of every test program: the toolkit's GUI, offscreen, and the modal-window watcher.
#include "support/guitest.h"

#include "toolkit/widgets/wapplication.h"

#include <gmock/gmock.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv)
{
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleMock(&argc, argv);
    if (!WApplication::InitializeGui(argc, argv)) {
        return 1;
    }
    guitest::InstallModalWatcher();
    const int result = RUN_ALL_TESTS();
    WApplication::ShutdownGui();
    return result;
}
