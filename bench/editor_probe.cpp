// Header list editor probe: the real program up to its painted main form, then "設定(&W)"
// pressed, which opens the header list editor on the lists of the program folder named by
// MOK_PROBE_FOLDER. Writes the seconds from the press to the editor's first paint, and the
// most items one of its lists holds, to the file named by MOK_PROBE_REPORT, then ends: one
// opening per process, as a user meets it.
#include "app/applicationclass.h"
#include "firstpaint.h"
#include "forms/main/form1.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const char* folder = std::getenv("MOK_PROBE_FOLDER");
    const char* report = std::getenv("MOK_PROBE_REPORT");
    if (folder == nullptr || report == nullptr || !WApplication::InitializeGui(argc, argv)) {
        std::fputs("mok_editor_probe: set MOK_PROBE_FOLDER, MOK_PROBE_REPORT (and QT_QPA_PLATFORM)\n", stderr);
        return 2;
    }
    double seconds = -1;
    int items = 0;
    int code;
    {
        std::chrono::steady_clock::time_point pressed;
        // The editor is the one modal window; the main form repaints when the editor
        // disables it.
        std::unique_ptr<FirstPaintWatcher> editorPainted;
        FirstPaintWatcher mainFormPainted([&] {
            if (main_form == nullptr || !main_form->IsVisible()) {
                GetApplication()->Quit(0);
                return;
            }
            editorPainted = std::make_unique<FirstPaintWatcher>(
                [&] {
                    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
                    if (QWidget* editor = QApplication::activeModalWidget()) {
                        for (const QListWidget* list : editor->findChildren<QListWidget*>()) {
                            items = std::max(items, list->count());
                        }
                    }
                    GetApplication()->Quit(0);
                },
                [](const QWidget* window) { return window->isModal(); });
            pressed = std::chrono::steady_clock::now();
            WEventData data;
            main_form->cb_12->TriggerEvent(ClickEvent, main_form->cb_12, &data);
        });
        ApplicationClass application(WString::FromBytes(std::string(folder) + "/"));
        code = RunApplication(argc, argv, application);
    }
    WApplication::ShutdownGui();
    if (code != 0 || seconds < 0) {
        std::fputs("mok_editor_probe: the editor was not painted\n", stderr);
        return 3;
    }
    std::FILE* out = std::fopen(report, "w");
    if (out == nullptr) {
        return 4;
    }
    std::fprintf(out, "%.9f %d\n", seconds, items);
    return std::fclose(out) == 0 ? 0 : 4;
}
