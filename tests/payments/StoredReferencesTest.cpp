// A stored voucher keeps its own job and employee when it is saved again, although the job has
// been completed and the employee has left since (the lists offer only open jobs and current
// employees); only a change the user makes replaces them.
#include "PaymentsFixture.h"

#include "payments/BankPayments.h"
#include "payments/CashPayments.h"
#include "payments/GeneralJournal.h"
#include "support/StoredReferences.h"

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

class StoredReferencesTest : public PaymentsTest {
protected:
    // A voucher of the kind naming the fixture's job and employee, which are then closed.
    qint64 storeWithReferences(const VoucherKind &kind)
    {
        VoucherInput in = input("5", {"100"});
        if (kind.tranType == TranTypeCashPayment) {
            in.accountCode = AccCashInHand;
            in.accountName = "Cash in Hand";
        } else if (kind.tranType == TranTypeGeneralJournal) {
            in.accountCode = 0;
            in.accountName.clear();
            in.lines.push_back(line(AccCashInHand, "Cash in Hand", std::nullopt, Money::parse("100")));
        }
        in.jobText = "7 (Painting)";
        in.jobId = jobId;
        in.empText = "Sara Khan";
        in.empId = empId;
        const qint64 tranNo = VoucherStore(session().posting(), kind).post(in);
        closeReferences(db(), jobId, empId);
        return tranNo;
    }
    template <class Screen> void reSaveKeepsThem(const VoucherKind &kind)
    {
        SCOPED_TRACE(kind.screenCaption.toStdString());
        const qint64 tranNo = storeWithReferences(kind);
        auto s = expectReferencesKeptOnReSave<Screen>(session(), boxes, tranNo, {jobId, "7 (Painting)"},
                                                      {empId, "Sara Khan"});
        // Emptied by the user, they are dropped.
        session().LedgerRef = tranNo;
        session().LOpen = true;
        s->EditingRecord();
        s->JobList->setEditText(QString());
        s->EmpList->setEditText(QString());
        s->SaveBttn_Click();
        EXPECT_EQ(storedReferences(db(), tranNo), std::make_pair(qint64(0), qint64(0)));
        closeReferences(db(), jobId, empId, false);
    }
};

TEST_F(StoredReferencesTest, ReSavingKeepsACompletedJobAndADepartedEmployee)
{
    reSaveKeepsThem<BankPayments>(BankPaymentKind());
    reSaveKeepsThem<CashPayments>(CashPaymentKind());
    reSaveKeepsThem<GeneralJournal>(GeneralJournalKind());
}

} // namespace
