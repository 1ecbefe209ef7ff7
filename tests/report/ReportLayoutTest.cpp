// The report engine: laying sections out into pages, as every print-out relies on it, and the
// example a print-out follows (a voucher batch: a group per voucher, a line per posting).
#include "common/report/Layout.h"
#include "common/report/Painter.h"
#include "common/report/Preview.h"
#include "common/ui/Platform.h"
#include "PdfText.h"
#include "support/PlacedItems.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::report;
using kevra::test::itemNamed;

namespace {

// A fixed printing date, so the footer's %d has a known result, "Date 17-12-2026", on whatever day
// the tests run.
const QDate kPrinted(2026, 12, 17);

// Vouchers 1..n, each with `lines` postings of 10.00 x line number, the last one negative.
ReportData voucherRows(int vouchers, int lines)
{
    // Parents and children are joined by TranNo, which is 100 more than the printed DocNo, so a
    // join on the wrong column would find no lines.
    std::vector<db::Recordset::Row> parents, children;
    for (int v = 1; v <= vouchers; ++v) {
        // The modulus keeps the day to one digit, from 1 to 9, as the text "2026-07-0%1" needs:
        // voucher 8 falls on the 9th and voucher 9 on the 1st.
        parents.push_back({qlonglong(100 + v), qlonglong(v), QStringLiteral("2026-07-0%1").arg(v % 9 + 1)});
        for (int l = 1; l <= lines; ++l) {
            const qlonglong cents = (l == lines ? -1 : 1) * 1000 * l;
            children.push_back({qlonglong(100 + v), QStringLiteral("Account %1-%2").arg(v).arg(l), cents});
        }
    }
    ReportData data(db::Recordset({"TranNo", "DocNo", "TranDate"}, parents));
    data.relate(db::Recordset({"TranNo", "AccName", "Debit"}, children), "TranNo", "TranNo");
    return data;
}

// The example print-out: a voucher header per parent row, a line per posting, a total per
// voucher, a page footer with the page count and the printing date.
void defineVoucherList(Report &r)
{
    r.caption = QStringLiteral("Voucher");
    r.reportHeader.height = 600;
    // The label has no text here; a test that wants a company name sets it through
    // r.control("CoName") before laying out.
    r.reportHeader.label("CoName", 0, 0, 9780, 400).size(15.75).bold();
    r.pageHeader.height = 300;
    r.pageHeader.label("HeadLbl", 0, 0, 4000, 285, "Vouchers");
    Section &header = r.group(0).header;
    header.height = 600;
    header.label("SerialLbl", 0, 100, 1200, 285, "Serial No :").italic();
    header.field("DocNo", "DocNo", 1300, 100, 1000, 285).format("0").bold();
    header.field("TranDate", "TranDate", 2500, 100, 1500, 285).format("dd-MM-yyyy");
    header.line("HeadLine", 0, 500, 9780);
    r.detail.height = 435;
    r.detail.field("AccName", "AccName", 0, 0, 5000, 285).bold();
    r.detail.field("Debit", "Debit", 7920, 0, 1860, 285).money().format("#,##0.00;(#,##0.00)").right();
    Section &footer = r.group(0).footer;
    footer.height = 500;
    footer.label("TLbl", 6000, 100, 1800, 285, "Totals");
    // The same field is summed here and in the report footer, and the section decides what is
    // covered: one voucher's lines here, the lines of all vouchers there.
    footer.sum("DrTotal", "Debit", 7920, 100, 1860, 285).money().format("#,##0.00;(#,##0.00)").right();
    r.pageFooter.height = 600;
    r.pageFooter.line("Line1", 0, 0, 9780);
    // %p stands for the page's own number and %P for the number of pages, which is known just when
    // the last page has been laid out.
    r.pageFooter.label("Label10", 0, 100, 3000, 285, "Page  %p  of  %P");
    r.pageFooter.label("Label7", 6000, 100, 2000, 285, "Date %d");
    r.reportFooter.height = 400;
    r.reportFooter.sum("GrandTotal", "Debit", 7920, 0, 1860, 285).money().format("#,##0.00;(#,##0.00)");
}

int indexOf(const QStringList &texts, const QString &text)
{
    // Compares whole texts, so "Account 1-1" is not found inside "Account 1-10". Gives the first
    // match, or -1 when there is none.
    return int(texts.indexOf(text));
}

} // namespace

