// A stored receipt keeps its own job and employee when it is saved again, although the job has
// been completed and the employee has left since.
#include "ReceiptsFixture.h"

#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "receipts/ReceiptStore.h"
#include "support/StoredReferences.h"

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

class StoredReferencesTest : public ReceiptsTest {
protected:
    template <class Screen> void reSaveKeepsThem(const ReceiptKind &kind, qint64 account)
    {
        SCOPED_TRACE(kind.voucher.screenCaption.toStdString());
        ReceiptInput in = pettyReceipt({"250"});
        in.voucher.accountCode = account;
        in.voucher.accountName = session().AccListRst.nameOf(account);
        in.voucher.jobText = "7 (Painting)";
        in.voucher.jobId = jobId;
        in.voucher.empText = "Sara Khan";
        in.voucher.empId = empId;
        const qint64 tranNo = ReceiptStore(session().posting(), kind).post(in);
        closeReferences(db(), jobId, empId);
        expectReferencesKeptOnReSave<Screen>(session(), boxes, tranNo, {jobId, "7 (Painting)"}, {empId, "Sara Khan"});
        closeReferences(db(), jobId, empId, false);
    }
};

TEST_F(StoredReferencesTest, ReSavedReceiptKeepsACompletedJobAndADepartedEmployee)
{
    reSaveKeepsThem<BankReceipts>(BankReceiptKind(), kBank);
    reSaveKeepsThem<CashReceipts>(CashReceiptKind(), kCash);
}

} // namespace
