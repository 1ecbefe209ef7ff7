// The engine's own fault check, and the layout rules it holds print-outs to: texts over or
// against each other, texts on a border, totals past one amount's ceiling, the company name at
// its full length, a control that starts inside a grown control's height, and nothing painted
// outside its control.
#include "common/report/Faults.h"
#include "common/report/Painter.h"
#include "common/report/TextMetrics.h"
#include "support/PlacedItems.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::report;
using kevra::test::itemNamed;

namespace {

const QDate kPrinted(2026, 12, 17);

Layout layOutWith(const std::function<void(Section &)> &define)
{
    Report r;
    r.reportHeader.height = 2000;
    define(r.reportHeader);
    return LayOut(r, kPrinted);
}

} // namespace

TEST(LayoutFaults, FindsTextsOverAgainstOrOnABorderAndPassesASoundPage)
{
    const int amount = TextWidth(ReportFont(9, false, false), QStringLiteral("1,000.00"));
    struct Case {
        const char *what;
        std::function<void(Section &)> define;
        bool fault;
    };
    const std::vector<Case> cases = {
        {"sound: caption and amount well apart, a box with room round its text",
         [&](Section &s) {
             s.label("Cap", 0, 0, 2000, 285, "Totals");
             s.label("Amt", 3000, 0, 1500, 285, "1,000.00").right();
             s.box("Frame", 2900, 0, 1700, 285);
             s.line("Rule", 0, 400, 4600);
         },
         false},
        {"two amounts one blank apart on one line",
         [&](Section &s) {
             s.label("A", 0, 0, 1500, 285, "1,000.00").right();
             s.label("B", 1500, 0, amount + 40, 285, "1,000.00").right();
         },
         true},
        {"a text printed over the next one",
         [](Section &s) {
             s.label("A", 0, 0, 3000, 285, "Balance Brought Forward");
             s.label("B", 1000, 100, 3000, 285, "Credit");
         },
         true},
        {"a side on the border of its totals box",
         [](Section &s) {
             s.box("Frame", 0, 0, 3000, 285);
             s.label("Side", 2400, 0, 600, 285, "Credit").right();
         },
         true},
        {"a text crossed by a rule",
         [](Section &s) {
             s.label("A", 0, 0, 3000, 285, "Totals");
             s.line("Rule", 0, 100, 3000);
         },
         true},
        {"a name wider than its box, cut",
         [](Section &s) { s.label("A", 0, 0, 800, 285, "Zenith Stress Traders (Private) Limited"); },
         true},
        {"a total's box wide enough for one amount only",
         [](Section &s) { s.label("T", 0, 0, 1700, 285, "1.00").total().format("#,##0.00;(#,##0.00)").right(); },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = LayoutFaults(layOutWith(c.define));
        EXPECT_EQ(!faults.isEmpty(), c.fault) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LayoutFaults, ATotalsBoxHoldsFifteenIntegerDigitsWhereOneAmountsBoxHoldsTwelve)
{
    const QString fmt = QStringLiteral("#,##0.00;(#,##0.00)");
    const QFont font = ReportFont(9, true, false);
    const int amountWidth = TextWidth(font, QStringLiteral("(999,999,999,999.99)"));
    const int totalWidth = TextWidth(font, QStringLiteral("(999,999,999,999,999.99)"));
    const Layout l = layOutWith([&](Section &s) {
        s.label("Amount", 0, 0, amountWidth, 285, "1.00").money().format(fmt).bold().right();
        s.label("Total", 0, 400, totalWidth, 285, "1.00").total().format(fmt).bold().right();
        s.label("Short", 0, 800, amountWidth, 285, "1.00").total().format(fmt).bold().right();
    });
    EXPECT_FALSE(itemNamed(l.pages[0], "Amount").narrow);
    EXPECT_FALSE(itemNamed(l.pages[0], "Total").narrow);
    EXPECT_TRUE(itemNamed(l.pages[0], "Short").narrow);
}

TEST(LayoutFaults, AHundredCharacterCompanyNameWrapsWholeAndPushesTheLinesUnderIt)
{
    const QString name = QStringLiteral(
        "Zenith Stress Traders (Private) Limited, Printing, Packaging and Allied Industries of the Northern R");
    ASSERT_EQ(name.size(), 100);
    const Layout l = layOutWith([&](Section &s) {
        s.companyName(0, 0, 5000, 435, name).size(15.75).bold();
        s.label("CoAdd", 0, 432, 5000, 285, "12 Mall Road, Lahore");
    });
    const PlacedItem &company = itemNamed(l.pages[0], "CoName");
    ASSERT_GT(company.lines.size(), 1);
    EXPECT_EQ(company.lines.join(QLatin1Char(' ')), name);
    EXPECT_GT(itemNamed(l.pages[0], "CoAdd").rect.top(), company.rect.bottom());
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
}

TEST(LayoutFaults, AControlStartingInsideAGrownControlsHeightMovesBelowIt)
{
    // A reference that wraps to three lines, and the delivery date designed 12 twips above
    // the reference's bottom, with its caption beside it.
    const Layout l = layOutWith([](Section &s) {
        s.label("RefLbl", 0, 2880, 2025, 300, "Customer Ref. No.").italic();
        s.label("Ref", 2016, 2880, 2010, 300, "PO-7781/2026/NORTH/ZONE-4/APPROVED/SECOND-REVISION").bold().grows();
        s.label("DueLbl", 0, 3168, 2025, 285, "To Be Delivered on").italic();
        s.label("Due", 2016, 3168, 2010, 285, "30/09/2026").bold();
        s.label("Aside", 5000, 3168, 2000, 285, "beside, not under");
    });
    const Page &p = l.pages[0];
    ASSERT_GE(itemNamed(p, "Ref").lines.size(), 3);
    EXPECT_GT(itemNamed(p, "Due").rect.top(), itemNamed(p, "Ref").rect.bottom());
    EXPECT_EQ(itemNamed(p, "DueLbl").rect.top(), itemNamed(p, "Due").rect.top());
    EXPECT_EQ(itemNamed(p, "Aside").rect.top(), 720 + 3168); // nothing above it grew
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
}

TEST(LayoutFaults, NothingIsPaintedOutsideItsControlNotEvenAnAmount)
{
    const Layout l = layOutWith([](Section &s) {
        s.label("Amt", 2000, 0, 600, 285, "2,010,983,633,637.76").money().right();
    });
    const PlacedItem &amount = itemNamed(l.pages[0], "Amt");
    ASSERT_TRUE(amount.cut);
    QImage page(l.page.width / 10, l.page.height / 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Painted at a dot per ten twips: every dark dot lies within the control.
    QPainter painter(&page);
    PaintPage(painter, l.pages[0], 0.1, 0.1);
    painter.end();
    const QRect box(amount.rect.x() / 10 - 1, amount.rect.y() / 10 - 1, amount.rect.width() / 10 + 3,
                    amount.rect.height() / 10 + 3);
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ++(box.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// A picture keeps its proportions in its control: a square logo in the invoices' wide logo area
// is drawn square, from the area's left, not stretched across it.
TEST(LayoutFaults, APicturePrintsInItsOwnProportions)
{
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::black);
    const Layout l = layOutWith([&](Section &s) { s.image("Logo", square, 0, 0, 2580, 1575); });
    QImage page(l.page.width / 10, l.page.height / 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintPage(painter, l.pages[0], 0.1, 0.1);
    painter.end();
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.width(), ink.height(), 2) << ink.width() << "x" << ink.height();
    EXPECT_NEAR(ink.height(), 157, 2);
    EXPECT_EQ(ink.left(), itemNamed(l.pages[0], "Logo").rect.left() / 10);
}

// A name that starts in Urdu and goes on in Latin letters reads right to left on every line it
// wraps to: a line that happens to start with a Latin word keeps its paragraph's direction, so
// its words stay in the order they were written.
TEST(LayoutFaults, AWrappedParagraphKeepsItsDirectionOnEveryLine)
{
    const QString first = QStringLiteral("کراچی ٹیکسٹائل");
    const QString second = QStringLiteral("Cotton Spinning ملز");
    const QFont font = ReportFont(9, false, false);
    const int width = std::max(TextWidth(font, first), TextWidth(font, second)) + 60;
    const Layout l = layOutWith([&](Section &s) {
        s.label("Name", 0, 0, width, 285, first + QStringLiteral(" ") + second).grows();
    });
    const PlacedItem &name = itemNamed(l.pages[0], "Name");
    ASSERT_EQ(name.lines, QStringList({first, second}));

    // The second line as painted, against the same line painted right to left.
    const auto paint = [&](const std::function<void(QPainter &)> &draw) {
        QImage page(l.page.width / 10, l.page.height / 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        draw(painter);
        painter.end();
        return page.copy(QRect(name.rect.x() / 10, (name.rect.y() + name.lineHeight) / 10, name.rect.width() / 10 + 1,
                               name.lineHeight / 10 + 1));
    };
    const QImage printed = paint([&](QPainter &p) { PaintPage(p, l.pages[0], 0.1, 0.1); });
    const QImage rightToLeft = paint([&](QPainter &p) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.setClipRect(QRectF(name.rect.x() * 0.1, name.rect.y() * 0.1, name.rect.width() * 0.1, name.rect.height() * 0.1));
        for (int i = 0; i < 2; ++i)
            p.drawText(QRectF(name.rect.x() * 0.1, (name.rect.y() + i * name.lineHeight) * 0.1,
                              name.rect.width() * 0.1, name.lineHeight * 0.1),
                       Qt::AlignTop | Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextSingleLine | Qt::TextForceRightToLeft,
                       name.lines.at(i));
    });
    EXPECT_TRUE(printed == rightToLeft) << "the second line is not painted right to left";
}
