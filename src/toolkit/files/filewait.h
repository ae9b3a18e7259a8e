// Waiting inside a file operation on the GUI thread without the windows freezing: the
// backend in use keeps them painting and answering the system meanwhile.
#pragma once

#include <chrono>

class FileWait {
public:
    // What the window backend does for a wait. User input waits in the queue meanwhile, so
    // nobody starts another operation from inside this one.
    struct Backend {
        void (*begin)();                           // shows the wait cursor
        void (*pause)(std::chrono::milliseconds);  // waits so long, windows answering
        void (*end)();                             // gives the cursor back
    };
    // Installed by the window backend when the GUI starts; null (the default) sleeps.
    static void SetBackend(const Backend* backend);
    // The wait of the window backend in use, defined in its folder.
    static const Backend& WindowBackend();

    FileWait() = default;
    // Ends the wait cursor if a pause showed it.
    ~FileWait();
    FileWait(const FileWait&) = delete;
    FileWait& operator=(const FileWait&) = delete;

    // Waits about duration; the first pause of this wait shows the wait cursor.
    void Pause(std::chrono::milliseconds duration);

private:
    const Backend* begun_ = nullptr;
};
