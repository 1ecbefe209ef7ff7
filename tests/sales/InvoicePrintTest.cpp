// The printed sale invoice laid out into pages: the company block by print format, the
// quantity columns, the logo, the totals box with and without a discount, the cancel mark and
// the line details.
#include "InvoiceFixture.h"

#include "support/LayoutChecks.h"
#include "common/report/Layout.h"
#include "sales/Invoice0.h"
#include "sales/SaleLineModel.h"
#include "support/PlacedItems.h"

#include <QImage>
#include <QTemporaryDir>

namespace kevra::test {
namespace {

using sales::Invoice0;
using sales::InvoicePrintValues;

// Posts an invoice to the test database, lays its printout out as pages, and checks which named
// items are present, what they say and where they stand. SetUp fills the company details in the
// session and stores the invoice. Each test takes its header values from values() and combines
// them with a print format, a logo folder and the stored lines. Those header values are plain
// strings that nothing here recalculates, so they have to be kept in step with the posted lines by
// hand.
class InvoicePrintTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        session().BizName = "Kevra Studio";
        session().BizAdd = "1 Main Boulevard";
        session().BizTel = "Tel: 042-1234";
        session().BizEMail = "E-Mail: info@kevra.test";
        session().UName = "Admin";
        // The letterhead test relies on this figure: it expects VLabel at 1440 + 1800 = 3240.
        session().InvoiceTM = 1440;
        // The lines come to 2 x 1500 + 100 x 5 = 3500, the net total that values() states. Less
        // the 500 received, that leaves its balance of 3000.
        sales::SaleDocumentInput in = invoice("5", {{"Design", "2", "1500", "hrs"}, {"Printing", "100", "5", "pcs"}});
        // The line break matters: the first test expects the two batches as two separate texts,
        // one right after the other.
        in.lines[1].productSerials = "Batch 7\nBatch 8";
        tranNo = post(in);
    }
    // Only the discount varies. The net total, received and balance texts stay the same whatever
    // discount is passed, so a test can switch the discount rows on without the figures adding up.
    InvoicePrintValues values(const QString &discount = "0.00")
    {
        InvoicePrintValues v;
        v.docNo = "5";
        v.tranDate = QDate(2026, 12, 14);
        v.terms = "15 days";
        v.partyName = kDeltaName;
        v.partyAddress = "12 Mall Road";
        v.partyTel = "042-555";
        v.d1 = "PO-44";
        v.d1Date = "05/08/2026";
        v.d2 = "DC-9";
        v.d2Date = "09/08/2026";
        v.discountText = discount;
        v.netTotalText = "3500.00";
        v.receivedText = "500.00";
        v.balanceText = "3000.00";
        v.amountInWords = "Rupees three thousand, five hundred and 00/100 only.";
        return v;
    }
    // The format goes into the session before initialise() is handed that session. The lines are
    // read by tranNo, so this helper prints the invoice stored by SetUp and no other.
    report::Layout layOut(int format, const InvoicePrintValues &v, const QString &folder)
    {
        session().InvoiceType = format;
        Invoice0 printout;
        printout.initialise(session(), v, sales::SaleLinesOf(db(), tranNo), folder);
        return report::LayOut(printout, QDate(2026, 12, 14));
    }
    // An item that the format leaves out is missing from the page altogether, so find() gives a
    // null pointer for it.
    static bool shown(const report::Page &p, const char *name) { return p.find(name) != nullptr; }

    // An empty folder, which makes the printout take its layout without a logo. It is removed
    // together with the fixture.
    QTemporaryDir noLogo;
    qint64 tranNo = 0;
};

TEST_F(InvoicePrintTest, FormatOnePrintsCompanyLinesQuantitiesAndTotals)
{
    const report::Layout l = layOut(1, values(), noLogo.path());
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(l.caption, "Sale Invoice");
    EXPECT_EQ(itemNamed(p, "CoName").text, "Kevra Studio");
    EXPECT_EQ(itemNamed(p, "CoEMail").text, "E-Mail: info@kevra.test");
    // Without a logo the company lines span the width, centred.
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000);
    EXPECT_EQ(itemNamed(p, "CoName").rect.width(), 10080);
    EXPECT_EQ(itemNamed(p, "CoName").rect.top(), 300);
    EXPECT_EQ(itemNamed(p, "TranDate").text, "14-12-2026");
    EXPECT_EQ(itemNamed(p, "D1DtTxt").text, "05/08/2026");
    EXPECT_FALSE(shown(p, "CLbl"));
    EXPECT_TRUE(shown(p, "Label3"));
    EXPECT_TRUE(p.texts().contains("100.00")); // "Printing" quantity
    const QStringList t = p.texts();
    const int design = int(t.indexOf("Design")), printing = int(t.indexOf("Printing"));
    // indexOf gives -1 for a missing text. With "Design" known to be present, the rising positions
    // checked next also prove that "Printing" and "Batch 7" are there.
    ASSERT_GE(design, 0);
    EXPECT_LT(design, printing);
    EXPECT_LT(printing, int(t.indexOf("Batch 7")));
    EXPECT_EQ(t.indexOf("Batch 8"), t.indexOf("Batch 7") + 1);
    EXPECT_EQ(itemNamed(p, "Function1").text, "3,500.00");
    EXPECT_EQ(itemNamed(p, "TLbl").text, "Gross Total  Rs.");
    EXPECT_EQ(itemNamed(p, "TLbl5").text, "Amount Received  Rs.");
    EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "Prepared By: Admin");
    // No discount: only the received and balance rows, moved up into a smaller box.
    EXPECT_FALSE(shown(p, "T1"));
    EXPECT_FALSE(shown(p, "T4"));
    EXPECT_EQ(itemNamed(p, "T5").rect.top() - itemNamed(p, "TBox").rect.top(), 1008 - 864);
    EXPECT_EQ(itemNamed(p, "TBox").rect.height(), 864);
    EXPECT_EQ(itemNamed(p, "T6").text, "3,000.00");
}

