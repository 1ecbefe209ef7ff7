// Every kind of date box takes "15-09-2026" typed the way dates are written: the voucher entry
// screens, the report dialogs, the financial years and the search dialogs. Tabbed into and typed
// key by key, the box holds that date and no key lands in another control of the window. Pasted,
// a date is read the same way: an impossible one is refused with the typed message, never moved
// to another day, and one written without separators or with slashes is taken.
#include "ledgers/IncomeStatement.h"
#include "payments/CashPayments.h"
#include "payments/FindCashPayments.h"
#include "support/Fixtures.h"
#include "years/FinancialYears.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

using namespace kevra;
using namespace kevra::test;

namespace {

// What the window's other boxes hold, to show that nothing typed reached them.
QStringList otherBoxes(QWidget *window, const QDateEdit *typedInto)
{
    QStringList held;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            held << box->objectName() + QLatin1Char('=') + box->text();
    }
    for (const QDateEdit *date : window->findChildren<QDateEdit *>()) {
        if (date != typedInto)
            held << date->objectName() + QLatin1Char('=') + date->date().toString(Qt::ISODate);
    }
    return held;
}

// The control Tab leaves for the date box.
QWidget *controlBefore(QDateEdit *date)
{
    for (QWidget *w = date->previousInFocusChain(); w && w != date; w = w->previousInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !date->isAncestorOf(w))
            return w;
    }
    return nullptr;
}

void expectTypedDateTaken(QWidget *window, QDateEdit *date, const ScriptedMsgBox &boxes)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(date->isVisible() && date->isEnabled());
    QWidget *before = controlBefore(date);
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    const QStringList othersBefore = otherBoxes(window, date);
    const int boxesBefore = boxes.count();

    for (const char c : std::string("15-09-2026"))
        QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(date->date(), QDate(2026, 9, 15));
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(otherBoxes(window, date), othersBefore);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), date);
    EXPECT_EQ(date->date(), QDate(2026, 9, 15));
    EXPECT_EQ(otherBoxes(window, date), othersBefore);
    EXPECT_EQ(boxes.count(), boxesBefore) << boxes.lastText().toStdString();
}

void expectPastedDateReadAsTyped(QWidget *window, QDateEdit *date, const ScriptedMsgBox &boxes)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    date->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), date);
    const QDate held = date->date();
    const QStringList othersBefore = otherBoxes(window, date);
    for (const char *impossible : {"31-04-2027", "29-02-2027"}) {
        const int before = boxes.count();
        QGuiApplication::clipboard()->setText(impossible);
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), before + 1) << impossible;
        EXPECT_EQ(boxes.lastText(), QString(impossible) + " is not a date.");
        EXPECT_EQ(date->date(), held) << impossible;
    }
    for (const char *pasted : {"15092026", "15/09/2026"}) {
        date->setDate(held);
        const int before = boxes.count();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), before) << boxes.lastText().toStdString();
        EXPECT_EQ(date->date(), QDate(2026, 9, 15)) << pasted;
    }
    EXPECT_EQ(otherBoxes(window, date), othersBefore);
}

using DateBoxCheck = void (*)(QWidget *window, QDateEdit *date, const ScriptedMsgBox &boxes);

// Runs `check` on a date box of every kind: a voucher screen's, a report dialog's, the financial
// years' and a search dialog's.
void onEveryKindOfDateBox(Session &session, const ScriptedMsgBox &boxes, DateBoxCheck check)
{
    {
        SCOPED_TRACE("cash payments");
        payments::CashPayments screen(session);
        check(&screen, screen.TrDate, boxes);
    }
    {
        SCOPED_TRACE("income statement");
        ledgers::IncomeStatement dialog(session);
        dialog.Period[2]->click();
        check(&dialog, dialog.DateTo, boxes);
    }
    {
        SCOPED_TRACE("financial years");
        years::FinancialYears dialog(session);
        check(&dialog, dialog.FYDate[0], boxes);
    }
    {
        SCOPED_TRACE("find cash payments");
        payments::CashPayments screen(session);
        payments::FindCashPayments dialog(session, &screen);
        const int byDate = dialog.ColList->findText(QStringLiteral("Date"), Qt::MatchContains);
        ASSERT_GE(byDate, 0);
        dialog.ColList->setCurrentIndex(byDate);
        check(&dialog, dialog.TrDate, boxes);
    }
}

TEST_F(SessionTest, EveryKindOfDateBoxTakesADateTypedWithSeparators)
{
    onEveryKindOfDateBox(session(), boxes, expectTypedDateTaken);
}

TEST_F(SessionTest, EveryKindOfDateBoxReadsAPastedDateAsTyped)
{
    onEveryKindOfDateBox(session(), boxes, expectPastedDateReadAsTyped);
}

} // namespace
