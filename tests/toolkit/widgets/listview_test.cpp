// The list view: rows asked for only where shown, cells in code page 932, several rows
// selected by mouse and keys, Delete reported, the columns' titles and widths, and the
// resizable form whose list takes the room it gains; the same on every backend.
#include "support/guitest.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/text/cp932.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wlistview.h"
#include "toolkit/widgets/wmodelessdialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Control ids of the template's items. OnCreate binds each widget to its control through these, so
// they must match the ids in kItems.
constexpr int kList = 101;
constexpr int kRight = 102;
constexpr int kBelow = 103;
constexpr int kCorner = 104;

// The list sits at the top left and is the only item with Stretch. The buttons sit to its right,
// below it and at the corner, and the resize test expects them to follow the form's right edge,
// its bottom edge, or both. Positions and sizes are in dialog units of the template's font.
constexpr WDialogItemTemplate kItems[] = {
    {kList, WControlKind::ListView, nullptr, 5, 5, 150, 100, WStyle::TabStop | WStyle::Stretch},
    {kRight, WControlKind::PushButton, u8"右", 160, 5, 40, 14, WStyle::TabStop},
    {kBelow, WControlKind::PushButton, u8"下", 5, 110, 40, 14, WStyle::TabStop},
    {kCorner, WControlKind::PushButton, u8"角", 160, 110, 40, 14, WStyle::TabStop},
};
const WDialogTemplate kTemplate{"ID_ListViewForm", u8"一覧", 20, 20, 205, 130, WStyle::Resizable,
                                u8"9.ＭＳ Ｐゴシック", kItems};
// Runs during static initialization, before any test. SetUp asserts the result, so a failed
// registration fails every test at once instead of showing up as a missing template.
const bool kRegistered = WDialogTemplate::Register(kTemplate);

// Turns UTF-8 into the code page 932 bytes that cells hold. FromUtf8's result is ignored, so an
// unconvertible character leaves whatever bytes the call produced.
std::string Cp932(const char8_t* utf8)
{
    std::string bytes;
    Cp932::FromUtf8(reinterpret_cast<const char*>(utf8), bytes);
    return bytes;
}

class ListForm : public WModelessDialog {
public:
    std::unique_ptr<WListView> list;
    std::unique_ptr<WCommandButton> right, below, corner;
    // The list's Select and KeyDown events in order, logged as "Select" or "Key <code>".
    std::vector<std::string> log;
    // Each (row, column) the cell source was called with, so a test can see which rows were
    // fetched.
    std::vector<std::pair<int, int>> asked;
    // The cells by row: "r<row>c<column>", except where a test puts its own.
    std::map<std::pair<int, int>, std::string> cells;

    // Hooks OnCreate and OnDestroy for this form. The destructor unhooks the same table.
    ListForm() { ConnectEvents(kFormEvents); }
    ~ListForm() override { DisconnectEvents(kFormEvents); }

