// Entry of the program: answers --help and --version, readies the settings folder, and
// hands the command line and the application object to the runner.
#include "app/applicationclass.h"
#include "app/commandlineoptions.h"
#include "toolkit/files/processservices.h"
#include "settings/settingsfolder.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = AnswerForOption(arguments)) {
        ProcessServices::ShowCommandLineAnswer(*answer);
        return 0;
    }
    ApplicationClass application(SettingsFolder::Prepare());
    return RunApplication(argc, argv, application);
}
