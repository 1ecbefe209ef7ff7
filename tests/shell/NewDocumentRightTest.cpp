// The new-document right of every voucher and sale screen is checked on Add and on the save of a
// new document, whatever opened the screen: a menu (with the right withdrawn since) or a
// drill-down, which checks only the browse right.
#include "common/session/Codes.h"
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"

#include <QCoreApplication>

using namespace kevra;
using namespace kevra::test;

namespace {

struct EntryScreen {
    const char *name;
    int tranType;
    int newRight;
    int menuIndex; // in the Vouchers menu
    bool drillDown; // reached from ledgers and reports by its document type
};

const EntryScreen kScreens[] = {
    {"BankPayments", TranTypeBankPayment, RightBankPaymentsNew, 100, true},
    {"CashPayments", TranTypeCashPayment, RightCashPaymentsNew, 70, true},
    {"GeneralJournal", TranTypeGeneralJournal, RightGeneralJournalNew, 130, true},
    {"SaleInvoicesSimple", TranTypeSaleInvoice, RightInvoicesNew, 30, true},
    {"SaleReturns", TranTypeSaleReturn, RightCreditNotesNew, 40, true},
    {"BankReceipts", TranTypeBankReceipt, RightBankReceiptsNew, 110, true},
    {"CashReceipts", TranTypeCashReceipt, RightCashReceiptsNew, 80, true},
    {"Quotations", TranTypeQuotation, RightQuotationsNew, 10, false},
    {"SaleOrders", TranTypeSaleOrder, RightSaleOrdersNew, 20, false},
};

enum class OpenedBy { Menu, DrillDownToStored, DrillDownToMissing };
enum class Action { Add, Save };

class NewDocumentRightTest : public ParentTest {
protected:
    db::Connection &db() { return parent->session.Kevraconn; }
    qint64 changes() { return db().scalar("SELECT total_changes()").toLongLong(); }
    QString refusalOf(int right)
    {
        return "You do not have access to " +
               db().scalar("SELECT RightType FROM userrights WHERE RightID = ?", {right}).toString();
    }
    // Opens the screen for an operator refused its new-document right; nullptr when it did not open.
    QWidget *open(const EntryScreen &s, OpenedBy how)
    {
        if (how == OpenedBy::Menu) {
            // Opened while the right was allowed; withdrawn while the screen stays open.
            setRight(s.newRight, 2, false);
            parent->MenuItem_Click(MenuGroup::SalMod, s.menuIndex);
            setRight(s.newRight, 2, true);
        } else {
            setRight(s.newRight, 2, true);
            const qint64 tranNo = how == OpenedBy::DrillDownToStored ? storedDocument(s.tranType) : 999999;
            parent->session.OpenVoucherByTranType(s.tranType, tranNo);
        }
        QCoreApplication::processEvents();
        return parent->childScreen(QString::fromLatin1(s.name));
    }
    qint64 storedDocument(int tranType)
    {
        return db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "UserAdded", "UserEdited"},
                           {1, "2026-08-01", tranType, 1, 1, 1});
    }
};

TEST_F(NewDocumentRightTest, AddAndSavingANewDocumentAreRefusedHoweverTheScreenWasOpened)
{
    struct Case {
        OpenedBy how;
        Action action;
    };
    const Case cases[] = {
        {OpenedBy::Menu, Action::Add},
        {OpenedBy::Menu, Action::Save},
        {OpenedBy::DrillDownToStored, Action::Add},
        {OpenedBy::DrillDownToMissing, Action::Add},
        {OpenedBy::DrillDownToMissing, Action::Save},
    };
    int checked = 0;
    for (const EntryScreen &s : kScreens) {
        for (const Case &c : cases) {
            if (c.how != OpenedBy::Menu && !s.drillDown)
                continue;
            SCOPED_TRACE(testing::Message() << s.name << " opened by " << int(c.how) << ", action " << int(c.action));
            logInAs(2);
            QWidget *screen = open(s, c.how);
            ASSERT_NE(screen, nullptr);
            boxes.clear();
            const qint64 before = changes();
            const qint64 documents = db().scalar("SELECT COUNT(*) FROM Transactions").toLongLong();
            QMetaObject::invokeMethod(screen, c.action == Action::Add ? "AddBttn_Click" : "SaveBttn_Click");
            EXPECT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.lastText(), refusalOf(s.newRight));
            EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
            EXPECT_EQ(changes(), before);
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Transactions").toLongLong(), documents);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 39);
}

} // namespace
