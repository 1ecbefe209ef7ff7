/*
 * Builds a small entry screen over test data and takes it down again. SetUp first writes a bank
 * group and six accounts, then loads the session's account list, and only then creates the model
 * and the picker that work with it. The widgets are children of one screen, which therefore owns
 * them. Through focus() and listedCodes() a test moves between the boxes and reads what the picker
 * offers.
 */
#include "WidgetFixture.h"

#include <QListView>
#include <QTest>

namespace kevra::test {

void WidgetTest::SetUp()
{
    SessionTest::SetUp();
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
    const char *accounts[][3] = {
        {"11001001", "City Bank (Acc No. 123)", "110"},
        {"11001002", "Bank of Hope (Acc No. 50%_off)", "110"},
        {"11001003", "O'Brien Savings", "110"},
        {"11001004", "Western BANK Ltd", "110"},
        {"11001005", "Trust 500 Account", "110"},
        {"60001003", "Bank Charges", "600"},
    };
    for (const auto &a : accounts) {
        // Bank Charges has type 600 and so goes under 60001: a search for "bank" matches its name,
        // but its type sets it apart.
        const int level2 = QString(a[2]) == "110" ? 11001 : 60001;
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                  {QString(a[0]).toLongLong(), QString(a[1]), QString(a[2]).toInt(), level2});
    }
    session().AccListRst.load(db());

    screen = std::make_unique<QWidget>();
    screen->resize(1000, 700);
    BankCode = new QLineEdit(screen.get());
    BankCode->setObjectName("BankCode");
    BankCode->setMaxLength(8);
    BankCode->setGeometry(144, 20, 100, 22);
    BankAcc = new QLineEdit(screen.get());
    BankAcc->setReadOnly(true);
    BankAcc->setGeometry(250, 20, 300, 22);
    Remarks = new QLineEdit(screen.get());
    Remarks->setGeometry(144, 50, 400, 22);
    Grid = new ui::VoucherLineGrid(screen.get());
    Grid->setGeometry(16, 280, 930, 300);
    Lines = new ui::VoucherLineModel(session().AccListRst, ui::PaymentLineColumns(), screen.get());
    Grid->setLineModel(Lines);
    Grid->PadGridRows(ui::PaymentGridCapacity);
    Picker = new ui::AccountPicker(session(), screen.get());
    Picker->attachCodeBox(BankCode, BankAcc, ui::AccountScope::Bank);
    Picker->attachGrid(Grid);
    QWidget::setTabOrder(BankCode, BankAcc);
    QWidget::setTabOrder(BankAcc, Remarks);
    QWidget::setTabOrder(Remarks, Grid);

    screen->show();
    screen->activateWindow();
    // Focus needs an active window. When this wait fails, SetUp stops here and the test body is
    // not run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    focus(Remarks);
}

void WidgetTest::TearDown()
{
    // The screen goes first because its picker and model were built on the session that the base
    // class takes down next.
    screen.reset();
    SessionTest::TearDown();
}

void WidgetTest::focus(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

QList<qint64> WidgetTest::listedCodes() const
{
    QList<qint64> codes;
    for (const ui::PickEntry &e : Picker->entries())
        codes << e.code;
    return codes;
}

} // namespace kevra::test
