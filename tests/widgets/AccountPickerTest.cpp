#include "WidgetFixture.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace kevra;
using namespace kevra::ui;
using kevra::test::WidgetTest;

using Codes = QList<qint64>;

TEST_F(WidgetTest, PickListMatchesTypedTextLiterallyWithoutRegardToCase)
{
    const struct {
        AccountScope scope;
        QString typed;
        Codes codes;
    } cases[] = {
        {AccountScope::Bank, "bank", {11001001, 11001002, 11001004}},
        {AccountScope::All, "BANK", {11001001, 11001002, 11001004, 60001003}},
        {AccountScope::Bank, "50%", {11001002}}, // not "500": % is a character, not a wildcard
        {AccountScope::Bank, "%", {11001002}},
        {AccountScope::Bank, "_", {11001002}},
        {AccountScope::Bank, "5_0", {}},
        {AccountScope::Bank, "o'b", {11001003}},
        {AccountScope::Bank, "[a-z]", {}},
        {AccountScope::Bank, "1  city", {11001001}}, // the code, two blanks and the name
        {AccountScope::Bank, "", {11001001, 11001002, 11001003, 11001004, 11001005}},
        {AccountScope::Cash, "", {10001001}},
        {AccountScope::Customers, "walk", {12001001}},
        {AccountScope::Income, "sale", {40001001, 40001002}},
        {AccountScope::Cash, "bank", {}},
    };
    for (const auto &c : cases) {
        Codes got;
        for (const PickEntry &e : pickEntries(session().AccListRst, c.scope, c.typed))
            got << e.code;
        EXPECT_EQ(got, c.codes) << c.typed.toStdString() << " in scope " << int(c.scope);
    }
    EXPECT_EQ(pickEntries(session().AccListRst, AccountScope::Cash, "").value(0).display(),
              "10001001  Cash in Hand");
}

TEST_F(WidgetTest, TypingInTheBankBoxListsMatchingBanksAndEnterInTheListTakesOne)
{
    focus(BankCode);
    const qint64 queriesBefore = db().preparedCount();
    QTest::keyClicks(BankCode, "bank");
    EXPECT_TRUE(Picker->listShown());
    EXPECT_EQ(listedCodes(), Codes({11001001, 11001002, 11001004}));
    // The list sits right under the box.
    EXPECT_EQ(Picker->AccCodeList()->pos(), QPoint(BankCode->x(), BankCode->y() + BankCode->height()));

    QTest::keyClick(BankCode, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Picker->AccCodeList()->hasFocus());
    EXPECT_EQ(Picker->currentCode(), 11001001); // the first match is highlighted
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Down);
    EXPECT_EQ(Picker->currentCode(), 11001002);
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_EQ(BankCode->text(), "11001002");
    EXPECT_EQ(BankAcc->text(), "Bank of Hope (Acc No. 50%_off)");
    EXPECT_TRUE(BankAcc->hasFocus());
    EXPECT_FALSE(Picker->listShown());
    // Filtering and look-ups read the shared account list, never the database.
    EXPECT_EQ(db().preparedCount(), queriesBefore);
}

TEST_F(WidgetTest, EscInTheBoxEmptiesItAndHidesTheList)
{
    focus(BankCode);
    QTest::keyClicks(BankCode, "city");
    ASSERT_TRUE(Picker->listShown());
    QTest::keyClick(BankCode, Qt::Key_Escape);
    EXPECT_EQ(BankCode->text(), "");
    EXPECT_FALSE(Picker->listShown());
    QTest::keyClick(BankCode, Qt::Key_Shift); // the next key with an empty box shows nothing
    EXPECT_FALSE(Picker->listShown());
    EXPECT_EQ(Picker->entries().size(), 5); // the whole bank scope again
}

TEST_F(WidgetTest, EnterInTheBoxKeepsTheTypedCodeAndMovesToTheNameBox)
{
    focus(BankCode);
    QTest::keyClicks(BankCode, "11001004");
    ASSERT_TRUE(Picker->listShown());
    QTest::keyClick(BankCode, Qt::Key_Up); // into the list: it highlights its first row
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Escape); // back: the box is emptied
    EXPECT_EQ(BankCode->text(), "");
    EXPECT_TRUE(BankCode->hasFocus());

    QTest::keyClicks(BankCode, "1100100"); // five banks match; the first is not taken
    QTest::keyClick(BankCode, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Picker->listShown());
    EXPECT_TRUE(BankAcc->hasFocus());
    EXPECT_NE(BankCode->text(), "11001001");
    EXPECT_EQ(BankCode->text(), ""); // no account has that code: cleared on leaving
}

