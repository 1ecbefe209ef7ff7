// The keyboard walk of the receipt screens: the date has the focus when a screen opens, and Tab
// walks the controls in the screen's order; a Space typed at every stop on the way from the
// header to the grid never ticks Cancel.
#include "ReceiptsFixture.h"

#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

const QStringList kButtons{"PrevBttn", "NextBttn",   "CA",     "AddBttn",      "SaveBttn",    "CancelBttn",
                           "DelBttn",  "EditBttn",   "RetBttn", "PrintBill(0)", "PrintBill(1)"};

struct FocusCase {
    const char *screen;
    std::function<std::unique_ptr<ReceiptFrame>(Session &)> make;
    int mode; // 0 customer receipt, 1 petty receipt
    QStringList expected;
};

class ReceiptFocusTest : public ReceiptsTest {
protected:
    std::unique_ptr<ReceiptFrame> open(const FocusCase &c)
    {
        auto screen = c.make(session());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
};

TEST_F(ReceiptFocusTest, TabWalksEachReceiptScreenInItsOrderFromTheDate)
{
    const auto bank = [](Session &s) -> std::unique_ptr<ReceiptFrame> { return std::make_unique<BankReceipts>(s); };
    const auto cash = [](Session &s) -> std::unique_ptr<ReceiptFrame> { return std::make_unique<CashReceipts>(s); };
    const QStringList bankHead{"TrDate", "JobList", "EmpList", "RecOpt(0)", "BankCode", "ChqNo", "ChqBank", "ChqDt"};
    const QStringList cashHead{"TrDate", "DocNo", "JobList", "EmpList", "RecOpt(0)", "BankCode"};
    const QStringList tail = QStringList{"Desc", "CancelOption"} + kButtons;
    const std::vector<FocusCase> cases{
        {"bank, customer", bank, 0, bankHead + QStringList{"PartyCode", "AgingGrid"} + tail + QStringList{"DocNo", "AdvTxt"}},
        {"bank, petty", bank, 1, bankHead + QStringList{"Grid"} + tail + QStringList{"DocNo"}},
        {"cash, customer", cash, 0, cashHead + QStringList{"PartyCode", "AgingGrid"} + tail + QStringList{"AdvTxt"}},
        {"cash, petty", cash, 1, cashHead + QStringList{"Grid"} + tail},
    };
    for (const FocusCase &c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = open(c);
        if (c.mode == 1) {
            screen->RecOpt_Click(1);
            screen->TrDate->setFocus();
        }
        // Round the whole chain and back to the date.
        EXPECT_EQ(names(tabWalk(c.expected.size() + 1)), names(c.expected + QStringList{"TrDate"}));
    }
}

TEST_F(ReceiptFocusTest, ShiftTabWalksBackFromTheDateToTheLastControl)
{
    BankReceipts screen(session());
    screen.show();
    QApplication::setActiveWindow(&screen);
    EXPECT_EQ(names(tabWalk(4, true)), "TrDate, AdvTxt, DocNo, PrintBill(1)");
}

TEST_F(ReceiptFocusTest, SpaceTypedWhileTabbingFromTheHeaderToTheGridNeverTicksCancel)
{
    for (bool bankScreen : {true, false}) {
        SCOPED_TRACE(bankScreen ? "bank" : "cash");
        std::unique_ptr<ReceiptFrame> screen;
        if (bankScreen)
            screen = std::make_unique<BankReceipts>(session());
        else
            screen = std::make_unique<CashReceipts>(session());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // A Space on the petty option switches the mode: the walk then meets the petty grid.
        for (int i = 0; i < 30 && focusedControl() != "AgingGrid" && focusedControl() != "Grid"; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_TRUE(focusedControl() == "AgingGrid" || focusedControl() == "Grid") << focusedControl().toStdString();
        EXPECT_FALSE(screen->CancelOption->isChecked());
    }
}

} // namespace
