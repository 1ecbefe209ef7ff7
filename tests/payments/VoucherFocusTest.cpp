// The keyboard walk of the payment and journal screens: the serial has the focus when a screen
// opens, and Tab walks the header in reading order, the grid, the remarks, the cancel tick and
// the buttons left to right, round to the serial again.
#include "PaymentsFixture.h"

#include "payments/BankPayments.h"
#include "payments/CashPayments.h"
#include "payments/GeneralJournal.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QTest>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

TEST_F(PaymentsTest, TabWalksEachVoucherScreenInReadingOrderFromTheSerial)
{
    const QStringList tail{"Grid",     "Desc",    "CancelOption", "AddBttn",  "SaveBttn", "CancelBttn",
                           "DelBttn",  "EditBttn", "RetBttn",     "PrevBttn", "NextBttn"};
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<VoucherFrame>(Session &)> make;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"bank payments", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<BankPayments>(s); },
         QStringList{"DocNo", "TrDate", "BankCode", "ChqNo", "ChqDt", "JobList", "EmpList"} + tail +
             QStringList{"PrintBill(0)", "PrintBill(1)", "CA"}},
        {"cash payments", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<CashPayments>(s); },
         QStringList{"DocNo", "TrDate", "BankCode", "JobList", "EmpList"} + tail + QStringList{"PrintBill(0)", "PrintBill(1)", "CA"}},
        {"journal", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<GeneralJournal>(s); },
         QStringList{"DocNo", "TrDate", "JobList", "EmpList"} + tail + QStringList{"PrintBill(1)", "CA"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = c.make(session());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_EQ(names(tabWalk(c.expected.size() + 1)), names(c.expected + QStringList{"DocNo"}));
    }
}

TEST_F(PaymentsTest, EnterInTheBankCodeGoesToTheNameAndTabOnToTheCheque)
{
    // The name box is no Tab stop, but the focus Enter puts there goes on in the screen's order.
    BankPayments screen(session());
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.BankCode->setFocus();
    QTest::keyClick(screen.BankCode, Qt::Key_Return);
    EXPECT_EQ(names(tabWalk(2)), "BankAcc, ChqNo");
}

} // namespace
