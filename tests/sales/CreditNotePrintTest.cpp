// The printed credit note laid out into pages: header values from the screen's fields, item
// lines from the stored note, totals box, cancel mark, logo and company lines, paging.
#include "CreditNoteFixture.h"

#include "support/LayoutChecks.h"
#include "common/report/Layout.h"
#include "sales/CreditNotePosting.h"
#include "sales/SReturn.h"
#include "sales/SaleTotals.h"
#include "common/text/Format.h"
#include "support/PlacedItems.h"

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// Lays out SReturn through report::LayOut and checks what lands on the pages. SetUp stores an
// invoice and the business details, fields() gives the header and box texts as the screen would
// hold them, and storedLines() posts a note and reads its rows back from stockflow. layOut() joins
// the two sources, so header figures and item lines are independent and a test can change one
// without the other. Most checks then look up placed items by name on the finished pages.
class SReturnTest : public CreditNoteTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, because the invoice and the session used below
        // belong to it.
        CreditNoteTest::SetUp();
        creditedInvoice();
        // These values appear word for word in the expected texts: the four business lines open
        // the page, CurrencySymbol ends each totals label ("Net Total  Rs") and UName follows
        // "Prepared By: ". Changing one here means changing the expected list too.
        session().BizName = "Kevra Traders";
        session().BizAdd = "12 Mall Road, Lahore";
        session().BizTel = "Tel: 042-555-0101";
        session().BizEMail = "E-Mail: info@kevra.test";
        session().CurrencySymbol = "Rs";
        session().UName = "Amina";
    }

    // The figures agree with each other: net 2001.00 less 1000.00 received leaves the balance of
    // 1001.00. The cancelled flag keeps its default, which must mean a note in force, as the first
    // test expects no cancel mark.
    SReturnFields fields() const
    {
        SReturnFields f;
        f.docNo = "7";
        f.date = QDate(2026, 7, 10);
        f.terms = "30 days";
        f.partyName = kAbcName;
        f.partyAddress = "5 Canal Road";
        f.partyTel = "042-111";
        f.invoiceNo = "12";
        f.invoiceDate = QDate(2026, 7, 5);
        f.desc = "Returned services";
        f.discount = "0.00";
        // Amounts are held as plain text without separators; the report adds the grouping, so
        // "2001.00" prints as "2,001.00".
        f.netTotal = "2001.00";
        f.received = "1000.00";
        f.balance = "1001.00";
        f.amountInWords = "Rupees two thousand, one and 00/100 only.";
        return f;
    }

    // The stored lines of a note with these lines.
    db::Recordset storedLines(std::vector<SaleLine> lines)
    {
        // The header amounts stay the same whatever lines are passed in, so a test's lines need
        // not add up to 2001.00.
        SaleDocumentInput in = note("7", "2001.00", "1000.00");
        in.lines = std::move(lines);
        // The note is posted while the query's arguments are being built, so its rows are in
        // stockflow before the SELECT runs. The value returned by the posting is the TranNo that
        // picks them out, and ORDER BY Serial fixes the order of printing.
        return db().query("SELECT * FROM stockflow WHERE TranNo = ? ORDER BY Serial",
                          {postCreditNote(session().posting(), in)});
    }

    // A default QImage is null, which stands for "no logo". The recordset is taken by value and
    // moved into the report, so a caller that needs its lines twice passes a clone.
    report::Layout layOut(const SReturnFields &f, db::Recordset lines, const QImage &logo = QImage())
    {
        SReturn r;
        r.initialise(session(), f, std::move(lines), logo);
        // A fixed date keeps the layout independent of the day the test runs.
        return report::LayOut(r, QDate(2026, 7, 10));
    }
};

QString textOf(const report::Page &page, const char *name)
{
    const report::PlacedItem *item = page.find(QString::fromLatin1(name));
    return item ? item->text : QStringLiteral("<none>");
}

} // namespace

