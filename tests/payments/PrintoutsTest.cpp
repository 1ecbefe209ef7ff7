// The voucher print-outs laid out for stored documents of every type they serve: the payment
// and receipt notes (RecPayPetty), the detailed receipt note (RecPay) and the accounting
// vouchers (Voucher1, Voucher2), alone and in a batch.
#include "PrintFixture.h"

#include "common/session/Codes.h"
#include "payments/print/AccountingVoucher.h"
#include "payments/print/RecPay.h"
#include "payments/print/RecPayPetty.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"

using namespace kevra;
using namespace kevra::payments::print;
using namespace kevra::test;

namespace {

// Ledger codes of the lines that carry the money's own side in the postings below. Amounts
// throughout are whole hundredths, so 145000 prints as 1,450.00.
constexpr qint64 kCityBank = 11001001, kCash = 10001001, kCustomer = 12001005;

// The bank payment every note test starts from: two paid lines, a line with an account and
// no amount, a line of 0 and the bank's credit.
StoredHeader bankPaymentHeader()
{
    // trAmount and received are both 145000, the sum of the two paid lines (125000 + 20000) and
    // equal to the bank's credit. A test that changes one of these has to change the others too.
    // d1Date is text printed exactly as stored, unlike the document's own date, which the
    // print-outs format.
    StoredHeader h;
    h.type = TranTypeBankPayment;
    h.docNo = 7;
    h.desc = "July rent and repairs";
    h.d1 = "004512";
    h.d1Date = "2/7/2026";
    h.text2 = "City Bank (Acc No. 123)";
    h.text3 = "Cheque";
    h.trAmount = h.received = 145000;
    h.wordsAmt = "one thousand, four hundred fifty and 00/100 only.";
    return h;
}

std::vector<StoredPosting> bankPaymentPostings()
{
    // The fields are code, name, narration, debit and credit. An empty {} means no amount on that
    // side, while 0 is a stored zero. The print-outs must drop both kinds, so Printing and Postage
    // may not appear in any expected rows.
    return {{60001001, "Rent", "Rent for July", 125000, {}},
            {60001003, "Repairs", "Door lock", 20000, {}},
            {60001004, "Printing", "", {}, {}},
            {60001005, "Postage", "", 0, {}},
            {kCityBank, "City Bank (Acc No. 123)", "July rent and repairs", {}, 145000}};
}

// Rows of the line band: "name amount" per line, in printing order.
QStringList noteLines(const report::Layout &l)
{
    // Relies on each line's AccName being placed before its Amt: the amount is appended to the
    // last row, which has to exist by then. A line that was placed without an amount would still
    // show up here as a bare name, so a row that should have been dropped is caught.
    QStringList rows;
    for (const report::Page &page : l.pages)
        for (const report::PlacedItem &item : page.items) {
            if (item.name == "AccName")
                rows << item.text;
            else if (item.name == "Amt")
                rows.back() += " " + item.text;
        }
    return rows;
}

// Rows of the postings band: "code name debit/credit", in printing order.
QStringList postingRows(const report::Page &page)
{
    // The slash comes from the Credit item and is added even when its text is empty, so it tells
    // the two sides apart. A debit of 125000 reads "60001001 Rent 1,250.00/", while a credit has
    // an empty Debit before the slash, which leaves the space in "10001001 Cash in Hand /325.00".
    // AccCode must come first on each line, because it opens the row the others extend.
    QStringList rows;
    for (const report::PlacedItem &item : page.items) {
        if (item.name == "AccCode")
            rows << item.text;
        else if (item.name == "AccName")
            rows.back() += " " + item.text;
        else if (item.name == "Debit")
            rows.back() += " " + item.text;
        else if (item.name == "Credit")
            rows.back() += "/" + item.text;
    }
    return rows;
}

int topOf(const report::Layout &l, const QString &name)
{
    // Looks at the first page only, which must exist. An absent item gives -1 instead of a
    // failure, so two absent items compared with each other would differ by 0.
    const report::PlacedItem *item = l.pages.at(0).find(name);
    return item ? item->rect.top() : -1;
}

} // namespace

class NotePrintTest : public PrintTest {};