TEST(ReportLayout, GroupsOverThreePagesWithPageCountInFooters)
{
    Report r;
    defineVoucherList(r);
    r.control("CoName").text = QStringLiteral("Kevra Traders");
    r.setData(voucherRows(10, 6)); // ~10 x (600 + 6 x 435 + 500) twips: three A4 pages

    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const Page &page = layout.pages[size_t(p)];
        // Page 1 already has to say "of 3", so the count must reach the footers of pages laid out
        // before the last one.
        EXPECT_EQ(itemNamed(page, "Label10").text, QStringLiteral("Page  %1  of  3").arg(p + 1));
        EXPECT_EQ(itemNamed(page, "Label7").text, QStringLiteral("Date 17-12-2026"));
        EXPECT_EQ(itemNamed(page, "HeadLbl").text, QStringLiteral("Vouchers"));
    }
    // The report header opens page 1 above its page header, and only page 1.
    EXPECT_EQ(layout.pages[0].texts().mid(0, 2),
              QStringList({"Kevra Traders", "Vouchers"}));
    EXPECT_EQ(layout.pages[1].find("CoName"), nullptr);

    // Each voucher's header comes before its own lines and its total after them.
    const QStringList all = layout.texts();
    // The checks step on from the last line's index, so its amount, the caption and the total must
    // follow it directly. A page break between that line and its footer would put other texts in
    // between; the ten vouchers of six lines must not cause one there.
    for (int v = 1; v <= 10; ++v) {
        const int header = indexOf(all, QString::number(v));
        const int first = indexOf(all, QStringLiteral("Account %1-1").arg(v));
        const int last = indexOf(all, QStringLiteral("Account %1-6").arg(v));
        ASSERT_GE(header, 0) << v;
        EXPECT_LT(header, first) << v;
        EXPECT_LT(first, last) << v;
        EXPECT_EQ(all.at(last + 1), QStringLiteral("(60.00)")) << v; // the negative line
        EXPECT_EQ(all.at(last + 2), QStringLiteral("Totals")) << v;
        EXPECT_EQ(all.at(last + 3), QStringLiteral("90.00")) << v; // 10+20+30+40+50-60
    }
    // The report footer's sum covers every line of every voucher.
    EXPECT_EQ(itemNamed(layout.pages[2], "GrandTotal").text, QStringLiteral("900.00"));
}

TEST(ReportLayout, BandsStayWholeAboveThePageFooter)
{
    // 6 vouchers of 5 lines leave room for a voucher header but not its first line on page 1.
    for (auto [vouchers, lines] : {std::pair{12, 9}, std::pair{6, 5}}) {
        Report r;
        defineVoucherList(r);
        r.setData(voucherRows(vouchers, lines));
        const Layout layout = LayOut(r, kPrinted);
        // The lowest position a band may reach: the page footer's band sits directly on the bottom
        // margin, so both heights come off the page height.
        const int footerTop = r.page.height - r.page.bottomMargin - r.pageFooter.height;
        ASSERT_GT(layout.pages.size(), 1u);
        for (const Page &page : layout.pages) {
            // Starts again at zero on each page, because positions are measured from the top of
            // the page and a new page begins higher than the last one ended.
            int previousTop = 0;
            const PlacedItem *last = nullptr;
            // Footer items lie below the limit by design, and counting them would also hide which
            // band really comes last on the page.
            for (const PlacedItem &item : page.items) {
                if (item.section == QLatin1String("PageFooter"))
                    continue;
                last = &item;
                EXPECT_LE(item.rect.top() + item.rect.height(), footerTop) << item.text.toStdString();
                if (item.section == QLatin1String("Detail")) {
                    // Equal tops are allowed, since the account name and the amount of one line
                    // share the same top.
                    EXPECT_GE(item.rect.top(), previousTop); // top to bottom
                    previousTop = item.rect.top();
                }
            }
            // No page ends on a voucher header: it moves on with its first line.
            ASSERT_NE(last, nullptr) << vouchers;
            // The last item may belong to a line, a group footer or the report footer. Just a
            // voucher header is ruled out, because its first line would then stand alone on the
            // next page.
            EXPECT_NE(last->section.toStdString(), "GroupHeader0") << vouchers;
        }
        // Nothing is lost or doubled across the page breaks.
        EXPECT_EQ(layout.texts().filter(QStringLiteral("Account ")).size(), vouchers * lines);
    }
}

