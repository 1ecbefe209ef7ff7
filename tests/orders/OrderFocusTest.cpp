// The keyboard walk of the sale order and quotation screens: the serial has the focus when a
// screen opens, and Tab walks the screen's order round to the serial again. The sale order's
// order is its own (the buttons as the order screen ranks them); the quotation follows the
// other sale documents' pattern with its contact, terms and conditions and conversion buttons.
#include "SaleOrderFixture.h"

#include "orders/Quotations.h"
#include "orders/SaleOrders.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

using namespace kevra;
using namespace kevra::orders;
using namespace kevra::test;

namespace {

TEST_F(SaleOrderTest, TabWalksTheOrderAndQuotationScreensInTheirOrderFromTheSerial)
{
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<sales::SaleDocumentFrame>(Session &)> make;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"sale order", [](Session &s) -> std::unique_ptr<sales::SaleDocumentFrame> { return std::make_unique<SaleOrders>(s); },
         {"DocNo",    "TrDate",   "PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel",     "D1",
          "D1Dt",     "Terms",    "JobList",      "EmpList",      "Grid",         "Desc",         "CancelOption",
          "PrevBttn", "NextBttn", "CA",           "AddBttn",      "SaveBttn",     "CancelBttn",   "DelBttn",
          "ConvertBttn4", "EditBttn", "RetBttn", "PrintBill"}},
        {"quotation", [](Session &s) -> std::unique_ptr<sales::SaleDocumentFrame> { return std::make_unique<Quotations>(s); },
         {"DocNo",    "TrDate",   "PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel",    "PartyContact",
          "D1",       "D1Dt",     "Terms",        "EmpList",      "Grid",         "Conditions",  "TermsDef",
          "Desc",     "CancelOption", "PrevBttn", "NextBttn",     "AddBttn",      "SaveBttn",    "CancelBttn",
          "DelBttn",  "EditBttn", "RetBttn",      "SetBttn",      "CA",           "PrintBill(0)", "ConvertBttn",
          "ConvertBttn4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = c.make(session());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_EQ(names(tabWalk(c.expected.size() + 1)), names(c.expected + QStringList{"DocNo"}));
    }
}

TEST_F(SaleOrderTest, SpaceTypedWhileTabbingFromTheHeaderToTheGridNeverTicksCancel)
{
    SaleOrders screen(session());
    screen.show();
    QApplication::setActiveWindow(&screen);
    for (int i = 0; i < 20 && focusedControl() != "Grid"; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(focusedControl(), "Grid");
    EXPECT_FALSE(screen.CancelOption->isChecked());
}

TEST_F(SaleOrderTest, TabInTheLineDetailsMovesOnToTheGrid)
{
    SaleOrders screen(session());
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.Lines->setData(screen.Lines->index(0, sales::ColDescription), QStringLiteral("Banner"));
    screen.Grid->setFocus();
    screen.Grid->setCurrentIndex(screen.Lines->index(0, sales::ColDescription));
    QTest::keyClick(screen.Grid, Qt::Key_F4);
    ASSERT_TRUE(screen.Grid->SerialBox->hasFocus());
    QTest::keyClicks(screen.Grid->SerialBox, "3 x 6 ft");
    QTest::keyClick(screen.Grid->SerialBox, Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), "Grid");
    EXPECT_EQ(screen.Lines->details(0), "3 x 6 ft");
}

} // namespace
