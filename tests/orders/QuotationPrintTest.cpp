// The printed quotation laid out into pages: the company block and the quantity columns by
// print format, the logo, the letterhead's top margin, the cancel mark, line details, and the
// page header repeated on every page with the footer printed once.
#include "QuotationFixture.h"

#include "support/LayoutChecks.h"
#include "common/report/Layout.h"
#include "orders/Quotation.h"
#include "sales/SaleLineModel.h"
#include "support/PlacedItems.h"

#include <QImage>
#include <QTemporaryDir>

namespace kevra::test {
namespace {

using orders::Quotation;
using orders::QuotationPrintValues;

// Tests lay out a stored quotation in memory and look at the placed items by name, position and
// text. The lines come from the database, while the header texts and the total come from values().
class QuotationPrintTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        // The session fields feed the company block and the prepared-by text, so they have to be
        // set before layOut() hands the session to the printout.
        session().BizName = "Kevra Studio";
        session().BizAdd = "1 Main Boulevard";
        session().BizTel = "Tel: 042-1234";
        session().BizEMail = "E-Mail: info@kevra.test";
        session().UName = "Admin";
        // The top margin for letterhead formats. It differs clearly from the 300 of the other
        // formats, so a test can tell which one was used.
        session().QuoteTM = 2000;
        // 2 x 1500 = 3000 and 1000 x -0.50 = -500 give 2500, the default total in values(). The
        // negative line and the two-line details are there for the number format and the detail
        // rows.
        tranNo = save(quotation("5", {{"Design", "2", "1500", "hrs"},
                                      {"Printing", "1000", "-0.50", "pcs", "Batch 7\nBatch 8"}}));
    }
    // The total is passed in, not summed from the lines, so a test that stores other lines and
    // checks the total must supply a matching one.
    static QuotationPrintValues values(bool cancelled = false, const QString &total = "2500")
    {
        QuotationPrintValues v;
        v.total = m(total);
        v.docNo = "5";
        v.tranDate = QDate(2026, 8, 10);
        v.terms = "30 days";
        v.partyName = kZetaName;
        v.partyAddress = "7 Canal View";
        v.partyTel = "042-777";
        v.partyContact = "Mr. Ali";
        v.validTill = "end of September";
        v.subject = "Brochure design and printing";
        v.amountInWords = "Rupees two thousand, five hundred and 00/100 only.";
        v.conditions = "50% advance.";
        v.cancelled = cancelled;
        return v;
    }
    // A key of 0 selects the quotation saved in SetUp. The format is written to the session before
    // initialise(), which receives that session, and initialise() must come before the layout.
    report::Layout layOut(int format, const QuotationPrintValues &v, const QString &folder, qint64 key = 0)
    {
        session().QuoteType = format;
        Quotation printout;
        printout.initialise(session(), v, sales::SaleLinesOf(db(), key ? key : tranNo), folder);
        return report::LayOut(printout, QDate(2026, 12, 14));
    }
    static bool shown(const report::Page &p, const char *name) { return p.find(name) != nullptr; }

    // Stays empty, so the printout finds no logo in it; the directory is removed with the fixture.
    QTemporaryDir noLogo;
    qint64 tranNo = 0;
};

