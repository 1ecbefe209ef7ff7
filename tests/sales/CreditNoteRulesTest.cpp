// Credit note save checks: each refusal with its text, their order, and the serial rules.
#include "CreditNoteFixture.h"

#include "sales/CreditNotePosting.h"
#include "sales/CreditNoteRules.h"

#include <functional>

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// Runs validateCreditNote on notes built by note() and then altered, against invoices and notes
// already posted in the fixture's database. The validator gives back a single refusal or none, so
// the order of its checks decides which text the user sees when several things are wrong. This
// helper reduces the result to its text, with an empty string for an accepted note, so that cases
// compare as plain strings.
QString refusalOf(Session &s, const SaleDocumentInput &in)
{
    const std::optional<CreditNoteRefusal> r = validateCreditNote(s.posting(), in);
    return r ? r->text : QString();
}

} // namespace

TEST_F(CreditNoteTest, EachCheckRefusesWithItsText)
{
    creditedInvoice();
    // Takes serial 4 for the duplicate case; the notes under test use 5, which stays free because
    // validated notes are not posted here.
    postCreditNote(session().posting(), note("4", "100.00"));
    struct Case {
        const char *what;
        // Alters a valid note just enough to meet the refusal under test. Some cases change
        // several fields, to keep the amounts consistent or to show which check wins.
        std::function<void(SaleDocumentInput &)> change;
        QString text;
    } cases[] = {
        {"duplicate", [](SaleDocumentInput &in) { in.docNo = "4"; },
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"before year", [](SaleDocumentInput &in) { in.date = QDate(2026, 6, 30); },
         "Transaction date cannot be before starting date of financial year."},
        {"after year", [](SaleDocumentInput &in) { in.date = QDate(2027, 7, 1); },
         "Transaction date cannot be after ending date of financial year."},
        {"serial letters", [](SaleDocumentInput &in) { in.docNo = "1a"; },
         "Serial number must be a numeric figure."},
        {"serial empty", [](SaleDocumentInput &in) { in.docNo = ""; },
         "Serial number must be a numeric figure."},
        {"invoice empty", [](SaleDocumentInput &in) { in.d1 = ""; },
         "Sale invoice number must be a numeric figure."},
        {"invoice letters", [](SaleDocumentInput &in) { in.d1 = "12a"; },
         "Sale invoice number must be a numeric figure."},
        {"income", [](SaleDocumentInput &in) { in.incomeName.clear(); }, "Select a correct income account."},
        {"customer", [](SaleDocumentInput &in) { in.partyName.clear(); },
         "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."},
        {"walk-in on credit",
         [](SaleDocumentInput &in) {
             // The unaltered note leaves a balance owing, so moving it to the walk-in account
             // amounts to giving credit. The same customer passes when 500.00 of 500.00 is paid,
             // as a later test shows.
             in.partyCode = "12001001";
             in.partyName = "Walk-in Customer";
         },
         "Select a correct customer to give credit for balance amount. Credit cannot be given to a Walk-in "
         "(Cash) "
         "Customer."},
        {"job", [](SaleDocumentInput &in) { in.jobText = "J-9"; },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"employee", [](SaleDocumentInput &in) { in.empText = "Nobody"; },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"paid above net",
         [](SaleDocumentInput &in) {
             // 600 paid against a net total of 500 leaves a balance of -100.
             in.received = Money::parseOrZero("600");
             in.balance = in.netTotal - in.received;
         },
         "Amount paid cannot be greater then the total payable."},
        {"discount above gross",
         [](SaleDocumentInput &in) {
             // A negative net total is what shows that the discount exceeds the gross; the
             // discount field itself is not touched. Zero paid is also more than -10, yet the
             // discount text is expected, so that refusal must win over the one for overpayment.
             in.netTotal = Money::parseOrZero("-10");
             in.received = Money();
             in.balance = in.netTotal;
         },
         "Discount cannot be greater than the total."},
        // Signs pasted past the boxes' filters are judged on the amounts.
        {"negative amount paid",
         [](SaleDocumentInput &in) {
             in.received = Money::parseOrZero("-100");
             in.balance = in.netTotal - in.received;
         },
         "Amount paid cannot be negative."},
        {"negative discount beats negative paid",
         [](SaleDocumentInput &in) {
             // Both amounts are negative, so the expected text pins the discount check ahead of
             // the one for the amount paid.
             in.discount = Money::parseOrZero("-5");
             in.received = Money::parseOrZero("-100");
         },
         "Discount cannot be negative."},
        {"line above the ceiling",
         [](SaleDocumentInput &in) { in.lines[0].itemValue = Money::parseOrZero("1,000,000,000,000"); },
         "An amount or total cannot be more than 999,999,999,999.99."},
        {"amount paid above the ceiling",
         [](SaleDocumentInput &in) { in.received = Money::parseOrZero("1,000,000,000,000"); },
         "An amount or total cannot be more than 999,999,999,999.99."},
    };
    // The ceiling cases use 1,000,000,000,000, one cent over the limit. As an amount paid it also
    // exceeds the net total of 500.00, and the ceiling text must still come first.
    for (const Case &c : cases) {
        // A fresh note for each case keeps one change from leaking into the next.
        SaleDocumentInput in = note("5", "500.00");
        c.change(in);
        EXPECT_EQ(refusalOf(session(), in), c.text) << c.what;
    }
    // The unaltered note must pass, which ties each refusal above to its change.
    EXPECT_EQ(refusalOf(session(), note("5", "500.00")), "");
}

