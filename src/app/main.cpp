// Entry of the program: hands the command line and the application object to the runner.
#include "app/applicationclass.h"

int main(int argc, char** argv)
{
    ApplicationClass application;
    return RunApplication(argc, argv, application);
}
