// Opened from the main window, as a child window among others, each entry screen has the focus
// on its first control: the date on the receipts, the serial everywhere else.
#include "shell/ShellFixtures.h"
#include "support/FocusWalk.h"

#include <QApplication>

using namespace kevra;
using namespace kevra::test;

namespace {

TEST_F(ParentTest, EntryScreensOpenAsChildWindowsWithTheFocusOnTheirFirstControl)
{
    parent->show();
    QApplication::setActiveWindow(parent.get());
    const std::vector<std::pair<const char *, const char *>> cases{
        {"BankReceipts", "TrDate"},     {"CashReceipts", "TrDate"},       {"BankPayments", "DocNo"},
        {"CashPayments", "DocNo"},      {"GeneralJournal", "DocNo"},      {"SaleInvoicesSimple", "DocNo"},
        {"SaleReturns", "DocNo"},       {"Quotations", "DocNo"},          {"SaleOrders", "DocNo"},
    };
    for (const auto &[screen, first] : cases) {
        SCOPED_TRACE(screen);
        // The administrator holds every right; the link opens the screen as the menu does.
        parent->openLink(QString::fromLatin1(screen), 1);
        QWidget *child = parent->childScreen(QString::fromLatin1(screen));
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(focusedControl(), QString::fromLatin1(first));
        EXPECT_TRUE(child->isAncestorOf(QApplication::focusWidget()));
    }
}

} // namespace