TEST_F(SReturnTest, PrintsTheNoteFromTheScreenAndItsStoredLines)
{
    // Quantity 2 at 500.25 gives 1,000.50, and with the second line the gross comes to 2,001.00.
    // "Parts" has no unit, and the expected list goes straight from its quantity to its rate: an
    // empty unit adds no entry.
    const report::Layout l =
        layOut(fields(), storedLines({{1, "Repair", 2, "hrs", m("500.25"), m("1000.50"), {}},
                                      {2, "Parts", 1, "", m("1000.50"), m("1000.50"), {}}}));
    EXPECT_EQ(l.caption, "Sale Return / Credit Note");
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    const QStringList expected = {"Kevra Traders",
                                  "12 Mall Road, Lahore",
                                  "Tel: 042-555-0101",
                                  "E-Mail: info@kevra.test",
                                  "CREDIT NOTE",
                                  "Serial No.",
                                  "7",
                                  "Date",
                                  "10-07-2026",
                                  "From: M/s",
                                  "ABC Ltd",
                                  "Address",
                                  "5 Canal Road",
                                  "Telephone",
                                  "042-111",
                                  "Terms of Payment",
                                  "30 days",
                                  "Sale Invoice No.",
                                  "12",
                                  "Sale Invoice Date",
                                  "05-07-2026",
                                  "Description",
                                  "Returned services",
                                  "Serial",
                                  "Particulars",
                                  "Quantity",
                                  "Rate",
                                  "Amount",
                                  "1",
                                  "Repair",
                                  "2.00",
                                  "hrs",
                                  "500.25",
                                  "1,000.50",
                                  "2",
                                  "Parts",
                                  "1.00",
                                  "1,000.50",
                                  "1,000.50",
                                  "Gross Totals  Rs",
                                  "2,001.00",
                                  "Amount in Words :",
                                  "Rupees two thousand, one and 00/100 only.",
                                  "Discount  Rs",
                                  "0.00",
                                  "Net Total  Rs",
                                  "2,001.00",
                                  "Amount Paid  Rs",
                                  "1,000.00",
                                  "Balance  Rs",
                                  "1,001.00",
                                  "Authorized Signatures",
                                  "Prepared By: Amina",
                                  "Page 1 of 1"};
    // The whole list is compared in order, so a text that is added, lost or moved fails the test.
    EXPECT_EQ(p.texts(), expected);
    EXPECT_EQ(p.find("CLbl"), nullptr) << "no cancel mark on a note in force";
}

// The gross total prints as the screen shows it, in whole units, not as the lines' exact sum.
TEST_F(SReturnTest, GrossTotalsPrintTheScreensFigure)
{
    // An amount with a fraction above one half: 26872771.75 rounds up to 26,872,772.00, so an
    // unrounded sum in the report would show.
    const Money gross = m("26872771.75");
    // The single row is built in memory instead of being posted, with the money columns in their
    // database form through toDb().
    db::Recordset lines({"Serial", "ItemName", "StockOut", "Unit", "Rate", "ItemValue", "ProductSerials"},
                        {{1, QString("Repair"), 1.0, QString(), gross.toDb(), gross.toDb(), QString()}});
    const report::Layout l = layOut(fields(), std::move(lines));
    ASSERT_EQ(l.pages.size(), 1u);
    const SaleTotals screen = computeSaleTotals(gross, "0", "0", false);
    EXPECT_EQ(text::Format(screen.gross, "#,##0.00"), "26,872,772.00");
    EXPECT_EQ(textOf(l.pages[0], "Function3"), "26,872,772.00");
}

TEST_F(SReturnTest, CancelledNotePrintsTheMarkAcrossTheHeader)
{
    SReturnFields f = fields();
    // Only the screen's field is set. The stored note is posted without a cancel flag of its own
    // here, so the mark has to come from the fields.
    f.cancelled = true;
    const report::Layout l = layOut(f, storedLines({{1, "Repair", 1, "", m("2001"), m("2001"), {}}}));
    const report::PlacedItem *mark = l.pages.at(0).find("CLbl");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "CANCELLED");
    EXPECT_DOUBLE_EQ(mark->pointSize, 27.75);
}