TEST_F(WidgetTest, LeavingTheBoxKeepsAnyAccountsCodeAndClearsAnythingElse)
{
    const struct {
        QString typed;
        QString kept;
        QString name;
    } cases[] = {
        {"10001001", "10001001", "Cash in Hand"}, // a cash account in a bank box: accepted
        {"11001003", "11001003", "O'Brien Savings"},
        {"City", "", ""},         // a name fragment
        {"99999999", "", ""},     // a number that is no account's code
        {"50%", "", ""},
    };
    for (const auto &c : cases) {
        BankCode->setText("11001001");
        focus(BankCode);
        EXPECT_EQ(BankCode->selectedText(), "11001001");
        QTest::keyClicks(BankCode, c.typed); // replaces the selected text
        QTest::keyClick(BankCode, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(BankCode->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(BankAcc->text(), c.name) << c.typed.toStdString();
    }
}

TEST_F(WidgetTest, NameFollowsTheCodeAsTypedAndAnEmptyAccountListLeavesItAlone)
{
    QList<QLineEdit *> changed;
    QObject::connect(Picker, &AccountPicker::codeChanged, [&](QLineEdit *box) { changed << box; });
    BankCode->setText("10001001");
    EXPECT_EQ(BankAcc->text(), "Cash in Hand");
    BankCode->setText("1000100");
    EXPECT_EQ(BankAcc->text(), "");
    BankCode->setText("12001001");
    EXPECT_EQ(BankAcc->text(), "Walk-in Customer");
    EXPECT_EQ(changed.size(), 3); // the screen refreshes its balance after every change

    session().AccListRst.close();
    BankCode->setText("10001001");
    EXPECT_EQ(BankAcc->text(), "Walk-in Customer");
    focus(BankCode);
    focus(Remarks);
    EXPECT_EQ(BankCode->text(), "10001001"); // no list to check it against: kept
    BankCode->setText("abc");
    EXPECT_EQ(BankAcc->text(), "");
}

TEST_F(WidgetTest, DoubleClickReturnsToTheBoxWhileEnterGoesOnToTheName)
{
    focus(BankCode);
    QTest::keyClicks(BankCode, "hope");
    QTest::keyClick(BankCode, Qt::Key_Down);
    QListView *list = Picker->AccCodeList();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QSignalSpy clicks(list, &QListView::doubleClicked);
    // A double click is a press followed by a double-click press on the same row.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(BankCode->text(), "11001002");
    EXPECT_EQ(BankAcc->text(), "Bank of Hope (Acc No. 50%_off)");
    EXPECT_TRUE(BankCode->hasFocus());
}

TEST_F(WidgetTest, HideTimerHidesTheListOnlyOnceThePickerHasLostTheFocus)
{
    focus(BankCode);
    QTest::keyClicks(BankCode, "bank");
    QTest::keyClick(BankCode, Qt::Key_Down); // into the list: the picker keeps the focus
    ASSERT_TRUE(Picker->IListTimer().isActive());
    Picker->HidePickList();
    EXPECT_TRUE(Picker->listShown());
    EXPECT_TRUE(Picker->PickerActive());

    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Escape);
    QTest::keyClicks(BankCode, "trust");
    ASSERT_TRUE(Picker->listShown());
    focus(Remarks); // leaving the picker altogether
    EXPECT_FALSE(Picker->PickerActive());
    EXPECT_TRUE(Picker->IListTimer().isActive());
    QTest::qWait(700);
    EXPECT_FALSE(Picker->listShown());
    EXPECT_FALSE(Picker->IListTimer().isActive());
}

TEST_F(WidgetTest, GridCodeEditOpensTheListUnderEarlyRowsAndOverLaterOnes)
{
    focus(Grid);
    const int rows[] = {0, 4, 5, 8};
    for (int row : rows) {
        const QModelIndex cell = Lines->index(row, 0);
        Grid->setCurrentIndex(cell);
        QTest::keyClick(Grid, Qt::Key_F2);
        ASSERT_TRUE(Picker->listShown()) << row;
        const QRect r = Grid->visualRect(cell);
        const QPoint rowTop = screen->mapFromGlobal(Grid->viewport()->mapToGlobal(r.topLeft()));
        const QRect list = Picker->AccCodeList()->geometry();
        EXPECT_EQ(list.left(), rowTop.x()) << row;
        if (row < 5)
            EXPECT_EQ(list.top(), rowTop.y() + r.height()) << row;
        else
            EXPECT_EQ(list.bottom() + 1, rowTop.y()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Grid->setCurrentIndex(Lines->index(row, 2)); // leaving the code column hides the list
        EXPECT_FALSE(Picker->listShown()) << row;
    }
}

// Esc ends the cell's edit, putting its code back, and the list goes with it; it stays away
// for as long as the cell is not edited again.
TEST_F(WidgetTest, EscInTheGridHidesTheListWithTheEdit)
{
    focus(Grid);
    Lines->setData(Lines->index(0, 0), QStringLiteral("11001001"));
    Grid->setCurrentIndex(Lines->index(0, 0));
    QTest::keyClick(Grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, Grid);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, '9');
    ASSERT_TRUE(Picker->listShown());
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines->accCode(0), 11001001);
    EXPECT_FALSE(Picker->listShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Picker->listShown());
    EXPECT_TRUE(Grid->hasFocus());
}