// Compares the whole text of the note in printing order, so an extra, missing or moved item fails
// the test, whatever its name.
TEST_F(NotePrintTest, BankPaymentNotePrintsPaidLinesTotalAndWordsWithCurrency)
{
    const qint64 tranNo = store(bankPaymentHeader(), bankPaymentPostings());
    ASSERT_TRUE(ShowRecPayPetty(session(), tranNo));
    const report::Layout l = onlyPreview();

    EXPECT_EQ(l.caption, "PAYMENT NOTE");
    ASSERT_EQ(l.pages.size(), 1u);
    // The bank's credit line is not among the rows; the bank shows only once, after "Drawn On".
    // The stored words carry no currency, and the note puts "Dinar's" before them. The document
    // date prints without leading zeros, as 1-7-2026, while the cheque date keeps the slashes it
    // was stored with.
    const QStringList expected = {"Kevra Traders", "12 Mall Road, Lahore", "Tel: 042-555-0101",
                                  "PAYMENT NOTE", "Date", "1-7-2026", "Serial No", "7",
                                  "Payment Type:", "Cheque", "Cheque No.", "004512", "Dated", "2/7/2026",
                                  "Drawn On", "City Bank (Acc No. 123)", "Payment To:", "Amount Rs",
                                  "Rent", "Rent for July", "1,250.00", "Repairs", "Door lock", "200.00",
                                  "Total Rs", "1,450.00", "Amount in Words",
                                  "Dinar's one thousand, four hundred fifty and 00/100 only.",
                                  "Remarks", "July rent and repairs", "Prepared By", "Received By",
                                  "Approved By", "Amina", "Page 1 of 1"};
    EXPECT_EQ(l.texts(), expected);
    EXPECT_EQ(textOf(l, "CStatus"), "");
    // The line band repeats once per paid line, one under the other.
    std::vector<int> tops;
    for (const report::PlacedItem &item : l.pages[0].items)
        if (item.name == "Amt")
            tops.push_back(item.rect.top());
    // Fatal on purpose: tops[1] is read next and would be out of range with fewer than two paid
    // lines.
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[1] - tops[0], 435);
}

