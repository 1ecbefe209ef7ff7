// The save checks of a sale order: their fixed order, their texts, and when a serial counts
// as taken.
#include "SaleOrderFixture.h"

#include "common/session/Codes.h"
#include "orders/SaleOrderRules.h"
#include "orders/SaleOrderStore.h"

namespace kevra::test {
namespace {

using sales::SaleDocumentInput;

// Whole texts are compared, so a change of wording in the rules must be made here too.
const QString kNotNumeric = QStringLiteral("Serial number must be a numeric figure.");
const QString kDuplicate = QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");
const QString kBefore = QStringLiteral("Transaction date cannot be before starting date of financial year.");
const QString kAfter = QStringLiteral("Transaction date cannot be after ending date of financial year.");
const QString kNoRef = QStringLiteral("Select a correct sale order customer reference no.");
const QString kNoCustomer = QStringLiteral("Select a correct customer.");
const QString kBadJob =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
const QString kBadEmp =
    QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.");

class SaleOrderRulesTest : public SaleOrderTest {
protected:
    // A passed order gives a null string, which equals an empty one in Qt; an expected text of {}
    // or QString() means no refusal.
    QString refusal(const SaleDocumentInput &in)
    {
        const auto r = orders::validateSaleOrder(session().posting(), in);
        return r ? r->text : QString();
    }
};

TEST_F(SaleOrderRulesTest, ChecksRunInFixedOrderAndStopAtFirstFailure)
{
    // Takes serial 5, so that the case typing 5 has an order to clash with.
    post(order("5", {{"Design", "1", "10"}}));
    // Every case breaks everything from its own check on, so only the order decides the text.
    struct Case {
        const char *name;
        // A job or employee counts as unknown when its text is set and its id is not.
        std::function<void(SaleDocumentInput &)> breakIt;
        QString expected;
    } cases[] = {
        {"empty serial", [](SaleDocumentInput &in) { in.docNo = ""; }, kNotNumeric},
        {"letters in serial", [](SaleDocumentInput &in) { in.docNo = "12a"; }, kNotNumeric},
        {"serial of another order", [](SaleDocumentInput &in) { in.docNo = "5"; }, kDuplicate},
        {"date before the year", [](SaleDocumentInput &in) { in.date = QDate(2026, 6, 30); }, kBefore},
        {"date after the year", [](SaleDocumentInput &in) { in.date = QDate(2027, 7, 1); }, kAfter},
        {"no reference", [](SaleDocumentInput &in) { in.d1 = ""; }, kNoRef},
        {"no customer", [](SaleDocumentInput &in) { in.partyName = ""; }, kNoCustomer},
        {"unknown job", [](SaleDocumentInput &in) { in.jobText = "99 (none)"; in.jobId.reset(); }, kBadJob},
        {"unknown employee", [](SaleDocumentInput &in) { in.empText = "Nobody"; in.empId.reset(); }, kBadEmp},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SaleDocumentInput in = order("6", {});
        // Traced for i = 3: the serial stays 6, j = 3 sets 30 June, j = 4 is skipped, and the
        // reference, customer, job and employee are broken as well. The date text must win over
        // those four.
        for (size_t j = i; j < std::size(cases); ++j) {
            if (j == 1 || (i == 0 && j == 2))
                continue; // the serial can fail only one way at a time
            if (j == 4 && i <= 3)
                continue; // the date can fail only one way at a time
            cases[j].breakIt(in);
        }
        // Applied once more because the loop skips j = 1: for i = 1 it has just set the serial to
        // 5, and this puts 12a in its place as the value under test.
        cases[i].breakIt(in);
        EXPECT_EQ(refusal(in), cases[i].expected) << cases[i].name;
    }
    // Unbroken, the same order passes, so the refusals above come from the breaks.
    EXPECT_EQ(refusal(order("6", {})), QString());
}

TEST_F(SaleOrderRulesTest, OnlyDuplicateSerialSendsFocusBack)
{
    post(order("5", {}));
    const auto dup = orders::validateSaleOrder(session().posting(), order("5", {}));
    ASSERT_TRUE(dup);
    EXPECT_TRUE(dup->focusSerial);
    SaleDocumentInput noRef = order("6", {});
    noRef.d1.clear();
    const auto r = orders::validateSaleOrder(session().posting(), noRef);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->focusSerial);
}

TEST_F(SaleOrderRulesTest, StoredOrderKeepsItsOwnSerialAsANumber)
{
    post(order("4", {}));
    SaleDocumentInput in = order("5", {});
    in.tranNo = post(in);
    in.newRecord = false;
    // Key, newRecord and storedDocNo together make this an order being edited. As a new order,
    // serial 5 would clash with the row just posted.
    in.storedDocNo = 5;
    // Its own number however it is typed; another order's number, even typed with a zero, not.
    const struct {
        const char *typed;
        QString expected;
    } cases[] = {{"5", {}}, {"05", {}}, {" 5 ", {}}, {"4", kDuplicate}, {"04", kDuplicate}};
    // Serials are compared as numbers: 05 and a 5 with blanks around it are its own 5, while 04 is
    // the 4 of the other order.
    for (const auto &c : cases) {
        in.docNo = c.typed;
        EXPECT_EQ(refusal(in), c.expected) << c.typed;
    }
}

TEST_F(SaleOrderRulesTest, SameSerialInAnotherYearOrTypeIsNoDuplicate)
{
    SaleDocumentInput other = order("9", {});
    const qint64 tranNo = post(other);
    // Both orders are posted normally and then moved by SQL, one to the next year and the other to
    // the invoice type, since order() makes neither.
    db().exec("UPDATE Transactions SET FYID = FYID + 1 WHERE TranNo = ?", {tranNo});
    db().exec("UPDATE Transactions SET TranType = 32 WHERE TranNo = ?", {post(order("10", {}))});
    EXPECT_EQ(refusal(order("9", {})), QString());
    EXPECT_EQ(refusal(order("10", {})), QString());
}

TEST_F(SaleOrderRulesTest, BlankReferenceAndEmptyListsPass)
{
    SaleDocumentInput in = order("1", {});
    // Blanks count as a reference here, whereas the empty text in the fixed-order test is refused.
    in.d1 = "   ";
    in.jobText.clear();
    in.empText.clear();
    EXPECT_EQ(refusal(in), QString());
}

} // namespace
} // namespace kevra::test
