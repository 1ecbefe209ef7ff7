// Fields that grow: a text taller than its control lengthens its band and pushes down what lies
// below it, a band taller than a page continues on the next pages, and text that does not fit
// its control (an amount above all) is found on the laid-out pages.
#include "common/report/Layout.h"
#include "common/report/TextMetrics.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"

#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::report;
using kevra::test::itemNamed;

namespace {

const QDate kPrinted(2026, 12, 17);

QString words(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    return out.join(QLatin1Char(' '));
}

// A ledger-like detail: a code, a growing narration with a note below it, an amount, a
// column rule and a frame round the band.
void defineLedger(Report &r)
{
    r.pageHeader.height = 400;
    r.pageHeader.label("Title", 0, 0, 5000, 300, "Ledger").size(12).bold().underline();
    r.detail.height = 600;
    r.detail.field("Code", "Code", 0, 0, 1000, 285);
    r.detail.field("Desc", "Desc", 1100, 0, 3000, 285).grows();
    r.detail.field("Note", "Note", 1100, 300, 3000, 285).italic();
    r.detail.field("Amt", "Amt", 7000, 0, 1860, 285).money().format("#,##0.00").right();
    r.detail.line("Rule", 4200, 0, 0, 600);
    r.detail.box("Frame", 0, 0, 9000, 600);
    r.pageFooter.height = 400;
    r.pageFooter.label("PageLbl", 0, 100, 3000, 285, "Page %p of %P");
    r.reportFooter.height = 300;
    r.reportFooter.sum("Total", "Amt", 7000, 0, 1860, 285).money().format("#,##0.00").right();
}

db::Recordset ledgerRows(const QStringList &descs)
{
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < descs.size(); ++i)
        rows.push_back({QStringLiteral("C%1").arg(i + 1), descs.at(i), QStringLiteral("note %1").arg(i + 1),
                        qlonglong(99999999999999)});
    return db::Recordset({"Code", "Desc", "Note", "Amt"}, rows);
}

std::vector<const PlacedItem *> named(const Layout &layout, const QString &name)
{
    std::vector<const PlacedItem *> out;
    for (const Page &page : layout.pages)
        for (const PlacedItem &item : page.items)
            if (item.name == name)
                out.push_back(&item);
    return out;
}

int bottom(const PlacedItem &item) { return item.rect.top() + item.rect.height(); }

} // namespace

TEST(GrowingFields, AGrownNarrationPushesItsNoteAndTheNextLinesDown)
{
    const int lineHeight = LineHeight(ReportFont(9, false, false));
    struct Case { const char *what; QString desc; int lines; };
    const Case cases[] = {
        {"empty", QString(), 0},
        {"short", QStringLiteral("Cash sale"), 1},
        {"long", words(40), -1},          // several lines
        {"one long word", QString(90, QLatin1Char('x')), -1},
    };
    for (const Case &c : cases) {
        Report r;
        defineLedger(r);
        r.setData(ReportData(ledgerRows({c.desc, QStringLiteral("Next line")})));
        const Layout layout = LayOut(r, kPrinted);
        ASSERT_EQ(layout.pages.size(), 1u) << c.what;
        const Page &page = layout.pages[0];
        EXPECT_EQ(test::LayoutFaults(layout), QStringList()) << c.what;

        const std::vector<const PlacedItem *> desc = named(layout, "Desc");
        ASSERT_FALSE(desc.empty()) << c.what;
        const int lines = int(desc[0]->lines.size());
        if (c.lines >= 0)
            EXPECT_EQ(lines, c.lines) << c.what;
        else
            EXPECT_GT(lines, 2) << c.what;
        // Every word is printed, in order, none split over two lines unless it is wider than the box.
        EXPECT_EQ(desc[0]->lines.join(c.desc.contains(' ') ? " " : ""), c.desc) << c.what;
        const int growth = std::max(0, lines * lineHeight - 285);
        const int top = desc[0]->rect.top();
        EXPECT_EQ(desc[0]->rect.height(), 285 + growth) << c.what;
        // Beside it nothing moves; below it the note moves by the growth; the rule and the
        // frame stretch over the grown band, and the next line starts below it.
        EXPECT_EQ(itemNamed(page, "Code").rect.top(), top);
        EXPECT_EQ(itemNamed(page, "Amt").rect.top(), top);
        EXPECT_EQ(itemNamed(page, "Note").rect.top(), top + 300 + growth) << c.what;
        EXPECT_EQ(bottom(itemNamed(page, "Rule")), top + 600 + growth) << c.what;
        EXPECT_EQ(bottom(itemNamed(page, "Frame")), top + 600 + growth) << c.what;
        const std::vector<const PlacedItem *> codes = named(layout, "Code");
        ASSERT_GE(codes.size(), 2u) << c.what;
        EXPECT_EQ(codes[1]->rect.top(), top + 600 + growth) << c.what;
    }
}

