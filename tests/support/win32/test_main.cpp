// Entry of every window and form test program on Windows: the toolkit's GUI and the
// modal-window watcher.
#include "support/guitest.h"

#include "toolkit/widgets/wapplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (!WApplication::InitializeGui(argc, argv)) {
        return 1;
    }
    guitest::InstallModalWatcher();
    const int result = RUN_ALL_TESTS();
    WApplication::ShutdownGui();
    return result;
}
