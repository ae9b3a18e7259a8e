// The running program: message loop, quit requests and the global-object list.
#pragma once

#include "toolkit/core/weventgenerator.h"

#include <functional>
#include <memory>
#include <vector>

class WApplication : public WEventGenerator {
public:
    WApplication();
    ~WApplication() override;

    // Runs the message loop until a quit request; returns its code. A quit requested while
    // no loop ran makes it return at once.
    int RunMessageLoop();
    // Ends every running message loop, nested ones (modal forms, message boxes, file
    // dialogs) included; remembered until a message loop has returned for it.
    void Quit(int code = 0);

    // Adds an object to be made by CreateGlobalObjects.
    void AddGlobalObject(std::function<std::unique_ptr<WObject>()> create);
    // Creates every listed object not yet made, in list order.
    void CreateGlobalObjects();
    // Destroys every listed object, in list order.
    void DestroyGlobalObjects();

    // Makes the process's windowing side ready (once): the toolkit's own Japanese texts,
    // quit only on request. RunApplication calls it; a program that runs forms without
    // RunApplication calls it first. False, with one line on stderr, without a display.
    static bool InitializeGui(int argc, char** argv);
    // Ends what InitializeGui started; windows still open are closed with it.
    static void ShutdownGui();

private:
    struct GlobalObject {
        std::function<std::unique_ptr<WObject>()> create;
        std::unique_ptr<WObject> object;
    };
    std::vector<GlobalObject> globalObjects_;
};

// The application object; the most recently made one that still exists, or null.
WApplication* GetApplication();