TEST(GrowingFields, SideBySideGrowthMovesWhatIsBelowByTheLargerOne)
{
    Report r;
    r.detail.height = 600;
    r.detail.field("Left", "A", 0, 0, 2000, 285).grows();
    r.detail.field("Right", "B", 3000, 0, 2000, 285).grows();
    r.detail.field("Below", "C", 0, 300, 5000, 285);
    r.setData(ReportData(db::Recordset({"A", "B", "C"}, {{words(12), words(30), "after"}})));
    const Layout layout = LayOut(r, kPrinted);
    const Page &page = layout.pages.at(0);
    EXPECT_EQ(test::LayoutFaults(layout), QStringList());
    EXPECT_LT(itemNamed(page, "Left").rect.height(), itemNamed(page, "Right").rect.height());
    EXPECT_EQ(itemNamed(page, "Below").rect.top(), bottom(itemNamed(page, "Right")) + 15);
}

TEST(GrowingFields, ABandTallerThanAPageContinuesOnTheNextPages)
{
    Report r;
    defineLedger(r);
    const QString desc = words(1200);
    r.setData(ReportData(ledgerRows({desc, QStringLiteral("Next line")})));
    const Layout layout = LayOut(r, kPrinted);
    ASSERT_GE(layout.pages.size(), 3u);
    EXPECT_EQ(test::LayoutFaults(layout), QStringList());

    const int bodyTop = r.page.topMargin + r.pageHeader.height;
    const int bodyBottom = r.page.height - r.page.bottomMargin - r.pageFooter.height;
    QStringList printed;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        const Page &page = layout.pages[p];
        EXPECT_EQ(itemNamed(page, "Title").text, QStringLiteral("Ledger"));
        EXPECT_TRUE(itemNamed(page, "Title").underline);
        EXPECT_EQ(itemNamed(page, "PageLbl").text,
                  QStringLiteral("Page %1 of %2").arg(p + 1).arg(layout.pages.size()));
        for (const PlacedItem &item : page.items) {
            if (item.section != QLatin1String("Detail") && item.section != QLatin1String("ReportFooter"))
                continue;
            EXPECT_GE(item.rect.top(), bodyTop) << item.name.toStdString() << " page " << p + 1;
            EXPECT_LE(bottom(item), bodyBottom) << item.name.toStdString() << " page " << p + 1;
            if (item.name == QLatin1String("Desc"))
                printed << item.lines;
        }
    }
    // Nothing lost or doubled at the breaks, and the rest of the report follows the long band.
    EXPECT_EQ(printed.join(' '), desc + QStringLiteral(" Next line"));
    EXPECT_EQ(named(layout, "Note").size(), 2u);
    const std::vector<const PlacedItem *> codes = named(layout, "Code");
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[1]->text, QStringLiteral("C2"));
    EXPECT_GT(named(layout, "Total").size(), 0u);
}

TEST(GrowingFields, TextThatDoesNotFitItsControlIsFound)
{
    struct Case { const char *what; int width; bool wrap; QString text; bool cut; };
    const QString largest = QStringLiteral("999,999,999,999.99");
    const Case cases[] = {
        {"largest amount, wide box", 1860, false, largest, false},
        {"largest amount, narrow box", 1440, false, largest, true},
        {"three wrapped lines in one line's box", 1500, true, words(12), true},
        {"one wrapped line", 3000, true, QStringLiteral("Cash sale"), false},
    };
    for (const Case &c : cases) {
        Report r;
        r.reportHeader.height = 300;
        r.reportHeader.label("Box", 0, 0, c.width, 285, c.text).right().wrapped(c.wrap);
        const Layout layout = LayOut(r, kPrinted);
        EXPECT_EQ(itemNamed(layout.pages.at(0), "Box").cut, c.cut) << c.what;
        EXPECT_EQ(layout.cutTexts().size(), c.cut ? 1 : 0) << c.what;
    }
}