    // Runs when LoadWindow creates the window from the template. It binds the list and the buttons
    // to their controls by id, gives them the names guitest::FindControl looks up, and installs
    // the cell source. It returns false, leaving the event unconsumed.
    bool OnCreate(WObject*, WEventData*)
    {
        list = std::make_unique<WListView>();
        list->LoadWindow(this, WResourceID(kList));
        list->SetName("lv_1");
        // Widths are in dialog units, like the template's sizes.
        list->SetColumns({{WString(u8"種類"), 40}, {WString(u8"含まれる文字"), 60}});
        // The list calls this for each cell it needs. Each call is logged in asked first. A test's
        // own entry in cells wins; otherwise the text is built from the indices, so row 99999,
        // column 0 gives "r99999c0".
        list->SetCellSource([this](int row, int column) {
            asked.emplace_back(row, column);
            const auto own = cells.find({row, column});
            if (own != cells.end()) {
                // FromBytes keeps the stored bytes as they are, which is what lets a test hand in
                // a lone lead byte.
                return WString::FromBytes(own->second);
            }
            // Appended piece by piece: mingw's GCC warns falsely on "r" + std::string.
            std::string text = "r";
            text += std::to_string(row);
            text += 'c';
            text += std::to_string(column);
            return WString(text.c_str());
        });
        // OnDestroy disconnects these handlers while the list still exists, before resetting it.
        list->ConnectEvents(kListEvents, this);
        right = Button(kRight, "right");
        below = Button(kBelow, "below");
        corner = Button(kCorner, "corner");
        SetName("form");
        return false;
    }
    bool OnDestroy(WObject*, WEventData*)
    {
        list->DisconnectEvents(kListEvents, this);
        list.reset(), right.reset(), below.reset(), corner.reset();
        return false;
    }
    bool OnSelect(WObject*, WEventData*)
    {
        log.push_back("Select");
        return false;
    }
    bool OnKey(WObject*, WEventData* data)
    {
        // Logs the key by number; pressing Delete gives "Key 46" in the keys test.
        log.push_back("Key " + std::to_string(static_cast<WKeyEventData*>(data)->key));
        return false;
    }

private:
    // Binds one of the template's push buttons by id and names it for lookup.
    std::unique_ptr<WCommandButton> Button(int id, const char* name)
    {
        auto button = std::make_unique<WCommandButton>();
        button->LoadWindow(this, WResourceID(id));
        button->SetName(name);
        return button;
    }

    static const WEventTableEntry kFormEvents[];
    static const WEventTableEntry kListEvents[];
};

const WEventTableEntry ListForm::kFormEvents[] = {
    {CreateEvent, WHandler(&ListForm::OnCreate)},
    {DestroyEvent, WHandler(&ListForm::OnDestroy)},
    {NullEvent, nullptr},
};
const WEventTableEntry ListForm::kListEvents[] = {
    {SelectEvent, WHandler(&ListForm::OnSelect)},
    {KeyDownEvent, WHandler(&ListForm::OnKey)},
    {NullEvent, nullptr},
};

// Each test gets a freshly loaded form and the list's native control, found by its name "lv_1".
// TearDown destroys the form, so no window carries over into the next test.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kRegistered);
        // No owner window. Loading runs OnCreate, so form.list and the buttons exist from here on.
        ASSERT_TRUE(form.LoadWindow(nullptr, WResourceID("ID_ListViewForm")));
        view = guitest::FindControl(guitest::WindowOf(form), "lv_1");
        ASSERT_TRUE(view);
    }
    void TearDown() override { form.Destroy(); }

    ListForm form;
    guitest::Handle view;
};

TEST_F(ListViewTest, AsksOnlyForTheRowsItShows)
{
    // 100000 rows with no text stored anywhere. Text comes from the source only for the cells that
    // are asked for.
    ASSERT_TRUE(form.list->SetRowCount(100000));
    // Waits up to 2000 ms for the first paint to fetch row 0.
    EXPECT_TRUE(guitest::WaitFor([&] { return guitest::CellText(view, 0, 1) == "r0c1"; }, 2000));
    EXPECT_EQ(guitest::RowCount(view), 100000);
    // Reading row 99999 asks the source for it. That is why asked is cleared afterwards, and only
    // the paints that follow are checked.
    EXPECT_EQ(guitest::CellText(view, 99999, 0), "r99999c0");
    form.asked.clear();
    // The predicate never holds, so this just lets 100 ms of messages run.
    guitest::WaitFor([] { return false; }, 100);  // a paint or two
    for (const auto& [row, column] : form.asked) {
        EXPECT_LT(row, 200) << "a row far below the view was asked for";
    }
    EXPECT_EQ(form.list->GetRowCount(), 100000);
    EXPECT_THAT(guitest::ColumnTitles(view), ElementsAre(guitest::Utf8(u8"種類"), guitest::Utf8(u8"含まれる文字")));
}

