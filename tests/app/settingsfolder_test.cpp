// Where a started program leaves its settings: a copy in a folder of its own keeps them
// beside itself; the program installed under /usr writes nothing into its own folder and
// keeps them in the user's configuration folder.
#include "app/applicationclass.h"

#include "forms/main/form1.h"
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "settings/settingsfolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Host("kori"));
        folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\n");
        fs::create_directories(folder.Host("home"));
        fs::create_directories(folder.Host("program"));
    }

    UserFolders User() const { return {folder.Host("config"), folder.Host("home")}; }

    // A first start: the INI dialog asks for KORIMAIL.ini, the user gives it, then closes
    // the main form.
    void StartOnce(const WString& settings)
    {
        guitest::ActOnNextDialog([&](guitest::Handle dialog) {
            guitest::ReplaceText(guitest::FindControl(dialog, "textb_1"), folder.Host("kori/KORIMAIL.ini"));
            guitest::PressButton(guitest::FindControl(dialog, "cb_2"));
        });
        // The first timer may fire inside the dialog's loop: wait there for the main form.
        std::vector<std::unique_ptr<guitest::Later>> tries;
        std::function<void()> closeMainForm = [&] {
            if (main_form != nullptr && main_form->IsVisible()) {
                guitest::PressButton(guitest::FindControl(guitest::WindowOf(*main_form), "cb_6"));
            } else {
                tries.push_back(std::make_unique<guitest::Later>(closeMainForm, 10));
            }
        };
        tries.push_back(std::make_unique<guitest::Later>(closeMainForm));
        ApplicationClass application(settings);
        EXPECT_EQ(RunApplication(0, nullptr, application), 0);
    }

    static void ExpectSettingsIn(const std::string& dir)
    {
        for (const char* name : SettingsFolder::kFileNames) {
            EXPECT_TRUE(fs::is_regular_file(dir + "/" + name)) << dir << "/" << name;
        }
    }

    TempFolder folder;
};

// The installed program's folder under /usr, read-only to users (mode 0555). The superuser
// may write into it all the same, so for him the test makes a real one for its own time: a
// rule that asked whether the folder can be written would then put the settings there.
// Anyone else cannot make one, and cannot write into any folder there either.
class SharedProgramFolder {
public:
    SharedProgramFolder()
    {
        std::error_code error;
        if (::geteuid() == 0) {
            const std::string candidate = "/usr/lib/mok-test-" + std::to_string(::getpid());
            if (fs::create_directory(candidate, error)) {
                fs::permissions(candidate, fs::perms(0555), error);
                path_ = candidate;
                made_ = true;
            }
        }
    }
    ~SharedProgramFolder()
    {
        if (made_) {
            std::error_code ignored;
            fs::permissions(path_, fs::perms::owner_all, ignored);
            fs::remove_all(path_, ignored);
        }
    }
    WString Program() const { return WString(path_.c_str()) + "/"; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(path_, ignored)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

private:
    std::string path_ = "/usr/lib/mok";
    bool made_ = false;
};

TEST_F(SettingsPlaceTest, AProgramInAWritableFolderOfItsOwnKeepsItsSettingsBesideItself)
{
    const WString program = folder.Program("program/");
    const WString settings = SettingsFolder::Prepare(program, User());
    ASSERT_EQ(settings, program);

    StartOnce(settings);
    ExpectSettingsIn(folder.Host("program"));
    EXPECT_FALSE(folder.Exists("config")) << "no configuration folder for a portable copy";
}

TEST_F(SettingsPlaceTest, TheProgramUnderUsrWritesNothingBesideItself)
{
    const SharedProgramFolder shared;
    const std::vector<std::string> before = shared.Names();

    StartOnce(SettingsFolder::Prepare(shared.Program(), User()));

    ExpectSettingsIn(folder.Host("config/mok"));
    EXPECT_EQ(shared.Names(), before) << "nothing beside the program, even for the superuser";
}

TEST_F(SettingsPlaceTest, TheFirstStartUnderUsrKeepsTheHeaderListsOfTheEarlierPackage)
{
    fs::create_directories(folder.Host("home/.local/lib/mok"));
    folder.Write("home/.local/lib/mok/mok", "copy of the old program");
    folder.Write("home/.local/lib/mok/mokxxx.ini",
                 "[Global]\r\nKorimailiniPlace=" + folder.Host("kori/KORIMAIL.ini") + "\r\n");
    folder.Write("home/.local/lib/mok/select.rdf", "X-MINE:\r\n");
    folder.Write("home/.local/lib/mok/noselect.rdf", "TO:\r\n");

    const WString settings = SettingsFolder::Prepare(WString("/usr/lib/mok/"), User());

    // The remembered INI file is found, so no dialog; the header box offers the user's list.
    std::vector<std::string> offered;
    const guitest::Later closing([&] {
        for (int i = 0; i < main_form->combo_1->GetCount(); ++i) {
            offered.emplace_back(main_form->combo_1->GetItemText(i).Bytes());
        }
        guitest::PressButton(guitest::FindControl(guitest::WindowOf(*main_form), "cb_6"));
    });
    ApplicationClass application(settings);
    EXPECT_EQ(RunApplication(0, nullptr, application), 0);
    EXPECT_EQ(offered, std::vector<std::string>{"X-MINE:"});
    EXPECT_EQ(folder.Read("config/mok/noselect.rdf"), "TO:\r\n");
    EXPECT_FALSE(folder.Exists("config/mok/mok"));
}

}  // namespace