TEST(ReportLayout, PageBreakAfterAGroupFooterStartsEachGroupOnItsOwnPage)
{
    Report r;
    defineVoucherList(r);
    // The break applies after the third voucher too, yet three pages are expected: a break with
    // nothing left to print must not open a fourth.
    r.group(0).footer.pageBreakAfter = true;
    r.reportFooter.height = 0; // an empty report footer opens no further page
    r.reportFooter.items.clear();
    r.setData(voucherRows(3, 2));
    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(itemNamed(layout.pages[size_t(p)], "DocNo").text, QString::number(p + 1));
        EXPECT_EQ(itemNamed(layout.pages[size_t(p)], "Label10").text,
                  QStringLiteral("Page  %1  of  3").arg(p + 1));
    }
}

TEST(ReportLayout, ThreeLevelsPrintEveryHeadingEvenWithoutChildren)
{
    // Main types, their sub types, their accounts: a level without rows below prints its
    // heading only.
    db::Recordset types({"typeid", "type"}, {{110, "Bank"}, {120, "Customers"}, {130, "Empty"}});
    // Sub type 12002 has no accounts and main type 130 has no sub types, so a gap in the data
    // occurs at both upper levels.
    db::Recordset subs({"level2id", "l2accname", "typeid"},
                       {{11001, "Local Banks", 110}, {12001, "Trade", 120}, {12002, "Staff", 120}});
    db::Recordset accounts({"acccode", "accname", "level2id"},
                           {{11001001, "City Bank", 11001}, {12001001, "Ali & Co", 12001},
                            {12001002, "Zed Ltd", 12001}});
    Report r(QStringLiteral("Chart of Accounts"));
    r.group(0).header.height = 300;
    r.group(0).header.field("Text3", "typeid", 0, 0, 1500, 285);
    r.group(0).header.field("Text1", "type", 1600, 0, 5000, 285);
    r.group(1).header.height = 300;
    r.group(1).header.field("Text5", "level2id", 0, 0, 1500, 285);
    r.group(1).header.field("Text4", "l2accname", 1600, 0, 5000, 285);
    r.detail.height = 285;
    r.detail.field("Text6", "acccode", 0, 0, 1500, 285);
    r.detail.field("Text2", "accname", 1600, 0, 5000, 285);
    // Each relate call adds one level below the last: types feed group 0, subs group 1 and
    // accounts the detail. The keys are spelled "typeID" and "level2ID" while the columns are
    // "typeid" and "level2id", so the join has to ignore case.
    r.setData(ReportData(types).relate(subs, "typeID", "typeID").relate(accounts, "level2ID", "level2ID"));

    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 1u);
    // The rows come depth first: a sub type's accounts are finished before the next sub type
    // starts. "Staff" and "Empty" print with nothing under them, and the heading after them
    // follows at once.
    EXPECT_EQ(layout.texts(), QStringList({"110", "Bank", "11001", "Local Banks", "11001001",
                                           "City Bank", "120", "Customers", "12001", "Trade",
                                           "12001001", "Ali & Co", "12001002", "Zed Ltd", "12002",
                                           "Staff", "130", "Empty"}));
    // The code stands at the same left position on every level.
    for (const PlacedItem &item : layout.pages[0].items)
        if (item.name.startsWith(u"Text") && item.text.at(0).isDigit()) {
            // Just the code fields start with a digit, so the test on the first character leaves
            // the names out. All three code fields are defined at left 0, which lands on the
            // page's left margin.
            EXPECT_EQ(item.rect.left(), r.page.leftMargin);
        }
}

