// The printed sale order laid out into pages: the company block with and without the logo, the
// header copied from the screen, the cancel mark, the total caption and one band per line.
#include "SaleOrderFixture.h"

#include "support/LayoutChecks.h"
#include "common/report/Layout.h"
#include "orders/SaleOrder.h"
#include "orders/SaleOrderStore.h"
#include "sales/SaleLineModel.h"
#include "support/PlacedItems.h"

#include <QImage>
#include <QTemporaryDir>

namespace kevra::test {
namespace {

using orders::SaleOrderPrintValues;

// Posts an order for its lines but feeds the header from values(), which differs from the stored
// order in customer name and date. A header text that matches therefore came from the values
// handed in, not from the table.
class SaleOrderPrintTest : public SaleOrderTest {
protected:
    void SetUp() override
    {
        SaleOrderTest::SetUp();
        session().BizName = "Kevra Studio";
        session().BizAdd = "1 Main Boulevard";
        session().BizTel = "Tel: 042-1234";
        session().BizEMail = "E-Mail: info@kevra.test";
        session().UName = "Admin";
    }
    // The default total fits the two lines of the first test: 2 x 1500 + 1000 x 0.25 = 3250.
    SaleOrderPrintValues values(bool cancel = false, const QString &total = "3250")
    {
        SaleOrderPrintValues v;
        v.total = m(total);
        v.docNo = "5";
        v.tranDate = QDate(2026, 12, 4);
        v.terms = "30 days";
        v.partyName = "Walk-in: Mr. Rafiq"; // typed by hand for the walk-in customer
        v.partyAddress = "5 Canal View";
        v.partyTel = "042-777";
        v.d1 = "PO-4521";
        v.d1Date = "end of Dec";
        v.amountInWords = "Rupees three thousand, two hundred and fifty and 00/100 only.";
        v.cancel = cancel;
        return v;
    }
    report::Layout layOut(const SaleOrderPrintValues &v, const QString &folder, qint64 tranNo)
    {
        orders::SaleOrder printout;
        // The lines are read back from the database by key, so the order must be posted first;
        // folder is where the logo is looked for.
        printout.initialise(session(), v, sales::SaleLinesOf(db(), tranNo), folder);
        return report::LayOut(printout, QDate(2026, 12, 14));
    }
    // Counts the items of one name on a page. Text18 occurs once in a line's band, so its count is
    // the number of printed lines.
    static int bands(const report::Page &p, const char *name)
    {
        int n = 0;
        for (const report::PlacedItem &i : p.items)
            n += i.name == QLatin1String(name) ? 1 : 0;
        return n;
    }
    // A new fixture object is made for each test, so a logo saved by one test is not there for
    // another.
    QTemporaryDir folder;
};

TEST_F(SaleOrderPrintTest, PrintsHeaderFromScreenAndOneBandPerLine)
{
    // The empty middle entry leaves a blank grid row, which must not become a band: three entries,
    // two bands.
    const qint64 tranNo = post(order("5", {{"Design", "2", "1500", "hrs"}, {}, {"Print", "1000", "0.25", "pcs"}}));
    const report::Layout l = layOut(values(), folder.path(), tranNo);
    EXPECT_EQ(l.caption, "Sale Order");
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(itemNamed(p, "VLabel").text, "SALE ORDER");
    // 4 December would read 12-04-2026 if day and month were swapped, and the date handed to
    // LayOut is the 14th, so neither mix-up can pass.
    EXPECT_EQ(itemNamed(p, "TranDate").text, "04-12-2026");
    EXPECT_EQ(itemNamed(p, "D1DtTxt").text, "end of Dec");
    EXPECT_EQ(itemNamed(p, "D1Txt").text, "PO-4521");
    EXPECT_EQ(itemNamed(p, "Nature").text, "30 days");
    EXPECT_EQ(itemNamed(p, "PartyName").text, "Walk-in: Mr. Rafiq");
    EXPECT_EQ(itemNamed(p, "TLbl").text, "Total  Rs.");
    EXPECT_EQ(itemNamed(p, "Function1").text, "3,250.00");
    EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "Prepared By: Admin");
    EXPECT_EQ(p.find("CLbl"), nullptr);
    EXPECT_EQ(bands(p, "Text18"), 2);
    EXPECT_TRUE(p.texts().contains("1,000.00")); // quantities print "#,##0.00"
    EXPECT_TRUE(p.texts().contains("0.25"));
    // Without a logo the company lines span the width, centred.
    EXPECT_EQ(itemNamed(p, "CoName").text, "Kevra Studio");
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000);
    EXPECT_EQ(itemNamed(p, "CoName").rect.width(), 10080);
}

TEST_F(SaleOrderPrintTest, LogoKeepsCompanyLinesInPlaceAndCancelledOrderIsMarked)
{
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The file must be there before layOut() runs. Qt picks the format from the suffix, and the
    // assert stops the test where a JPEG cannot be written.
    ASSERT_TRUE(logo.save(folder.filePath("mylogo.jpg")));
    const qint64 tranNo = post(order("5", {{"Design", "1", "100"}}));
    const report::Layout l = layOut(values(true), folder.path(), tranNo);
    const report::Page &p = l.pages[0];
    EXPECT_NE(p.find("Logo"), nullptr);
    // Next to the logo the name starts at 3592, whereas without one it starts at 1000.
    EXPECT_EQ(itemNamed(p, "CoName").rect.left(), 1000 + 2592);
    ASSERT_NE(p.find("CLbl"), nullptr);
    EXPECT_EQ(itemNamed(p, "CLbl").text, "CANCELLED");
}

TEST_F(SaleOrderPrintTest, OrderWithoutLinesPrintsNoBandsAndZeroTotal)
{
    const qint64 tranNo = post(order("5", {}));
    const report::Layout l = layOut(values(false, "0"), folder.path(), tranNo);
    // An order without lines still yields one page, which carries the zero total.
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(bands(p, "Text18"), 0);
    EXPECT_EQ(itemNamed(p, "Function1").text, "0.00");
}

} // namespace

// This test stands outside the unnamed namespace but can still use the fixture, because names in
// there are visible in the enclosing namespace.
TEST_F(SaleOrderPrintTest, LongNamesGrowAndTheCancelMarkCoversNothing)
{
    const qint64 key = post(order("6", {{"Design, layout and four colour printing of a sixty four page annual report on art paper, saddle stitched, with matt lamination of the cover", "2", "1500", "hrs"}}));
    SaleOrderPrintValues v = values(true);
    v.partyName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) Limited";
    const report::Layout l = layOut(v, folder.path(), key);
    // Joined into one text so that a failure prints the faults themselves and not just a count.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    EXPECT_GT(itemNamed(p, "PartyName").lines.size(), 1);
    EXPECT_GT(itemNamed(p, "Text18").lines.size(), 1);
    EXPECT_GT(itemNamed(p, "Label13").rect.top(), itemNamed(p, "CLbl").rect.bottom());
}

} // namespace kevra::test