TEST_F(QuotationPrintTest, FormatOnePrintsCompanyLinesAllColumnsAndScreenValues)
{
    const report::Layout l = layOut(1, values(), noLogo.path());
    ASSERT_EQ(l.pages.size(), 1u);
    EXPECT_EQ(l.caption, "Quotation");
    const report::Page &p = l.pages[0];
    EXPECT_EQ(itemNamed(p, "CoName").text, "Kevra Studio");
    EXPECT_EQ(itemNamed(p, "CoTel").text, "Tel: 042-1234");
    // Without a logo the company lines span the width, centred, from the top margin.
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000);
    EXPECT_EQ(itemNamed(p, "CoName").rect.width(), 10080);
    EXPECT_EQ(itemNamed(p, "CoName").rect.top(), 300);
    EXPECT_TRUE(shown(p, "HeadLine"));
    EXPECT_EQ(itemNamed(p, "DocNo").text, "5");
    EXPECT_EQ(itemNamed(p, "TranDate").text, "10-08-2026");
    EXPECT_EQ(itemNamed(p, "Nature").text, "30 days");
    EXPECT_EQ(itemNamed(p, "PartyContact").text, "Mr. Ali");
    EXPECT_EQ(itemNamed(p, "D1DtTxt").text, "end of September");
    EXPECT_EQ(itemNamed(p, "SubjLbl").text, "Brochure design and printing");
    // The cancel mark is absent because values() defaults to a quotation that is not cancelled.
    EXPECT_FALSE(shown(p, "CLbl"));
    for (const char *name : {"Label3", "Lbl5"})
        EXPECT_TRUE(shown(p, name)) << name;
    const QStringList t = p.texts();
    // Quantities print like amounts; a negative rate and amount in parentheses.
    EXPECT_TRUE(t.contains("1,000.00"));
    EXPECT_TRUE(t.contains("(0.50)"));
    EXPECT_TRUE(t.contains("(500.00)"));
    EXPECT_LT(t.indexOf("Printing"), t.indexOf("Batch 7"));
    // The line break in the details becomes two separate texts, placed directly after each other
    // below their item.
    EXPECT_EQ(t.indexOf("Batch 8"), t.indexOf("Batch 7") + 1);
    // The total and its words are the stored quotation's.
    EXPECT_EQ(itemNamed(p, "Function1").text, "2,500.00");
    EXPECT_EQ(itemNamed(p, "TLbl").text, "Total  Rs.");
    EXPECT_EQ(itemNamed(p, "WrdsLbl").text, "Rupees two thousand, five hundred and 00/100 only.");
    EXPECT_EQ(itemNamed(p, "TermsLbl").text, "50% advance.");
    EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "Prepared By: Admin");
}

TEST_F(QuotationPrintTest, FormatsSwitchCompanyBlockColumnsAndTopMargin)
{
    struct Case {
        int format;
        bool company, columns;
        int top;
    } cases[] = {{1, true, true, 300}, {2, true, false, 300}, {11, false, true, 2000}, {12, false, false, 2000}};
    for (const Case &c : cases) {
        // The page is copied, not bound by reference, because the layout it belongs to is a
        // temporary that is gone after this statement.
        const report::Page p = layOut(c.format, values(true), noLogo.path()).pages[0];
        for (const char *name : {"CoName", "CoAdd", "CoTel", "CoEMail", "HeadLine"})
            EXPECT_EQ(shown(p, name), c.company) << c.format << name;
        for (const char *name : {"Label3", "Lbl5"})
            EXPECT_EQ(shown(p, name), c.columns) << c.format << name;
        // contains() on a string list matches whole texts, so 1,000.00 can only be the quantity;
        // the rates and amounts on this page read differently.
        EXPECT_EQ(p.texts().contains("1,000.00"), c.columns) << c.format; // a quantity
        EXPECT_EQ(p.texts().contains("hrs"), c.columns) << c.format;      // a unit
        // Amounts and the total print in every format; nothing moves up on letterhead.
        EXPECT_TRUE(p.texts().contains("3,000.00")) << c.format;
        EXPECT_EQ(itemNamed(p, "Function1").text, "2,500.00") << c.format;
        // The serial sits 2016 below the top margin in each format: 2316 with a margin of 300,
        // 4016 with 2000. Hiding the company block therefore leaves its space empty.
        EXPECT_EQ(itemNamed(p, "DocNo").rect.top(), c.top + 2016) << c.format;
        EXPECT_TRUE(shown(p, "CLbl")) << c.format;
    }
    // An unknown format leaves the design: no company lines, every column, the design margin.
    const report::Page p = layOut(7, values(), noLogo.path()).pages[0];
    EXPECT_FALSE(p.texts().contains("Kevra Studio"));
    EXPECT_TRUE(shown(p, "Label3"));
    EXPECT_EQ(itemNamed(p, "DocNo").rect.top(), 300 + 2016);
}

TEST_F(QuotationPrintTest, LogoKeepsCompanyLinesBesideIt)
{
    QTemporaryDir folder;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // Writing the file depends on Qt's JPEG support, so a failure here stops the test before it
    // could be mistaken for a layout error.
    ASSERT_TRUE(logo.save(folder.filePath("mylogo.jpg"), "JPG"));
    const report::Page p = layOut(1, values(), folder.path()).pages[0];
    EXPECT_FALSE(itemNamed(p, "Logo").image.isNull());
    // The company lines move right by 2592, from 1000 to 3592, and narrow from 10080 to 7485, so
    // they still end near the old right edge (11077 against 11080).
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000 + 2592);
    EXPECT_EQ(itemNamed(p, "CoName").rect.width(), 7485);
}

