// The wait of a file operation: the backend's, or a plain sleep without windows.
#include "toolkit/files/filewait.h"

#include <thread>

namespace {

const FileWait::Backend* installed = nullptr;

}  // namespace

void FileWait::SetBackend(const Backend* backend)
{
    installed = backend;
}

FileWait::~FileWait()
{
    if (begun_) {
        begun_->end();
    }
}

void FileWait::Pause(std::chrono::milliseconds duration)
{
    if (!installed) {
        std::this_thread::sleep_for(duration);
        return;
    }
    if (!begun_) {
        begun_ = installed;
        begun_->begin();
    }
    begun_->pause(duration);
}