TEST(ReportLayout, ControlsSetAtInitialiseCollapseEmptyLines)
{
    // A one-row document whose zero amount lines give their place to the next line.
    db::Recordset row({"Received", "Carriage", "Discount"}, {{qlonglong(1000000), qlonglong(0), qlonglong(-10000)}});
    Report r(QStringLiteral("Receipt"));
    r.detail.height = 2000;
    r.detail.field("Amt1", "Received", 7632, 0, 2160, 285).money().format("#,##0.00;(#,##0.00)");
    r.detail.label("ITLbl", 4752, 285, 2880, 285, "With-holding Tax Deducted ");
    r.detail.field("Amt2", "Carriage", 7632, 285, 2160, 285).money().format("#,##0.00");
    r.detail.label("DiscLbl", 4752, 570, 2880, 285, "Discount ");
    r.detail.field("Amt6", "Discount", 7632, 570, 2160, 285).money().format("#,##0.00;(#,##0.00)");

    for (const char *name : {"ITLbl", "Amt2"}) {
        // Hiding a control and giving up its space are separate steps: the height must also be
        // zero, because the next loop works out the new top from it.
        r.control(name).visible = false;
        r.control(name).height = 0;
    }
    // With the hidden line at top 285 and height 0, the discount line moves from 570 to 285. Were
    // the height still 285, it would stay at 570 and leave a gap.
    for (const char *name : {"DiscLbl", "Amt6"})
        r.control(name).top = r.control("ITLbl").top + r.control("ITLbl").height;
    r.setData(ReportData(row));

    const Layout layout = LayOut(r, kPrinted);
    const Page &page = layout.pages.at(0);
    EXPECT_EQ(page.find("Amt2"), nullptr);
    // The hidden caption and amount are missing from the texts, and the negative discount of
    // -10000 cents uses the second half of its format, the one in brackets.
    EXPECT_EQ(page.texts(), QStringList({"10,000.00", "Discount ", "(100.00)"}));
    EXPECT_EQ(itemNamed(page, "DiscLbl").rect.top(), itemNamed(page, "Amt1").rect.top() + 285);
    // A misspelt control name throws instead of giving back a dummy control, so a wrong name in a
    // print-out shows up at once.
    EXPECT_THROW(r.control("NoSuchLbl"), std::out_of_range);
}

TEST(ReportLayout, NullAmountsPrintEmptyAndSumAsZero)
{
    // Each row has one amount and one null, so both columns meet a null, and each total must come
    // from the other row alone.
    db::Recordset lines({"AccName", "Debit", "Credit"},
                        {{"Cash", qlonglong(32500), QVariant()}, {"Bank", QVariant(), qlonglong(32500)}});
    Report r;
    r.detail.height = 300;
    r.detail.field("AccName", "AccName", 0, 0, 3000, 285);
    r.detail.field("Debit", "Debit", 4000, 0, 1800, 285).money().format("#,##0.00;(#,##0.00)");
    r.detail.field("Credit", "Credit", 6000, 0, 1800, 285).money().format("#,##0.00;(#,##0.00)");
    r.reportFooter.height = 300;
    r.reportFooter.sum("DrSum", "Debit", 4000, 0, 1800, 285).money().format("#,##0.00;(#,##0.00)");
    r.reportFooter.sum("CrSum", "Credit", 6000, 0, 1800, 285).money().format("#,##0.00;(#,##0.00)");
    r.setData(ReportData(lines));
    // Four amounts are expected, two from the lines and two from the sums. A null printed as 0.00
    // would add two more, and a sum spoiled by a null would lose its 325.00.
    EXPECT_EQ(LayOut(r, kPrinted).texts(),
              QStringList({"Cash", "325.00", "Bank", "325.00", "325.00", "325.00"}));
}

