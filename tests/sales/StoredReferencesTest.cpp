// A stored invoice or credit note keeps its own job and employee when it is saved again,
// although the job has been completed and the employee has left since.
#include "InvoiceFixture.h"

#include "common/session/Codes.h"
#include "sales/CreditNotePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturns.h"
#include "support/StoredReferences.h"

#include <functional>

using namespace kevra;
using namespace kevra::test;

namespace {

class StoredReferencesTest : public InvoiceTest {
protected:
    // A paid-up document naming the fixture's job and employee, stored by `post`; then both close.
    qint64 storeWithReferences(const std::function<qint64(sales::SaleDocumentInput &)> &post)
    {
        sales::SaleDocumentInput in = invoice("1", {{"Print", "1", "500"}}, "0", "500");
        in.jobText = "7 (Brochure)";
        in.jobId = jobId;
        in.empText = "Sara Khan";
        in.empId = empId;
        const qint64 tranNo = post(in);
        closeReferences(db(), jobId, empId);
        return tranNo;
    }
    StoredReference job() const { return {jobId, "7 (Brochure)"}; }
    StoredReference employee() const { return {empId, "Sara Khan"}; }
};

TEST_F(StoredReferencesTest, ReSavedInvoiceKeepsACompletedJobAndADepartedEmployee)
{
    const qint64 tranNo = storeWithReferences([this](sales::SaleDocumentInput &in) { return post(in); });
    expectReferencesKeptOnReSave<sales::SaleInvoicesSimple>(session(), boxes, tranNo, job(), employee());
}

TEST_F(StoredReferencesTest, ReSavedCreditNoteKeepsACompletedJobAndADepartedEmployee)
{
    const qint64 tranNo = storeWithReferences([this](sales::SaleDocumentInput &in) {
        in.incomeCode = QString::number(AccSaleReturns);
        in.incomeName = "Sale Returns";
        in.d1 = "12";
        return sales::postCreditNote(session().posting(), in);
    });
    expectReferencesKeptOnReSave<sales::SaleReturns>(session(), boxes, tranNo, job(), employee());
}

} // namespace