TEST_F(ListViewTest, CellsAreCodePage932AndLongOnesAreCutOnlyWhenShown)
{
    // A double-byte character followed by 100 KiB of 'x'.
    const std::string longCell = Cp932(u8"長") + std::string(100 * 1024, 'x');
    form.cells[{0, 0}] = Cp932(u8"振り分け先");
    form.cells[{0, 1}] = longCell;
    // A lone lead byte at the end, and the NEC row's character.
    form.cells[{1, 1}] = Cp932(u8"①") + "\x81";
    ASSERT_TRUE(form.list->SetRowCount(2));
    EXPECT_EQ(guitest::CellText(view, 0, 0), guitest::Utf8(u8"振り分け先"));
    const std::string shown = guitest::CellText(view, 0, 1);
    // The control shows a cut copy, and the cut text still starts with the character and the x's.
    // rfind(prefix, 0) == 0 means "starts with".
    EXPECT_LT(shown.size(), 4096u);
    EXPECT_EQ(shown.rfind(guitest::Utf8(u8"長xxx"), 0), 0u);
    // GetCellText goes back to the source, so the program still reads all 100 KiB unchanged.
    EXPECT_EQ(form.list->GetCellText(0, 1).Bytes(), longCell);
    EXPECT_EQ(form.list->GetCellText(1, 1).Bytes(), Cp932(u8"①") + "\x81");
    EXPECT_EQ(guitest::CellText(view, 1, 1).rfind(guitest::Utf8(u8"①"), 0), 0u);
    // Row 2 is past the two rows and column 2 past the two columns; both give a null string.
    EXPECT_TRUE(form.list->GetCellText(2, 0).IsNull());
    EXPECT_TRUE(form.list->GetCellText(0, 2).IsNull());
}

TEST_F(ListViewTest, TheUserSelectsSeveralRowsWithTheMouseAndTheProgramSilently)
{
    ASSERT_TRUE(form.list->SetRowCount(10));
    guitest::SelectRows(view, {1, 4, 6});
    EXPECT_THAT(form.list->GetSelectedRows(), ElementsAre(1, 4, 6));
    EXPECT_FALSE(form.log.empty());
    EXPECT_EQ(form.log.back(), "Select");

    form.log.clear();
    // For 10 rows, -1 and 10 are out of range, and 2 appears twice. The call still returns true,
    // and the selection comes back sorted and without repeats: 2, 7.
    EXPECT_TRUE(form.list->SetSelectedRows({7, -1, 2, 10, 2}));
    EXPECT_THAT(guitest::SelectedRows(view), ElementsAre(2, 7));
    EXPECT_THAT(form.list->GetSelectedRows(), ElementsAre(2, 7));
    EXPECT_TRUE(form.log.empty()) << "the program's selection raises no event";

    // A new row count clears the selection, and this also raises no event.
    ASSERT_TRUE(form.list->SetRowCount(3));
    EXPECT_TRUE(form.list->GetSelectedRows().empty()) << "new rows: none selected";
    EXPECT_TRUE(form.log.empty());
}