TEST_F(QuotationPrintTest, LongQuotationRepeatsPageHeaderAndPrintsFooterOnce)
{
    // The lines are filled in directly instead of through the grid model, so serial and amount
    // must be set by hand. 60 lines of 10 make the total of 600 passed to values() below.
    std::vector<sales::SaleLine> many;
    for (int i = 1; i <= 60; ++i) {
        sales::SaleLine l;
        l.serial = i;
        l.itemName = QString("Item %1").arg(i);
        l.quantity = 1;
        l.rate = m("10");
        l.itemValue = m("10");
        many.push_back(l);
    }
    orders::QuotationInput in = quotation("6", {});
    in.lines = many;
    const qint64 key = save(in);
    const report::Layout l = layOut(1, values(false, "600"), noLogo.path(), key);
    // Without a second page the checks on repeated headers and a single footer would prove
    // nothing.
    ASSERT_GE(l.pages.size(), 2u);
    for (size_t i = 0; i < l.pages.size(); ++i) {
        const report::Page &p = l.pages[i];
        EXPECT_EQ(itemNamed(p, "PartyName").text, kZetaName);
        EXPECT_TRUE(shown(p, "Label13")); // "Particulars"
        // The page count in the text needs the whole layout to be finished, so this also checks
        // that early pages got the final number.
        EXPECT_EQ(itemNamed(p, "PageLbl").text, QStringLiteral("Page %1 of %2").arg(i + 1).arg(l.pages.size()));
    }
    // Counts the pages that show the footer. Together with the check on the last page, a count of
    // 1 means it appears at the end and nowhere else.
    int footers = 0;
    for (const report::Page &p : l.pages)
        footers += shown(p, "PrintByLbl") ? 1 : 0;
    EXPECT_EQ(footers, 1);
    EXPECT_TRUE(shown(l.pages.back(), "Function1"));
    EXPECT_EQ(itemNamed(l.pages.back(), "Function1").text, "600.00");
    // The last line reached the paper, so the page breaks did not cut off the end of the list.
    EXPECT_TRUE(l.texts().contains("Item 60"));
}

TEST_F(QuotationPrintTest, QuotationWithoutLinesPrintsItsHeaderAndZeroTotal)
{
    // No detail rows exist here, yet one page must still come out with header and footer.
    const qint64 key = save(quotation("7", {}));
    const report::Layout l = layOut(1, values(false, "0"), noLogo.path(), key);
    ASSERT_EQ(l.pages.size(), 1u);
    EXPECT_EQ(itemNamed(l.pages[0], "PartyName").text, kZetaName);
    EXPECT_EQ(itemNamed(l.pages[0], "Function1").text, "0.00");
}

} // namespace

TEST_F(QuotationPrintTest, LongTextsGrowAndTheCancelMarkCoversNothing)
{
    // The item name is far wider than its column, so the row has to grow and push down what
    // follows.
    const qint64 key = save(quotation("6", {{"Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover", "2", "1500", "hrs"},
                                           {"Printing", "1000", "0.50", "pcs", "Batch 7\nBatch 8"}}));
    QuotationPrintValues v = values(true);
    v.partyName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) Limited";
    v.partyAddress = "Plot 14-B, Sector 23, Korangi Industrial Area, opposite the Pakistan Refinery gate, Karachi";
    v.subject = "QUOTATION";
    v.conditions = "50% advance with the order, the balance on delivery; prices are valid for thirty days and "
                   "exclude any taxes levied after the date of this quotation.";
    const report::Layout l = layOut(1, v, noLogo.path(), key);
    // Joining the faults into one string compared with an empty one makes a failure print each
    // fault on its own line.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    EXPECT_TRUE(itemNamed(p, "SubjLbl").underline);
    // The mark has a line of its own under the subject, and the column heads come after it.
    EXPECT_GE(itemNamed(p, "CLbl").rect.top(), itemNamed(p, "SubjLbl").rect.bottom());
    // The mark may touch the subject above it, but the column heads must start strictly below it.
    EXPECT_GT(itemNamed(p, "Label13").rect.top(), itemNamed(p, "CLbl").rect.bottom());
    EXPECT_GT(itemNamed(p, "PartyName").lines.size(), 1);
    EXPECT_GT(itemNamed(p, "Text18").lines.size(), 1);
    // Joining the wrapped lines with spaces has to give back the full name, which shows that
    // wrapping dropped or split no word.
    EXPECT_EQ(itemNamed(p, "Text18").lines.join(' '), "Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover");
}

} // namespace kevra::test