TEST(ReportLayout, PdfHoldsTheWordsOfTheLaidOutPages)
{
    Report r;
    defineVoucherList(r);
    r.control("CoName").text = QStringLiteral("Kevra Traders");
    r.setData(voucherRows(10, 6));
    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 3u);

    QTemporaryDir dir;
    // The temporary directory is deleted when the test ends; setting KEVRA_KEEP_PDF to a path
    // writes the file there instead, so it can be opened afterwards.
    const QString path = qEnvironmentVariableIsSet("KEVRA_KEEP_PDF") ? qEnvironmentVariable("KEVRA_KEEP_PDF")
                                                                    : dir.filePath("vouchers.pdf");
    ASSERT_TRUE(WritePdf(layout, path));
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    // White space is removed from both sides before comparing, since the PDF reader starts a new
    // line at each text run and the spacing cannot be relied on: "Page  1  of  3" becomes
    // "Page1of3".
    auto squeeze = [](QString s) { return s.remove(QRegularExpression("\\s")); };
    for (int p = 0; p < 3; ++p) {
        const QString text = squeeze(pages.at(p));
        EXPECT_TRUE(text.contains(QStringLiteral("Page%1of3").arg(p + 1))) << text.toStdString();
        // Looks for each text somewhere on its page, not in order; the order is checked just for
        // the company name, which must open page 1.
        for (const QString &word : layout.pages[size_t(p)].texts())
            EXPECT_TRUE(text.contains(squeeze(word))) << word.toStdString();
    }
    EXPECT_TRUE(squeeze(pages.at(0)).startsWith(QStringLiteral("KevraTraders")));
}

TEST(ReportLayout, ShowReportHandsThePagesToTheHookAndReleasesTheRows)
{
    // Declared outside the inner block because the hook writes into it by reference and the checks
    // read it after the report is gone.
    Layout shown;
    const PreviewHook previous = SetPreviewHook([&](const Layout &l) { shown = l; });
    ui::PlatformHooks clock;
    // ShowReport is given no printing date, so the clock is replaced to make the date in the
    // footer predictable.
    clock.now = [] { return QDateTime(QDate(2027, 1, 2), QTime(9, 0)); };
    const ui::PlatformHooks realClock = ui::setPlatformHooks(clock);
    bool terminated = false;
    {
        Report r;
        defineVoucherList(r);
        r.maximised = true;
        r.setData(voucherRows(2, 2));
        r.onTerminate = [&] { terminated = true; };
        ShowReport(r);
        EXPECT_TRUE(terminated);
        EXPECT_EQ(r.data().levels(), 0); // the rows went with the preview
    }
    // Both hooks are put back before the next ASSERT, which leaves the test when it fails.
    // Otherwise later tests would keep a hook that refers to a dead local variable and a clock
    // stuck in 2027.
    SetPreviewHook(previous);
    ui::setPlatformHooks(realClock);
    ASSERT_EQ(shown.pages.size(), 1u);
    // The date is the replaced clock's 2 January 2027, which shows that ShowReport asks the
    // platform hooks for the time.
    EXPECT_EQ(itemNamed(shown.pages[0], "Label7").text, QStringLiteral("Date 02-01-2027"));
    EXPECT_EQ(shown.caption, QStringLiteral("Voucher"));
    EXPECT_TRUE(shown.maximised);
    EXPECT_EQ(itemNamed(shown.pages[0], "Label10").text, QStringLiteral("Page  1  of  1"));
}