TEST(GrowingFields, AnAmountBoxTooNarrowForTheLargestAmountIsFoundWhateverItHolds)
{
    // 9 pt: "999,999,999,999.99" takes about 1600 twips, "(999,999,999,999.99)" about 1720.
    struct Case { const char *what; int width; const char *format; double points; bool bold; bool narrow; };
    const Case cases[] = {
        {"unsigned format, wide enough", 1680, "#,##0.00", 9, false, false},
        {"signed format needs room for the brackets", 1680, "#,##0.00;(#,##0.00)", 9, false, true},
        {"signed format, wide enough", 1800, "#,##0.00;(#,##0.00)", 9, false, false},
        {"larger bold type", 1800, "#,##0.00", 11.25, true, true},
    };
    for (const Case &c : cases) {
        Report r;
        r.detail.height = 300;
        r.detail.field("Amt", "Amt", 0, 0, c.width, 285).money().format(c.format).size(c.points).bold(c.bold).right();
        r.setData(ReportData(db::Recordset({"Amt"}, {{qlonglong(12345)}})));
        const Layout layout = LayOut(r, kPrinted);
        EXPECT_FALSE(itemNamed(layout.pages.at(0), "Amt").cut) << c.what; // 123.45 fits any of them
        EXPECT_EQ(itemNamed(layout.pages.at(0), "Amt").narrow, c.narrow) << c.what;
        EXPECT_EQ(test::LayoutFaults(layout).size(), c.narrow ? 1 : 0) << c.what;
    }
}

TEST(GrowingFields, AGroupHeaderMarkedToRepeatHeadsEachPageItsGroupRunsOnTo)
{
    // Vouchers of 40 lines run over two pages each; each starts on a page of its own.
    std::vector<db::Recordset::Row> parents, children;
    for (int v = 1; v <= 2; ++v) {
        parents.push_back({qlonglong(v), QStringLiteral("JV-%1").arg(v)});
        for (int l = 1; l <= 40; ++l)
            children.push_back({qlonglong(v), QStringLiteral("Account %1-%2").arg(v).arg(l)});
    }
    ReportData data(db::Recordset({"TranNo", "DocNo"}, parents));
    data.relate(db::Recordset({"TranNo", "AccName"}, children), "TranNo", "TranNo");
    Report r;
    Section &head = r.group(0).header;
    head.height = 2000;
    head.repeatOnEachPage = true;
    head.field("DocNo", "DocNo", 0, 0, 3000, 285);
    head.label("NameLbl", 0, 1700, 3000, 285, "Particulars");
    r.detail.height = 600;
    r.detail.field("AccName", "AccName", 0, 0, 3000, 285);
    r.group(0).footer.height = 300;
    r.group(0).footer.pageBreakAfter = true;
    r.pageFooter.height = 300;
    r.pageFooter.label("PageLbl", 0, 0, 3000, 285, "Page %p of %P");
    r.setData(std::move(data));

    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 4u);
    const char *docs[] = {"JV-1", "JV-1", "JV-2", "JV-2"};
    for (size_t p = 0; p < 4; ++p) {
        const Page &page = layout.pages[p];
        EXPECT_EQ(itemNamed(page, "DocNo").text, QString::fromLatin1(docs[p])) << p;
        EXPECT_EQ(page.items.front().name, QStringLiteral("DocNo")) << p; // at the top
        EXPECT_LT(itemNamed(page, "NameLbl").rect.top(), itemNamed(page, "AccName").rect.top()) << p;
    }
    EXPECT_EQ(layout.texts().filter("Account ").size(), 80);
    EXPECT_EQ(test::LayoutFaults(layout), QStringList());
}

