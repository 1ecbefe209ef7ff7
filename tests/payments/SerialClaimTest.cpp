// The serial claim a save makes inside its write transaction, on its own: which serials it lets a
// new or a stored document take. It must hold without the unique index too, which an older book
// lacks, so the book here has none.
#include "PaymentsFixture.h"

#include "common/session/Codes.h"
#include "payments/SerialClaim.h"

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

class SerialClaimTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        db().exec("DROP INDEX Transactions_Serial");
        first = saveVoucher(1, "10");
        saveVoucher(2, "20");
        cashThree = saveVoucher(3, "30", false, CashPaymentKind());
    }
    qint64 first = 0, cashThree = 0;
};

TEST_F(SerialClaimTest, AllowsAFreeOrTheDocumentsOwnSerialAndRefusesOneAnotherDocumentHolds)
{
    struct Case {
        const char *what;
        int tranType;
        qint64 docNo;
        qint64 tranNo; // the document being saved; 0 for a new one
        bool refused;
    } cases[] = {
        {"new, free serial", TranTypeBankPayment, 4, 0, false},
        {"new, serial taken", TranTypeBankPayment, 1, 0, true},
        {"new, serial of another type", TranTypeBankPayment, 3, 0, false},
        {"new cash payment, serial taken", TranTypeCashPayment, 3, 0, true},
        {"stored, keeps its serial", TranTypeBankPayment, 1, first, false},
        {"stored, moves to a free serial", TranTypeBankPayment, 7, first, false},
        {"stored, moves to another's serial", TranTypeBankPayment, 2, first, true},
        {"stored, moves to a serial only another type holds", TranTypeCashPayment, 1, cashThree, false},
    };
    for (const Case &c : cases) {
        if (c.refused) {
            EXPECT_THROW(claimSerial(db(), c.tranType, 1, c.docNo, c.tranNo), DuplicateSerial) << c.what;
        } else {
            EXPECT_NO_THROW(claimSerial(db(), c.tranType, 1, c.docNo, c.tranNo)) << c.what;
        }
    }
    // Another year's serials are that year's own.
    EXPECT_NO_THROW(claimSerial(db(), TranTypeBankPayment, 2, 1, 0));
}

TEST_F(SerialClaimTest, AStoredDocumentKeepsItsSerialInABookThatAlreadyHoldsItTwice)
{
    const qint64 twin = saveVoucher(5, "15");
    db().exec("UPDATE Transactions SET DocNo = 1 WHERE TranNo = ?", {twin});
    EXPECT_NO_THROW(claimSerial(db(), TranTypeBankPayment, 1, 1, first));
    EXPECT_NO_THROW(claimSerial(db(), TranTypeBankPayment, 1, 1, twin));
    // But a third document may not join them, nor may the twin move onto the second's serial.
    EXPECT_THROW(claimSerial(db(), TranTypeBankPayment, 1, 1, 0), DuplicateSerial);
    EXPECT_THROW(claimSerial(db(), TranTypeBankPayment, 1, 2, twin), DuplicateSerial);
}

TEST_F(SerialClaimTest, TheRefusalIsTheScreensDuplicateMessage)
{
    try {
        claimSerial(db(), TranTypeBankPayment, 1, 2, first);
        FAIL() << "the serial of another voucher was claimed";
    } catch (const DuplicateSerial &e) {
        EXPECT_EQ(e.message(), "This Serial No. already exists. Saving this would create duplicate values.");
    }
    EXPECT_EQ(duplicateSerialText(TranTypeSaleInvoice),
              "This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
}

} // namespace