TEST_F(ListViewTest, KeysMoveAndWidenTheSelectionAndDeleteIsTheForms)
{
    ASSERT_TRUE(form.list->SetRowCount(20));
    guitest::SelectRows(view, {3});
    // Each step is one key press and the selection expected after it. From row 3, Down moves to 4.
    // Shift+Down widens from 4. Up alone collapses to the row above the last one reached.
    // Shift+Home from 19 selects every row.
    const struct {
        guitest::Key key;
        guitest::Modifier modifier;
        std::vector<int> selected;
    } steps[] = {
        {guitest::Key::Down, guitest::Modifier::None, {4}},
        {guitest::Key::Down, guitest::Modifier::Shift, {4, 5}},
        {guitest::Key::Down, guitest::Modifier::Shift, {4, 5, 6}},
        {guitest::Key::Up, guitest::Modifier::None, {5}},
        {guitest::Key::End, guitest::Modifier::None, {19}},
        {guitest::Key::Home, guitest::Modifier::Shift, std::vector<int>(20)},
        {guitest::Key::End, guitest::Modifier::None, {19}},
        {guitest::Key::Home, guitest::Modifier::None, {0}},
    };
    for (const auto& step : steps) {
        guitest::PressKey(view, step.key, step.modifier);
        std::vector<int> expected = step.selected;
        // A 20-entry vector stands for all rows. Its initializer gives only the size, so the rows
        // 0 to 19 are filled in here.
        if (expected.size() == 20) {
            for (int i = 0; i < 20; ++i) {
                expected[i] = i;
            }
        }
        EXPECT_EQ(form.list->GetSelectedRows(), expected) << "after key " << static_cast<int>(step.key);
    }
    form.log.clear();
    guitest::PressKey(view, guitest::Key::Delete);
    EXPECT_THAT(form.log, ElementsAre("Key 46"));
    // The form only logs the key, so row 0 stays selected.
    EXPECT_THAT(form.list->GetSelectedRows(), ElementsAre(0)) << "Delete removes nothing itself";
}

TEST_F(ListViewTest, ColumnsAreGivenInDialogUnits)
{
    // The same width in dialog units is the same number of pixels as a control of that
    // width: the one conversion of the form's font.
    ASSERT_TRUE(form.list->SetColumns({{WString("a"), 40}, {WString("b"), 80}}));
    ASSERT_TRUE(form.list->SetRowCount(1));
    EXPECT_EQ(form.list->GetColumnCount(), 2);
    // "right" is 40 units wide in the template, like column a. Column b's 80 units should come to
    // about twice that, allowing a pixel of rounding per 40 units.
    const int button = guitest::PlaceOf(guitest::FindControl(guitest::WindowOf(form), "right")).width;  // 40 units
    const int first = guitest::ColumnWidth(view, 0);
    const int second = guitest::ColumnWidth(view, 1);
    EXPECT_NEAR(first, button, 1);
    EXPECT_NEAR(second, 2 * button, 2);
}

TEST_F(ListViewTest, TheListTakesTheRoomAResizedFormGains)
{
    const guitest::Handle window = guitest::WindowOf(form);
    // Looks each control up again, so calls made after GrowWindow see the new positions.
    const auto place = [&](const char* name) { return guitest::PlaceOf(guitest::FindControl(window, name)); };
    const guitest::Place list = guitest::PlaceOf(view);
    const guitest::Place right = place("right");
    const guitest::Place below = place("below");
    const guitest::Place corner = place("corner");
    const guitest::Place client = guitest::ClientArea(window);

    // The size change is in pixels, and the asserts check that the client area gains exactly 60 by
    // 40.
    guitest::GrowWindow(window, 60, 40);
    const guitest::Place grown = guitest::ClientArea(window);
    ASSERT_EQ(grown.width, client.width + 60);
    ASSERT_EQ(grown.height, client.height + 40);
    const guitest::Place list2 = guitest::PlaceOf(view);
    // The list keeps its top-left corner and takes all the gain.
    EXPECT_EQ(list2.x, list.x);
    EXPECT_EQ(list2.y, list.y);
    EXPECT_EQ(list2.width, list.width + 60);
    EXPECT_EQ(list2.height, list.height + 40);
    EXPECT_EQ(place("right").x, right.x + 60);
    EXPECT_EQ(place("right").y, right.y);
    EXPECT_EQ(place("below").x, below.x);
    EXPECT_EQ(place("below").y, below.y + 40);
    EXPECT_EQ(place("corner").x, corner.x + 60);
    EXPECT_EQ(place("corner").y, corner.y + 40);

    // Never smaller than its template.
    guitest::GrowWindow(window, -200, -200);
    EXPECT_GE(guitest::ClientArea(window).width, client.width);
    EXPECT_GE(guitest::ClientArea(window).height, client.height);
    EXPECT_EQ(guitest::PlaceOf(view).width, list.width + guitest::ClientArea(window).width - client.width);
}

}  // namespace
