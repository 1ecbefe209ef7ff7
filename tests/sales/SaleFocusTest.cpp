// The keyboard walk of the invoice and credit note screens: the serial has the focus when a
// screen opens, Tab walks the header in reading order, the grid, the discount and amount, the
// remarks, the cancel tick and the buttons left to right; and Tab in the line details box moves
// on to the grid instead of storing a Tab character in the details.
#include "InvoiceFixture.h"

#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturns.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

struct SaleScreenCase {
    const char *screen;
    std::function<std::unique_ptr<SaleDocumentFrame>(Session &)> make;
    QStringList expected;
};

std::vector<SaleScreenCase> saleScreens()
{
    const QStringList customer{"DocNo", "TrDate", "PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel", "D1", "D1Dt"};
    const QStringList afterGrid{"Discount", "Received", "Desc",     "CancelOption", "PrevBttn", "NextBttn",
                                "AddBttn",  "SaveBttn", "CancelBttn", "DelBttn",    "EditBttn", "RetBttn"};
    return {
        {"invoice", [](Session &s) -> std::unique_ptr<SaleDocumentFrame> { return std::make_unique<SaleInvoicesSimple>(s); },
         customer + QStringList{"D2", "D2Dt", "Terms", "IncomeCode", "JobList", "EmpList", "Grid"} + afterGrid +
             QStringList{"SetBttn", "CA", "PrintBill(0)", "PrintBill(1)"}},
        {"credit note", [](Session &s) -> std::unique_ptr<SaleDocumentFrame> { return std::make_unique<SaleReturns>(s); },
         customer + QStringList{"Terms", "IncomeCode", "JobList", "EmpList", "Grid"} + afterGrid +
             QStringList{"CA", "PrintBill(0)", "PrintBill(1)"}},
    };
}

std::unique_ptr<SaleDocumentFrame> openActive(const SaleScreenCase &c, Session &session)
{
    auto screen = c.make(session);
    screen->show();
    QApplication::setActiveWindow(screen.get());
    return screen;
}

TEST_F(InvoiceTest, TabWalksEachSaleScreenInReadingOrderFromTheSerial)
{
    for (const SaleScreenCase &c : saleScreens()) {
        SCOPED_TRACE(c.screen);
        auto screen = openActive(c, session());
        EXPECT_EQ(names(tabWalk(c.expected.size() + 1)), names(c.expected + QStringList{"DocNo"}));
    }
}

TEST_F(InvoiceTest, TabInTheLineDetailsMovesOnToTheGridAndStoresNoTabCharacter)
{
    for (const SaleScreenCase &c : saleScreens()) {
        SCOPED_TRACE(c.screen);
        auto screen = openActive(c, session());
        screen->Lines->setData(screen->Lines->index(0, ColDescription), QStringLiteral("Design"));
        screen->Grid->setFocus();
        screen->Grid->setCurrentIndex(screen->Lines->index(0, ColDescription));
        QTest::keyClick(screen->Grid, Qt::Key_F4);
        ASSERT_TRUE(screen->Grid->SerialBox->hasFocus());
        QTest::keyClicks(screen->Grid->SerialBox, "A4");
        QTest::keyClick(screen->Grid->SerialBox, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(focusedControl(), "Grid");
        EXPECT_FALSE(screen->Grid->SerialTxt->isVisible());
        EXPECT_EQ(screen->Lines->details(0), "A4");
        // Back in the box, Shift+Tab also leaves it, for the references before it.
        screen->Grid->setCurrentIndex(screen->Lines->index(0, ColDescription));
        QTest::keyClick(screen->Grid, Qt::Key_F4);
        ASSERT_TRUE(screen->Grid->SerialBox->hasFocus());
        QTest::keyClick(screen->Grid->SerialBox, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedControl(), "EmpList");
        EXPECT_EQ(screen->Lines->details(0), "A4");
    }
}

} // namespace