TEST(GrowingFields, AGrownGroupHeaderMovesOnWithItsFirstLine)
{
    // The second group's heading grows to three lines: the room left at the foot of page 1
    // holds the heading as designed with its first line, and the grown heading alone, not both.
    const int lineHeight = LineHeight(ReportFont(9, false, false));
    const QString longTitle = words(3 * 3000 / TextWidth(ReportFont(9, false, false), QStringLiteral("w000 ")) - 2);
    Report r;
    Section &head = r.group(0).header;
    head.height = 300;
    head.field("Title", "Title", 0, 0, 3000, 285).grows();
    r.detail.height = 300;
    r.detail.field("Line", "Line", 0, 0, 3000, 285);
    std::vector<db::Recordset::Row> parents = {{qlonglong(1), QStringLiteral("First")}, {qlonglong(2), longTitle}};
    std::vector<db::Recordset::Row> children;
    for (int i = 0; i < 40; ++i)
        children.push_back({qlonglong(1), QStringLiteral("line %1").arg(i)});
    children.push_back({qlonglong(2), QStringLiteral("the first line of the second")});
    ReportData data(db::Recordset({"Id", "Title"}, parents));
    data.relate(db::Recordset({"Id", "Line"}, children), "Id", "Id");
    r.setData(std::move(data));
    ASSERT_EQ(WrapText(ReportFont(9, false, false), longTitle, 3000).size(), 3);
    const int grownHeading = 300 + 3 * lineHeight - 285;
    const int body = r.page.height - r.page.topMargin - r.page.bottomMargin;
    const int room = grownHeading + 150; // more than 300 + 300, less than the grown heading and a line
    ASSERT_GT(room, 600);
    r.reportHeader.height = body - 300 - 40 * 300 - room;

    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.pages[1].items.front().name, QStringLiteral("Title"));
    EXPECT_EQ(layout.pages[1].items.front().lines.join(' '), longTitle);
    EXPECT_EQ(itemNamed(layout.pages[1], "Line").text, QStringLiteral("the first line of the second"));
    EXPECT_EQ(layout.pages[0].items.back().text, QStringLiteral("line 39"));
}

TEST(GrowingFields, AMainHeadingMovesOnWithItsFirstSubHeadingAndThatOnesFirstLine)
{
    // Two levels of headings, as the trial balance's main and sub types: at the foot of page 1
    // there is room for the second main heading and its sub heading, not for their first line.
    // Both headings move on with it; a main heading alone at the foot of a page tells nothing.
    Report r;
    r.group(0).header.height = 300;
    r.group(0).header.field("Main", "Main", 0, 0, 3000, 285);
    r.group(1).header.height = 300;
    r.group(1).header.field("Sub", "Sub", 0, 0, 3000, 285);
    r.detail.height = 300;
    r.detail.field("Line", "Line", 0, 0, 3000, 285);
    std::vector<db::Recordset::Row> mains = {{qlonglong(1), QStringLiteral("First main")},
                                             {qlonglong(2), QStringLiteral("Second main")}};
    std::vector<db::Recordset::Row> subs = {{qlonglong(1), qlonglong(10), QStringLiteral("First sub")},
                                            {qlonglong(2), qlonglong(20), QStringLiteral("Second sub")}};
    std::vector<db::Recordset::Row> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back({qlonglong(10), QStringLiteral("line %1").arg(i)});
    lines.push_back({qlonglong(20), QStringLiteral("the first line of the second")});
    ReportData data(db::Recordset({"Id", "Main"}, mains));
    data.relate(db::Recordset({"Id", "SubId", "Sub"}, subs), "Id", "Id");
    data.relate(db::Recordset({"SubId", "Line"}, lines), "SubId", "SubId");
    r.setData(std::move(data));
    const int body = r.page.height - r.page.topMargin - r.page.bottomMargin;
    // After the first group (two headings and 40 lines) the page holds 750: both headings, not a line.
    r.reportHeader.height = body - 2 * 300 - 40 * 300 - 750;

    const Layout layout = LayOut(r, kPrinted);
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.pages[0].items.back().text, QStringLiteral("line 39"));
    ASSERT_GE(layout.pages[1].items.size(), 3u);
    EXPECT_EQ(layout.pages[1].items[0].text, QStringLiteral("Second main"));
    EXPECT_EQ(layout.pages[1].items[1].text, QStringLiteral("Second sub"));
    EXPECT_EQ(layout.pages[1].items[2].text, QStringLiteral("the first line of the second"));
}