TEST_F(NotePrintTest, NotesOfPaymentsAndPettyReceiptsTakeTitleAmountsAndBankByType)
{
    // One voucher and what its note must show. expectedBank is the text beside "Drawn On", and
    // lines are the rows as noteLines() joins them.
    struct Case {
        int type;
        QString nature, title, party, typeCaption, text3, expectedBank;
        std::vector<StoredPosting> postings;
        QStringList lines;
    };
    // Payment notes list the debits and receipt notes the credits; the bank or cash line stands on
    // the other side and is left out. A negative amount is kept and printed in brackets: Taxi at
    // -7500 reads (75.00), and the cash credit is 5000 + 20000 - 7500 = 17500. Scrap Sales at 0
    // disappears from the bank receipt but prints 12.50 in the cash receipt, where it has 1250.
    const std::vector<Case> cases = {
        {TranTypeBankPayment, "", "PAYMENT NOTE", "Payment To:", "Payment Type:", "Cheque", "Paying Bank",
         bankPaymentPostings(), {"Rent 1,250.00", "Repairs 200.00"}},
        {TranTypeCashPayment, "", "PAYMENT NOTE", "Payment To:", "Payment Type:", "Cash", "",
         {{60001001, "Tea", "", 5000, {}}, {60001002, "Fuel", "", 20000, {}}, {60001003, "Taxi", "", -7500, {}},
          {kCash, "Cash in Hand", "", {}, 17500}},
         {"Tea 50.00", "Fuel 200.00", "Taxi (75.00)"}},
        {TranTypeBankReceipt, "Petty Receipt", "RECEIPT NOTE", "Received From:", "Receipt Type:", "Cheque",
         "Drawn Bank", {{40001005, "Rent Received", "", {}, 30000}, {40001006, "Scrap Sales", "", {}, 0},
                        {40001007, "Interest", "", {}, 5000}, {kCityBank, "City Bank", "", 35000, {}}},
         {"Rent Received 300.00", "Interest 50.00"}},
        {TranTypeCashReceipt, "Petty Receipt", "RECEIPT NOTE", "Received From:", "Receipt Type:", "Cash", "",
         {{40001006, "Scrap Sales", "", {}, 1250}, {kCash, "Cash in Hand", "", 1250, {}}},
         {"Scrap Sales 12.50"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        StoredHeader h;
        h.type = c.type;
        h.nature = c.nature;
        h.text2 = "Paying Bank";   // the bank or cash account's name as saved
        // text2 is filled for every type, so a note that took its bank from the wrong field would
        // be noticed. The bank payment prints text2, the bank receipt prints text4, and the cash
        // payment prints no bank even though text2 is set. The cash receipt is blank here because
        // its text4 is empty.
        h.text4 = c.type == TranTypeBankReceipt ? "Drawn Bank" : "";
        h.text3 = c.text3;
        const qint64 tranNo = store(h, c.postings);
        ASSERT_TRUE(ShowRecPayPetty(session(), tranNo));
        const report::Layout l = onlyPreview();
        EXPECT_EQ(l.caption, c.title);
        EXPECT_EQ(textOf(l, "VLabel"), c.title);
        EXPECT_EQ(textOf(l, "PartyName"), c.party);
        EXPECT_EQ(textOf(l, "NatureLbl"), c.typeCaption);
        EXPECT_EQ(textOf(l, "Text3"), c.text3);
        EXPECT_EQ(textOf(l, "ChqBank"), c.expectedBank);
        EXPECT_EQ(noteLines(l), c.lines);
    }
}

TEST_F(NotePrintTest, NoteOfAnotherTypeKeepsTheDesignedCaptions)
{
    // A journal is neither payment nor receipt, so the title stays empty and the captions are the
    // ones in the design, without the colon that the typed captions end with.
    StoredHeader h;
    h.type = TranTypeGeneralJournal;
    ASSERT_TRUE(ShowRecPayPetty(session(), store(h)));
    const report::Layout l = onlyPreview();
    EXPECT_EQ(textOf(l, "VLabel"), "");
    EXPECT_EQ(textOf(l, "PartyName"), "Received From");
    EXPECT_EQ(textOf(l, "NatureLbl"), "Payment Type");
    EXPECT_EQ(textOf(l, "AmtLbl"), "Amount Rs");
    EXPECT_FALSE(ShowRecPayPetty(session(), 9999)); // no such voucher: no preview
    // Holds only because onlyPreview() has already taken the journal's note off the list; the
    // failed call must add nothing to it.
    EXPECT_TRUE(previews.empty());
}

TEST_F(NotePrintTest, CancelledDocumentsPrintCancelledOnEveryPrintout)
{
    // The same payment goes through both the note and the accounting voucher, and a receipt
    // without any postings goes through the detailed note, so the mark is shown to depend on the
    // header's cancel flag and not on the lines.
    StoredHeader h = bankPaymentHeader();
    h.cancel = true;
    const qint64 payment = store(h, bankPaymentPostings());
    StoredHeader r;
    r.type = TranTypeBankReceipt;
    r.nature = "Customer Receipt";
    r.cancel = true;
    const qint64 receipt = store(r);

    ASSERT_TRUE(ShowRecPayPetty(session(), payment));
    ASSERT_TRUE(ShowAccountingVoucher(session(), payment));
    ASSERT_TRUE(ShowRecPay(session(), receipt));
    // Three previews are open together, so the list is read directly instead of through
    // onlyPreview().
    ASSERT_EQ(previews.size(), 3u);
    for (const report::Layout &l : previews) {
        EXPECT_EQ(textOf(l, "CStatus"), "CANCELLED") << l.caption.toStdString();
        EXPECT_EQ(itemNamed(l.pages[0], "CStatus").pointSize, 27.75);
    }
}

class ReceiptNotePrintTest : public PrintTest {
protected:
    // Saves a receipt whose total is the sum of its four parts, each in hundredths. The tax is
    // kept in carriage and the advance in additionalTax. The bank is debited with the amount
    // received alone, while the customer is credited with the total: 450000 received, 50000 tax
    // and a discount of -10000 credit 490000. Negative parts are allowed and lower the total.
    qint64 storeReceipt(qint64 received, qint64 tax, qint64 advance, qint64 discount)
    {
        StoredHeader h;
        h.type = TranTypeBankReceipt;
        h.nature = "Customer Receipt";
        h.docNo = 12;
        h.date = "2026-08-05";
        h.text1 = "Delta Traders";
        h.text2 = "City Bank (Acc No. 123)";
        h.text3 = "Cheque";
        h.text4 = "Habib Bank";
        h.d1 = "778899";
        h.d1Date = "4-8-2026";
        h.text8 = "101, 102, ";
        h.desc = "August settlement";
        h.received = received;
        h.carriage = tax;
        h.additionalTax = advance;
        h.discount = discount;
        h.trAmount = received + tax + advance + discount;
        h.wordsAmt = "ten thousand and 00/100 only.";
        return store(h, {{kCityBank, "City Bank", "Delta Traders - Invoices 101, 102, ", received, {}},
                         {kCustomer, "Delta Traders", "", {}, h.trAmount}});
    }
    report::Layout print(qint64 tranNo)
    {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(ShowRecPay(session(), tranNo));
        return onlyPreview();
    }
};

TEST_F(ReceiptNotePrintTest, ReceiptWithoutDeductionsPrintsOnlyTheAmountReceived)
{
    const report::Layout l = print(storeReceipt(1000000, 0, 0, 0));
    EXPECT_EQ(l.caption, "RECEIPT NOTE");
    // "Drawn On" takes text4, the customer's bank, and not the bank in text2 that received the
    // money. The invoice list prints as stored, with its trailing comma and space.
    const QStringList expected = {"Kevra Traders", "12 Mall Road, Lahore", "Tel: 042-555-0101",
                                  "RECEIPT NOTE", "Date", "5-8-2026", "Serial No", "12",
                                  "Received From:", "Delta Traders", "Receipt Type:", "Cheque",
                                  "Cheque No.", "778899", "Dated", "4-8-2026", "Drawn On", "Habib Bank",
                                  "Against Invoices", "101, 102, ", "Remarks", "August settlement",
                                  "Amount in Words", "Amount Received Rs", "10,000.00",
                                  "Dinar's ten thousand and 00/100 only.", "Prepared By", "Received By",
                                  "Approved By", "Amina", "Page 1 of 1"};
    EXPECT_EQ(l.texts(), expected);
    // These items must be missing from the page, not merely blank, since the lines below move up
    // into their place.
    for (const char *absent : {"ITLbl", "Amt2", "AdvLbl", "Amt5", "DiscLbl", "Amt6", "TLbl", "Amt7"})
        EXPECT_EQ(l.pages[0].find(absent), nullptr) << absent;
}

TEST_F(ReceiptNotePrintTest, LinesWithoutAmountGiveTheirPlaceToTheLinesBelow)
{
    // Discounts are listed here as positive numbers. The loop turns the sign for the case whose
    // tax is 50000, recognising it by that value, so another case with the same tax would have its
    // discount turned as well.
    struct Case {
        qint64 tax, advance, discount;
        QStringList block; // the amount block's texts after "Amount in Words"
        std::vector<std::pair<QString, int>> rows; // caption and its row (1 = the first under the amount)
    };
    // Each total is 450000 plus the parts: 450000 + 50000 - 10000 gives 4,900.00, 450000 + 10000
    // gives 4,600.00, and 450000 + 25000 + 30000 + 20000 gives 5,250.00. Row numbers count only
    // the lines that print, so the discount sits in row 1, 2 or 3 depending on what stands above
    // it.
    const std::vector<Case> cases = {
        {50000, 0, 10000,
         {"With-holding Tax Deducted Rs", "500.00", "Discount Rs", "(100.00)", "Total Rs", "4,900.00"},
         {{"ITLbl", 1}, {"DiscLbl", 2}, {"TLbl", 3}}},
        {0, 0, 10000, {"Discount Rs", "100.00", "Total Rs", "4,600.00"}, {{"DiscLbl", 1}, {"TLbl", 2}}},
        {25000, 30000, 20000,
         {"With-holding Tax Deducted Rs", "250.00", "Advance Adjusted Rs", "300.00", "Discount Rs", "200.00",
          "Total Rs", "5,250.00"},
         {{"ITLbl", 1}, {"AdvLbl", 2}, {"DiscLbl", 3}, {"TLbl", 4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block.join(" | ").toStdString());
        db().exec("DELETE FROM Transactions WHERE TranType = ?", {int(TranTypeBankReceipt)}); // its serial is reused
        // A negative discount reads as a deduction taken back; it is still a line to print.
        const qint64 discount = c.tax == 50000 ? -c.discount : c.discount;
        const report::Layout l = print(storeReceipt(450000, c.tax, c.advance, discount));
        QStringList texts = l.texts();
        // The amount received is found by its text, so no earlier text may read 4,500.00. Adding 2
        // steps over that amount and the words in figures' company, and the slice is as long as
        // the expected block, which leaves out the signature captions that follow.
        const int from = int(texts.indexOf("4,500.00")) + 2; // after the amount and the words
        QStringList block = texts.mid(from, c.block.size());
        EXPECT_EQ(block, c.block);
        // The first line lies 288 under the amount and the following ones 285 apart. With all
        // parts present the total is in row 4, which is 288 + 3 * 285 = 1143 below AmtLbl.
        const int firstRow = topOf(l, "AmtLbl") + 288;
        for (const auto &[name, row] : c.rows)
            EXPECT_EQ(topOf(l, name), firstRow + 285 * (row - 1)) << name.toStdString();
    }
}

TEST_F(ReceiptNotePrintTest, TotalEqualToTheAmountReceivedIsLeftBlank)
{
    // An advance taken back cancels the discount: the total credited equals the amount received.
    const report::Layout l = print(storeReceipt(300000, 0, -5000, 5000));
    // 300000 - 5000 + 5000 is again 300000, so a total would only repeat the amount received. Both
    // the caption and the figure are dropped, although the advance and the discount lines
    // themselves still print.
    EXPECT_EQ(l.pages[0].find("TLbl"), nullptr);
    EXPECT_EQ(l.pages[0].find("Amt7"), nullptr);
    EXPECT_EQ(textOf(l, "AdvLbl"), "Advance Adjusted Rs");
    EXPECT_EQ(textOf(l, "Amt5"), "(50.00)");
    // The discount stays on the row directly after the advance; leaving out the total does not
    // disturb the rows above it.
    EXPECT_EQ(topOf(l, "DiscLbl"), topOf(l, "AdvLbl") + 285);
}

TEST_F(ReceiptNotePrintTest, PaymentTypesAndOtherTypesTakeTheirCaptions)
{
    // The detailed note has captions of its own: "Amount Paid Rs" for payments and plain "Amount"
    // for a type that is neither payment nor receipt, where the petty note keeps "Amount Rs".
    StoredHeader h;
    h.type = TranTypeCashPayment;
    report::Layout l = print(store(h));
    EXPECT_EQ(textOf(l, "VLabel"), "PAYMENT NOTE");
    EXPECT_EQ(textOf(l, "PartyName"), "Payment To:");
    EXPECT_EQ(textOf(l, "AmtLbl"), "Amount Paid Rs");
    h.type = TranTypeGeneralJournal;
    l = print(store(h));
    EXPECT_EQ(textOf(l, "VLabel"), "");
    EXPECT_EQ(textOf(l, "AmtLbl"), "Amount");
    EXPECT_EQ(textOf(l, "ITLbl"), ""); // nothing to deduct
}

class VoucherPrintTest : public PrintTest {};

TEST_F(VoucherPrintTest, EveryTypePrintsItsTitleAndPostingsDebitsFirstLargestFirst)
{
    // narration says whether the layout has LineDesc items at all. The single total is expected
    // under both columns, since the two sides of each voucher balance.
    struct Case {
        int type;
        QString title;
        bool narration;
        std::vector<StoredPosting> postings;
        QStringList rows;
        QString total;
    };
    // Postings are stored out of order on purpose: Tea 50.00, Fuel 200.00 and Taxi 75.00 must come
    // out as Fuel, Taxi, Tea, and credits follow all debits. A negative credit stays on the credit
    // side and sorts last, so the journal's credits are 200000 - 125000 = 75000, matching debits
    // of 50000 + 25000. The sale posts the customer on both sides, and the two rows are kept
    // apart, not netted.
    const std::vector<Case> cases = {
        {TranTypeBankPayment, "BANK PAYMENT VOUCHER", true, bankPaymentPostings(),
         {"60001001 Rent 1,250.00/", "60001003 Repairs 200.00/", "11001001 City Bank (Acc No. 123) /1,450.00"},
         "1,450.00"},
        {TranTypeCashPayment, "CASH PAYMENT VOUCHER", true,
         {{60001001, "Tea", "office tea", 5000, {}}, {60001002, "Fuel", "", 20000, {}},
          {60001003, "Taxi", "", 7500, {}}, {kCash, "Cash in Hand", "", {}, 32500}},
         {"60001002 Fuel 200.00/", "60001003 Taxi 75.00/", "60001001 Tea 50.00/", "10001001 Cash in Hand /325.00"},
         "325.00"},
        {TranTypeBankReceipt, "BANK RECEIPT VOUCHER", true,
         {{40001005, "Rent Received", "", {}, 30000}, {40001007, "Interest", "", {}, 5000},
          {kCityBank, "City Bank", "", 35000, {}}},
         {"11001001 City Bank 350.00/", "40001005 Rent Received /300.00", "40001007 Interest /50.00"}, "350.00"},
        {TranTypeCashReceipt, "CASH RECEIPT VOUCHER", true,
         {{kCustomer, "Delta Traders", "", {}, 475000}, {kCash, "Cash in Hand", "", 475000, {}}},
         {"10001001 Cash in Hand 4,750.00/", "12001005 Delta Traders /4,750.00"}, "4,750.00"},
        {TranTypeGeneralJournal, "GENERAL JOURNAL VOUCHER", true,
         {{60001001, "Salaries", "", 50000, {}}, {32001001, "Profit", "", {}, -125000},
          {60001002, "Wages", "", 25000, {}}, {40001001, "Sales", "", {}, 200000}},
         {"60001001 Salaries 500.00/", "60001002 Wages 250.00/", "40001001 Sales /2,000.00",
          "32001001 Profit /(1,250.00)"},
         "750.00"},
        {TranTypeSaleInvoice, "SALE VOUCHER", false,
         {{kCash, "Cash in Hand", "Delta Traders - Invoice No 5", 100000, {}},
          {kCustomer, "Delta Traders", "(Design - 2hrs @Rs.1500 =Rs.3000) ", 300000, {}},
          {kCustomer, "Delta Traders", "", {}, 100000}, {AccSales, "Sales", "", {}, 300000}},
         {"12001005 Delta Traders 3,000.00/", "10001001 Cash in Hand 1,000.00/", "40001001 Sales /3,000.00",
          "12001005 Delta Traders /1,000.00"},
         "4,000.00"},
        {TranTypeSaleReturn, "SALE RETURN VOUCHER", false,
         {{kCustomer, "Delta Traders", "returned", {}, 120000}, {AccSaleReturns, "Sale Returns", "", 120000, {}}},
         {"40001002 Sale Returns 1,200.00/", "12001005 Delta Traders /1,200.00"}, "1,200.00"},
        {TranTypeOpeningBalance, "", true, {{kCash, "Cash in Hand", "", 10000, {}}, {32001001, "Capital", "", {}, 10000}},
         {"10001001 Cash in Hand 100.00/", "32001001 Capital /100.00"}, "100.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        StoredHeader h;
        h.type = c.type;
        h.docNo = 31;
        h.desc = "Voucher remarks";
        h.wordsAmt = "some words only.";
        const qint64 tranNo = store(h, c.postings);
        ASSERT_TRUE(ShowAccountingVoucher(session(), tranNo));
        const report::Layout l = onlyPreview();
        EXPECT_EQ(l.caption, "Voucher");
        EXPECT_TRUE(l.maximised);
        ASSERT_EQ(l.pages.size(), 1u);
        const report::Page &page = l.pages[0];
        EXPECT_EQ(textOf(l, "VLabel"), c.title);
        // Vouchers pad the day and month with zeros, where the notes print the same default date
        // as 1-7-2026.
        EXPECT_EQ(textOf(l, "TranDate"), "01-07-2026");
        EXPECT_EQ(textOf(l, "DocNo"), "31");
        EXPECT_EQ(textOf(l, "Desc"), "Voucher remarks");
        EXPECT_EQ(textOf(l, "DrLbl"), "Debit (Rs)");
        EXPECT_EQ(textOf(l, "CrLbl"), "Credit (Rs)");
        EXPECT_EQ(postingRows(page), c.rows);
        EXPECT_EQ(textOf(l, "DrTotal"), c.total);
        EXPECT_EQ(textOf(l, "CrTotal"), c.total);
        EXPECT_EQ(textOf(l, "WordsAmt"), "Dinar's some words only.");
        EXPECT_EQ(textOf(l, "PrintByLbl"), "Amina");
        // Sale and sale return vouchers must lack the narration even though their postings store
        // one.
        EXPECT_EQ(page.find("LineDesc") != nullptr, c.narration);
        EXPECT_EQ(textOf(l, "CStatus"), "");
    }
}

TEST_F(VoucherPrintTest, Voucher1PrintsEachPostingsNarrationUnderItsAccount)
{
    const qint64 tranNo = store(bankPaymentHeader(), bankPaymentPostings());
    ASSERT_TRUE(ShowAccountingVoucher(session(), tranNo));
    const report::Layout l = onlyPreview();
    const QStringList texts = l.texts();
    // indexOf matches a whole text, so "Rent" does not hit "Rent for July", and the narration has
    // to be the very next item after its account's name.
    EXPECT_EQ(texts.indexOf("Rent for July"), texts.indexOf("Rent") + 1);
    EXPECT_EQ(texts.indexOf("Door lock"), texts.indexOf("Repairs") + 1);
    // Lines follow one another at the line band's height.
    const report::Page &page = l.pages[0];
    std::vector<int> tops;
    for (const report::PlacedItem &item : page.items)
        if (item.name == "AccCode")
            tops.push_back(item.rect.top());
    // Three rows, because the two postings without an amount are left out; the check also guards
    // the indexing below. The pitch of 570 is larger than the note's 435, as each row here also
    // holds a narration.
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[1] - tops[0], 570);
    EXPECT_EQ(tops[2] - tops[1], 570);
}

TEST_F(VoucherPrintTest, BatchPrintsEachSelectedVoucherOnItsOwnPageInSerialOrder)
{
    // Saves a balanced two-line voucher whose account name and words both contain the serial, so
    // that each printed page can be matched to its document. The amounts passed in must be serial
    // * 10000 for the vouchers that print, because the loop below expects serial * 100 in whole
    // units.
    auto cashPayment = [this](qint64 serial, const QString &date, qint64 cents, bool cancel = false, int fyid = 1,
                              int type = TranTypeCashPayment) {
        StoredHeader h;
        h.type = type;
        h.docNo = serial;
        h.date = date;
        h.cancel = cancel;
        h.fyid = fyid;
        h.wordsAmt = QString("words %1 only.").arg(serial);
        return store(h, {{60001001, QString("Expense %1").arg(serial), "", cents, {}},
                         {kCash, "Cash in Hand", "", {}, cents}});
    };
    // Saved as 3, 1, 2 so that serial order cannot come from the order of saving. Vouchers 4 and 5
    // each differ from the wanted ones in a single respect and must be left out of every
    // selection, although none of the selections names a year.
    cashPayment(3, "2026-07-20", 30000);
    cashPayment(1, "2026-07-02", 10000);
    cashPayment(2, "2026-07-10", 20000, true);
    cashPayment(4, "2026-07-25", 40000, false, 2);                      // another year
    cashPayment(5, "2026-07-25", 50000, false, 1, TranTypeBankPayment); // another type

    struct Case {
        VoucherSelection selection;
        QStringList serials;
    };
    // A selection gives the type, first and last date, then first and last serial, and an empty
    // bound is open. Both ends are included: voucher 3 is dated 20 July, the last day of the
    // second range, and the range 3 to 3 still finds it.
    std::vector<Case> cases = {
        {{TranTypeCashPayment, {}, {}, {}, {}}, {"1", "2", "3"}},
        {{TranTypeCashPayment, QDate(2026, 7, 5), QDate(2026, 7, 20), {}, {}}, {"2", "3"}},
        {{TranTypeCashPayment, {}, {}, 3, 3}, {"3"}},
        {{TranTypeCashPayment, QDate(2026, 8, 1), QDate(2026, 8, 31), {}, {}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serials.join(",").toStdString());
        // The batch opens a preview even when nothing matches, so onlyPreview() has one to return
        // in the last case too.
        ShowVoucherBatch(session(), c.selection);
        const report::Layout l = onlyPreview();
        QStringList serials;
        for (const report::Page &page : l.pages) {
            // A batch without vouchers still gives one page, which has no DocNo; it is skipped
            // here and accounted for in the page count below.
            if (!page.find("DocNo"))
                continue;
            const QString serial = itemNamed(page, "DocNo").text;
            serials << serial;
            EXPECT_EQ(itemNamed(page, "VLabel").text, "CASH PAYMENT VOUCHER");
            EXPECT_EQ(postingRows(page),
                      QStringList({QString("60001001 Expense %1 %2.00/").arg(serial).arg(serial.toInt() * 100),
                                   QString("10001001 Cash in Hand /%1.00").arg(serial.toInt() * 100)}));
            EXPECT_EQ(itemNamed(page, "WordsAmt").text, QString("Dinar's words %1 only.").arg(serial));
            // The mark belongs to its own voucher: only serial 2 was cancelled, and the pages
            // before and after it in the same batch must stay unmarked.
            EXPECT_EQ(itemNamed(page, "CStatus").text, serial == "2" ? "CANCELLED" : "");
        }
        EXPECT_EQ(serials, c.serials);
        EXPECT_EQ(int(l.pages.size()), std::max<int>(1, int(c.serials.size())));
    }
}

TEST_F(PrintTest, ALongCancelledVoucherRepeatsItsHeadingOnEachPageAndTheMarkCoversNothing)
{
    const QString longName = "Advance to Zeta Corporation of Advanced Printing, Packaging and Allied Industries";
    const QString narration = "Paid against bills 101, 102 and 117 by cheque 004512 of the National Bank, less tax "
                              "deducted at source and the discount allowed for early payment";
    StoredHeader h;
    h.type = TranTypeGeneralJournal;
    h.docNo = 44;
    h.desc = "Adjustment of the advances paid to suppliers during the first quarter against their bills";
    h.cancel = true;
    std::vector<StoredPosting> postings;
    // Thirty rows with names and narrations long enough to wrap overflow a single page, and the
    // first carries a figure close to the largest one, to fill the amount column as well.
    for (int i = 0; i < 30; ++i)
        postings.push_back({10001001, longName, narration, qint64(i == 0 ? 99999999999999 - 3000000 : 100000), std::nullopt});
    postings.push_back({10001001, "Cash in Hand", "", std::nullopt, qint64(99999999999999)});
    const qint64 key = store(h, postings);
    ASSERT_TRUE(ShowAccountingVoucher(session(), key));
    const report::Layout l = onlyPreview();
    // With one page the checks on repeated headings would prove nothing.
    ASSERT_GT(l.pages.size(), 1u);
    // The faults are joined and compared with an empty text, so that a failure prints what they
    // are.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    for (size_t p = 0; p < l.pages.size(); ++p) {
        const report::Page &page = l.pages[p];
        EXPECT_EQ(itemNamed(page, "VLabel").text, "GENERAL JOURNAL VOUCHER") << p;
        EXPECT_EQ(itemNamed(page, "DocNo").text, "44") << p;
        EXPECT_TRUE(page.find("NameLbl")) << p;
        EXPECT_EQ(itemNamed(page, "PageLbl").text, QStringLiteral("Page %1 of %2").arg(p + 1).arg(l.pages.size()));
        // Together with the next check this places the mark in a strip of its own on every page,
        // below the remarks and above the column headings.
        EXPECT_GT(itemNamed(page, "CodeLbl").rect.top(), itemNamed(page, "CStatus").rect.bottom()) << p;
        EXPECT_GE(itemNamed(page, "CStatus").rect.top(), itemNamed(page, "Desc").rect.bottom()) << p;
    }
    // Wrapped lines joined with spaces must give the full name back, which shows that it was
    // broken only at spaces and that nothing was cut.
    EXPECT_EQ(itemNamed(l.pages[0], "AccName").lines.join(' '), longName);
}

TEST_F(PrintTest, LongCancelledNotesWithTheLargestAmountsCutNothingAndPrintNothingOverAnything)
{
    const qint64 largest = 99999999999999; // 999,999,999,999.99
    const QString longName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) "
                             "Limited, Lahore Cantonment";
    const QString narration = "Paid against bills 101, 102 and 117 by cheque 004512 of the National Bank, less "
                              "tax deducted at source and the discount allowed for early payment";
    const QString words = "nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred "
                          "ninety-nine thousand, nine hundred ninety-nine and 99/100 only.";
    struct Case {
        const char *what;
        int type;
        QString nature;
        bool detailed;             // the receipt note against invoices
        QString rowUnderTheMark;   // what the mark's own line must stay above
    };
    const std::vector<Case> cases = {
        {"bank payment note", TranTypeBankPayment, "", false, "PartyName"},
        {"petty cash receipt note", TranTypeCashReceipt, "Petty Receipt", false, "PartyName"},
        {"receipt note against invoices", TranTypeBankReceipt, "Customer Receipt", true, "InvoicesLbl"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same serial, so each starts from an empty table.
        db().exec("DELETE FROM Transactions");
        StoredHeader h;
        h.type = c.type;
        h.nature = c.nature;
        h.cancel = true;
        h.docNo = 987654;
        h.desc = narration + ", " + narration;
        h.d1 = "0045120045120045120045120045120045";
        h.d1Date = "2 July 2026, to be presented after the month end";
        h.text1 = longName;
        // text2 and text4 hold the same bank name, so the check on ChqBank serves payments and
        // receipts alike. The cash receipt prints it too, since its text4 is filled here.
        h.text2 = "Bank of " + longName;
        h.text3 = "Cheque drawn on a foreign bank";
        h.text4 = "Bank of " + longName;
        h.text8 = "101, 102, 117, 123, 131, 140, 152, 168, 171, 188, 190, 203, 215, 226, 230, 241, 256, 270, "
                  "288, 299, 301, 316, ";
        h.received = h.trAmount = largest;
        h.carriage = h.additionalTax = largest;
        h.discount = -largest;
        h.wordsAmt = words;
        std::vector<StoredPosting> postings;
        for (int i = 0; i < 3; ++i) {
            // The amount goes to the side the note lists: debit for the payment, credit for the
            // receipts. The middle line is negative, since the brackets make it the widest text,
            // and the three lines still add up to the largest amount once.
            StoredPosting p{60001001 + i, longName, narration, {}, {}};
            (c.type == TranTypeBankPayment ? p.debit : p.credit) = i == 1 ? -largest : largest;
            postings.push_back(p);
        }
        const qint64 key = store(h, postings);
        ASSERT_TRUE(c.detailed ? ShowRecPay(session(), key) : ShowRecPayPetty(session(), key));
        const report::Layout l = onlyPreview();
        EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
        const report::Page &page = l.pages.at(0);
        // The mark takes its own line between the cheque rows and what follows them.
        EXPECT_EQ(itemNamed(page, "CStatus").text, "CANCELLED");
        EXPECT_GE(itemNamed(page, "CStatus").rect.top(), itemNamed(page, "ChqBank").rect.bottom());
        EXPECT_GE(itemNamed(page, c.rowUnderTheMark).rect.top(), itemNamed(page, "CStatus").rect.bottom());
        EXPECT_EQ(itemNamed(page, "ChqBank").lines.join(' '), "Bank of " + longName);
        // Broken between words or after a hyphen: the same words, line after line.
        EXPECT_EQ(itemNamed(page, "WordsAmount").lines.join("").remove(' '), QString("Dinar's " + words).remove(' '));
    }
}

TEST_F(PrintTest, AStandingNoteGivesTheMarksLineNoRoom)
{
    // Both notes come from the same header, apart from the serial and the cancel flag, so any
    // difference in position is due to the mark.
    StoredHeader h = bankPaymentHeader();
    ASSERT_TRUE(ShowRecPayPetty(session(), store(h, bankPaymentPostings())));
    const report::Layout standing = onlyPreview();
    h.cancel = true;
    h.docNo = 8;
    ASSERT_TRUE(ShowRecPayPetty(session(), store(h, bankPaymentPostings())));
    const report::Layout cancelled = onlyPreview();
    const int gap = topOf(standing, "PartyName") - topOf(standing, "DrawnLbl");
    // The distance is 432 when the voucher stands, which is the designed one. Cancelled, it must
    // exceed 932, so the room for the mark is opened only when there is a mark to print.
    EXPECT_EQ(gap, 2592 - 2160);
    EXPECT_GT(topOf(cancelled, "PartyName") - topOf(cancelled, "DrawnLbl"), gap + 500);
}