// The note starts with several faults at once and they are put right one by one, so each step
// uncovers the next check: date, serial, invoice number, customer.
TEST_F(CreditNoteTest, ChecksRunInTheirOrder)
{
    // The date checks come before the numeric serial check.
    SaleDocumentInput in = note("", "500.00");
    in.date = QDate(2026, 1, 1);
    in.d1.clear();
    in.partyName.clear();
    EXPECT_EQ(refusalOf(session(), in), "Transaction date cannot be before starting date of financial year.");
    in.date = QDate(2026, 7, 10);
    EXPECT_EQ(refusalOf(session(), in), "Serial number must be a numeric figure.");
    in.docNo = "1";
    EXPECT_EQ(refusalOf(session(), in), "Sale invoice number must be a numeric figure.");
    in.d1 = "77"; // a number naming no invoice passes this check; the balance check comes last
    EXPECT_EQ(
        refusalOf(session(), in),
        "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
}

TEST_F(CreditNoteTest, DuplicateSerialCountsCreditNotesOfTheYearOnly)
{
    creditedInvoice();
    SaleDocumentInput cancelled = note("7", "100.00");
    // A cancelled note still holds its serial, so a new note numbered 7 is refused below.
    cancelled.cancel = true;
    const qint64 seven = postCreditNote(session().posting(), cancelled);
    storeInvoice(8, "2026-07-01", kAbc, "100.00");

    const std::optional<CreditNoteRefusal> dup = validateCreditNote(session().posting(), note("7", "100.00"));
    // Stops the test here if there is no refusal, since the next line dereferences it.
    ASSERT_TRUE(dup);
    EXPECT_TRUE(dup->focusSerial);
    EXPECT_FALSE(validateCreditNote(session().posting(), note("8", "100.00")))
        << "an invoice's serial is free for notes";

    SaleDocumentInput stored = note("7", "100.00");
    // Marks the input as the note already stored under serial 7. Keeping 7 is then allowed, 9 is
    // refused because another note has it, and 10 is free.
    stored.newRecord = false;
    stored.tranNo = seven;
    stored.storedDocNo = 7;
    EXPECT_FALSE(validateCreditNote(session().posting(), stored)) << "a stored note keeps its own serial";
    postCreditNote(session().posting(), note("9", "100.00"));
    stored.docNo = "9";
    EXPECT_TRUE(validateCreditNote(session().posting(), stored));
    stored.docNo = "10";
    EXPECT_FALSE(validateCreditNote(session().posting(), stored));
}

TEST_F(CreditNoteTest, WalkInNoteSettledInCashPasses)
{
    SaleDocumentInput in = note("1", "500.00", "500.00");
    in.partyCode = "12001001";
    in.partyName = "Walk-in Customer";
    EXPECT_EQ(refusalOf(session(), in), "");
}