TEST_F(WidgetTest, TypingInTheGridFiltersAllAccountsAndTheListFillsTheRow)
{
    focus(Grid);
    Grid->setCurrentIndex(Lines->index(0, 0));
    QTest::keyClick(Grid, 'b'); // starts the edit
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, Grid);
    QTest::keyClicks(editor, "ank");
    EXPECT_TRUE(Picker->listShown());
    EXPECT_EQ(listedCodes(), Codes({11001001, 11001002, 11001004, 60001003}));

    QTest::keyClick(editor, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Picker->AccCodeList()->hasFocus());
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_End);
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines->accCode(0), 60001003);
    EXPECT_EQ(Lines->text(0, 1), "Bank Charges");
    EXPECT_TRUE(Grid->hasFocus());
    EXPECT_FALSE(Picker->listShown());

    // Leaving the code column resets the list to all accounts.
    Grid->setCurrentIndex(Lines->index(0, 2));
    EXPECT_EQ(Picker->entries().size(), session().AccListRst.count());
}

TEST_F(WidgetTest, EscInTheListLeavesTheGridCellAsItWas)
{
    Lines->setData(Lines->index(0, 0), "10001001");
    focus(Grid);
    Grid->setCurrentIndex(Lines->index(0, 0));
    QTest::keyClick(Grid, 't');
    QTest::keyClicks(QApplication::focusWidget(), "rust");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(Picker->AccCodeList(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Grid->hasFocus());
    EXPECT_EQ(Lines->accCode(0), 10001001);
    EXPECT_EQ(Lines->text(0, 1), "Cash in Hand");
}

TEST_F(WidgetTest, AClickOutsideTheListHidesItAndReachesItsTarget)
{
    QListView *list = Picker->AccCodeList();
    focus(BankCode);
    QTest::keyClicks(BankCode, "bank");
    ASSERT_TRUE(Picker->listShown());
    EXPECT_FALSE(list->testAttribute(Qt::WA_TransparentForMouseEvents)); // typing: the list takes clicks
    QTest::mouseClick(Remarks, Qt::LeftButton);
    EXPECT_FALSE(Picker->listShown());
    EXPECT_TRUE(Remarks->hasFocus());

    // Left by Tab, the list lingers for the hide timer but lets clicks through to what is under it.
    focus(BankCode);
    QTest::keyClicks(BankCode, "trust");
    ASSERT_TRUE(Picker->listShown());
    focus(Remarks);
    ASSERT_TRUE(Picker->listShown());
    EXPECT_TRUE(list->testAttribute(Qt::WA_TransparentForMouseEvents));
    focus(BankCode);
    EXPECT_FALSE(list->testAttribute(Qt::WA_TransparentForMouseEvents));
}