TEST_F(SReturnTest, CompanyLinesSpanThePageWithoutALogo)
{
    // Both layouts use the same stored lines, so the logo is the only difference between them.
    const db::Recordset lines = storedLines({{1, "Repair", 1, "", m("2001"), m("2001"), {}}});
    const report::Layout plain = layOut(fields(), lines.clone());
    const report::PlacedItem *name = plain.pages.at(0).find("CoName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->rect.width(), 10080);
    EXPECT_EQ(name->alignment, report::Align::Center);

    QImage logo(40, 20, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before use.
    logo.fill(Qt::red);
    const report::Layout withLogo = layOut(fields(), lines.clone(), logo);
    name = withLogo.pages.at(0).find("CoName");
    ASSERT_NE(name, nullptr);
    // With a logo the company name gives up 2592 units of width (10080 to 7488) and moves from
    // centred to right-aligned.
    EXPECT_EQ(name->rect.width(), 7488);
    EXPECT_EQ(name->alignment, report::Align::Right);
    const report::PlacedItem *picture = withLogo.pages.at(0).find("Logo");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->image.isNull());
}

TEST_F(SReturnTest, EmptyBoxesPrintEmptyAndNegativesInParentheses)
{
    SReturnFields f = fields();
    // An empty discount must stay empty and not turn into "0.00". The bracketed balance must come
    // through unchanged, with its leading space.
    f.discount = "";
    f.balance = " (12.00)";
    const report::Layout l = layOut(f, storedLines({{1, "Repair", 1, "", m("2001"), m("2001"), {}}}));
    EXPECT_EQ(textOf(l.pages.at(0), "T1"), "");
    EXPECT_EQ(textOf(l.pages.at(0), "T6"), " (12.00)");
}

TEST_F(SReturnTest, LongNoteRepeatsThePageHeaderAndTotalsOnce)
{
    std::vector<SaleLine> lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back({i, QStringLiteral("Item %1").arg(i), 1, "", m("10"), m("10"), {}});
    const report::Layout l = layOut(fields(), storedLines(lines));
    // Only a lower bound is set, so the test does not depend on how many lines fit on a page.
    ASSERT_GE(l.pages.size(), 2u);
    int headers = 0, totals = 0;
    for (const report::Page &p : l.pages) {
        // find() tells whether a page has the item, so these counters count pages: the header must
        // be on each of them and the gross total on just one.
        headers += p.find("VLabel") ? 1 : 0;
        totals += p.find("Function3") ? 1 : 0;
    }
    EXPECT_EQ(headers, int(l.pages.size()));
    EXPECT_EQ(totals, 1);
    for (size_t i = 0; i < l.pages.size(); ++i)
        EXPECT_EQ(textOf(l.pages[i], "PageLbl"), QStringLiteral("Page %1 of %2").arg(i + 1).arg(l.pages.size()));
    // Sixty lines of 10 make 600.00, printed on the last page. The fields still say 2001.00, which
    // shows that the gross total is summed from the lines.
    EXPECT_EQ(textOf(l.pages.back(), "Function3"), "600.00");
}

TEST_F(SReturnTest, LongNamesGrowAndTheCancelMarkCoversNothing)
{
    SReturnFields f = fields();
    f.cancelled = true;
    f.partyName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) Limited";
    f.desc = "Returned services: the second batch of brochures was printed on the wrong paper and "
             "is returned in full";
    const report::Layout l = layOut(f, storedLines({{1, "Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover", 1, "", m("2001"), m("2001"), {}}}));
    // Joining the faults into one string makes a failure print the list of them.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    // Each of these texts must wrap to more than one line; otherwise the position checks below
    // would not test grown items.
    EXPECT_GT(itemNamed(p, "PartyName").lines.size(), 1);
    EXPECT_GT(itemNamed(p, "Text18").lines.size(), 1);
    EXPECT_GT(itemNamed(p, "DescLbl").lines.size(), 1);
    // The mark has to fit between the description and Label13. It may begin exactly where the
    // description ends, but must end before Label13 starts.
    EXPECT_GT(itemNamed(p, "Label13").rect.top(), itemNamed(p, "CLbl").rect.bottom());
    EXPECT_GE(itemNamed(p, "CLbl").rect.top(), itemNamed(p, "DescLbl").rect.bottom());
    // The totals end inside their box, clear of its border.
    for (const char *total : {"T1", "T4", "T5", "T6"})
        EXPECT_LE(itemNamed(p, total).rect.right(), itemNamed(p, "TBox").rect.right() - 60) << total;
}