TEST_F(InvoicePrintTest, FormatTwelveIsOnLetterheadWithoutQuantityColumns)
{
    InvoicePrintValues v = values("0.01");
    // The cancel mark CLbl is printed because of this; the first test leaves cancel unset and
    // expects no mark.
    v.cancel = Qt::Checked;
    const report::Layout l = layOut(12, v, noLogo.path());
    const report::Page &p = l.pages[0];
    for (const char *name : {"CoName", "CoAdd", "CoTel", "CoEMail", "Logo", "HeadLine", "Label3", "Lbl5", "Text29",
                             "Text37", "Text30"})
        EXPECT_FALSE(shown(p, name)) << name;
    // The page starts at the letterhead's top margin; nothing moves up.
    EXPECT_EQ(itemNamed(p, "VLabel").rect.top(), 1440 + 1800);
    EXPECT_TRUE(shown(p, "Lbl1"));
    EXPECT_TRUE(p.texts().contains("3,000.00"));
    EXPECT_TRUE(shown(p, "CLbl"));
    // A discount of 0.01 keeps all four rows in the tall box.
    EXPECT_EQ(itemNamed(p, "T1").text, "0.01");
    EXPECT_TRUE(shown(p, "T4"));
    // The tall box is 1584 high against 864 without a discount, so the two extra rows add 720.
    EXPECT_EQ(itemNamed(p, "TBox").rect.height(), 1584);
}

TEST_F(InvoicePrintTest, LogoKeepsCompanyLinesBesideIt)
{
    QTemporaryDir folder;
    QImage logo(40, 20, QImage::Format_RGB32);
    // A QImage built from a size starts with uninitialised pixels, so it is filled before it is
    // saved.
    logo.fill(Qt::red);
    // If the file could not be written, the page would be laid out as one without a logo and the
    // checks below would fail for the wrong reason, so the test stops here.
    ASSERT_TRUE(logo.save(folder.filePath("mylogo.jpg"), "JPG"));
    // The page is copied, not bound by reference, because the layout that owns it is a temporary
    // destroyed at the end of this statement.
    const report::Page p = layOut(2, values(), folder.path()).pages[0];
    // Beside a logo the company name starts at 3592 instead of 1000.
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000 + 2592);
    EXPECT_FALSE(itemNamed(p, "Logo").image.isNull());
    EXPECT_FALSE(shown(p, "Text29"));
    EXPECT_TRUE(p.texts().contains("3,000.00")); // amounts stay
}

} // namespace

TEST_F(InvoicePrintTest, LongNamesGrowAndTheCancelMarkCoversNothing)
{
    sales::SaleDocumentInput in = invoice("6", {{"Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover", "2", "1500", "hrs"}});
    in.lines[0].productSerials = "Batch 7: sheets numbered 1 to 5000, printed on both sides and trimmed to size";
    // This second invoice has its own key. layOut() would print the one from SetUp, so the
    // printout is initialised by hand below.
    const qint64 key = post(in);
    // A discount is needed so that all four total rows are printed; the loop at the end requires
    // T1 and T4 as well as T5 and T6.
    InvoicePrintValues v = values("100.00");
    v.partyName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) Limited";
    v.partyAddress = "Plot 14-B, Sector 23, Korangi Industrial Area, opposite the Pakistan Refinery gate, Karachi";
    v.d1 = "Purchase order PO-2026-0044 of the procurement department";
    v.cancel = Qt::Checked;
    session().InvoiceType = 1;
    Invoice0 printout;
    printout.initialise(session(), v, sales::SaleLinesOf(db(), key), QTemporaryDir().path());
    const report::Layout l = report::LayOut(printout, QDate(2026, 12, 14));
    // The faults are joined and compared with an empty text, so a failure prints what is wrong and
    // not just a count.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    EXPECT_GT(itemNamed(p, "PartyName").lines.size(), 1);
    // The wrapped name has to push the address down: it must start more than 285 below the top of
    // the name.
    EXPECT_GT(itemNamed(p, "PartyAdd").rect.top(), itemNamed(p, "PartyName").rect.top() + 285);
    // Joining the wrapped lines with blanks must give back the whole description, which shows that
    // wrapping neither drops nor cuts a word.
    EXPECT_EQ(itemNamed(p, "Text18").lines.join(' '), "Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover");
    EXPECT_GT(itemNamed(p, "Label13").rect.top(), itemNamed(p, "CLbl").rect.bottom());
    // The totals end inside their box, clear of its border.
    for (const char *total : {"T1", "T4", "T5", "T6"}) {
        ASSERT_TRUE(shown(p, total)) << total;
        EXPECT_LE(itemNamed(p, total).rect.right(), itemNamed(p, "TBox").rect.right() - 60) << total;
    }
}

} // namespace kevra::test
