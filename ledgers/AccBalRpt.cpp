#include "ledgers/AccBalRpt.h"

#include "common/report/Preview.h"
#include "common/report/Report.h"
#include "common/session/Session.h"
#include "common/text/Format.h"

namespace kevra::ledgers {

namespace {

using report::Report;
using report::Section;

// Every balance and sum of these lists is a total over many postings: its box holds 15 integer
// digits in its type. The two-column lists take the width of an A4 page upright; the six-column
// ones four such amounts and two sides beside a name, so they print on the page turned.
constexpr int kTwoWidth = 10400, kSixWidth = 14720;
constexpr int kLine = 285;
const QColor kGrey(0xE0, 0xE0, 0xE0);
const QString kAmount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kPlainAmount = QStringLiteral("0.00;(0.00)");

// Columns of the six-column lists: code, name, opening, side, debit, credit, closing, side.
// Debit and credit hold the footer's sums in bold 9 pt with a gap to the column before; an
// opening or closing balance and its side hold the footer's total with its side; the name
// takes what is left and grows.
struct Col {
    int left, width;
};
constexpr Col kSix[8] = {{0, 820},     {820, 4700},   {5520, 2000},  {7520, 600},
                         {8120, 2000}, {10120, 2000}, {12120, 2000}, {14120, 600}};
// Two-column lists: code, name, debit, credit.
constexpr Col kTwo[4] = {{0, 1000}, {1000, 4800}, {5800, 2300}, {8100, 2300}};

int widthOf(const Report &r)
{
    return r.page.width > r.page.height ? kSixWidth : kTwoWidth;
}

void setUpPage(Report &r, const QString &caption, bool sixColumn)
{
    if (sixColumn)
        std::swap(r.page.width, r.page.height);
    r.caption = caption;
    r.page.leftMargin = 1000;
    r.page.rightMargin = 500;
    r.page.topMargin = 300;
    r.page.bottomMargin = 300;
}

void reportHeader(Report &r, const Session &s, const QString &label, const QDate &from, const QDate &to)
{
    const int width = widthOf(r);
    Section &h = r.reportHeader;
    h.name = QStringLiteral("Section4");
    h.height = 1100;
    h.companyName(0, 0, width, 400, s.BizName).size(14.25).bold().center();
    h.label("ReportLabel", 0, 420, width, 300, label).size(12).bold().italic().center();
    h.label("ReportDate", 0, 720, width, 300, AccBalPeriodText(from, to)).size(12).bold().italic().center();
}

void pageFooter(Report &r, const Session &s)
{
    const int width = widthOf(r);
    Section &f = r.pageFooter;
    f.name = QStringLiteral("Section3");
    f.height = 390;
    f.line("Line5", 0, 100, width);
    f.label("Label7", 0, 144, 1725, 240, "Date %d").size(8.25).italic();
    f.label("Label6", width / 2 - 1700, 144, 3000, 240, "Page  %p  of  %P").size(8.25).italic().center();
    f.label("PrintByLbl", width - 3900, 144, 3900, 240, "Printed By: " + s.UName).size(8.25).italic().right();
}

void headings(Section &s, int top, const QStringList &texts, const Col *cols, bool boldHeadings)
{
    const bool six = texts.size() == 6;
    s.box("Shape2", 0, top, six ? kSixWidth : kTwoWidth, kLine).filled(kGrey, false);
    // Each heading spans its amount and, for a balance, the side column beside it.
    const int spans[6][2] = {{0, 0}, {1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 7}};
    for (int i = 0; i < texts.size(); ++i) {
        const Col a = cols[six ? spans[i][0] : i];
        const Col b = cols[six ? spans[i][1] : i];
        const int width = six && (i == 2 || i == 5) ? a.width : b.left + b.width - a.left;
        report::Item &it = s.label(QStringLiteral("Head%1").arg(i), a.left, top, width, kLine, texts[i])
                               .size(boldHeadings ? 9 : 8.25).italic().bold(boldHeadings);
        if (i >= 2)
            it.right();
    }
}

void sixColumnDetail(Report &r)
{
    Section &d = r.detail;
    d.name = QStringLiteral("Section1");
    d.height = kLine;
    const char *fields[8] = {"acccode", "accname", "obalance", "ostatus", "debits", "credits", "cbalance", "cstatus"};
    for (int i = 0; i < 8; ++i) {
        report::Item &it = d.field(QStringLiteral("Text%1").arg(i + 1), fields[i], kSix[i].left, 0, kSix[i].width, kLine)
                               .size(8.25);
        if (i == 1)
            it.grows();
        else if (i == 3 || i == 7)
            it.center();
        else if (i >= 2)
            it.total().format(kAmount).right();
    }
}

void twoColumnDetail(Report &r)
{
    Section &d = r.detail;
    d.name = QStringLiteral("Section1");
    d.height = kLine;
    const char *fields[4] = {"acccode", "accname", "debits", "credits"};
    for (int i = 0; i < 4; ++i) {
        report::Item &it = d.field(QStringLiteral("Text%1").arg(i + 1), fields[i], kTwo[i].left, 0, kTwo[i].width, kLine)
                               .size(8.25);
        if (i == 1)
            it.grows();
        else if (i >= 2)
            it.total().format(kAmount).right();
    }
}

// The opening and closing totals are those of the rows the report prints, never a screen's
// boxes, which may belong to an earlier display.
void sixColumnFooter(Report &r, const Session &s, const db::Recordset &rows)
{
    const SixColumnTotals totals = sumSixColumns(rows);
    const QString ob = balanceTotalText(totals.odiff);
    const QString cb = balanceTotalText(totals.cdiff);
    Section &f = r.reportFooter;
    f.name = QStringLiteral("Section5");
    f.height = 400;
    f.box("Shape1", 0, 60, kSixWidth, kLine).filled(kGrey, false);
    // The caption stops short of the opening total, which may fill its box to the left edge.
    f.label("TtlLbl", kSix[1].left, 60, kSix[1].width - 150, kLine, "Totals  " + s.CurrencySymbol).size(9).bold().italic().right();
    f.label("OBLbl", kSix[2].left, 60, kSix[2].width + kSix[3].width - 60, kLine, ob).size(9).bold().right();
    f.sum("Function1", "debits", kSix[4].left, 60, kSix[4].width, kLine).total().format(kPlainAmount).size(9).bold().right();
    f.sum("Function2", "credits", kSix[5].left, 60, kSix[5].width, kLine).total().format(kPlainAmount).size(9).bold().right();
    f.label("CBLbl", kSix[6].left, 60, kSix[6].width + kSix[7].width - 60, kLine, cb).size(9).bold().right();
}

void twoColumnSums(Section &f, int top, double points)
{
    f.sum("Function1", "debits2", kTwo[2].left, top, kTwo[2].width, kLine).total().format(kAmount).size(points).bold().right();
    f.sum("Function2", "credits2", kTwo[3].left, top, kTwo[3].width - 60, kLine).total().format(kAmount).size(points).bold().right();
}

void twoColumnFooter(Report &r, const Session &s)
{
    Section &f = r.reportFooter;
    f.name = QStringLiteral("Section5");
    f.height = 400;
    f.box("Shape1", 0, 60, kTwoWidth, kLine).filled(kGrey, false);
    f.label("TtlLbl", kTwo[1].left, 60, kTwo[1].width - 150, kLine, "Totals  " + s.CurrencySymbol).size(9).bold().italic().right();
    twoColumnSums(f, 60, 9);
}

// Main type and sub type heading lines with their closing balance and side.
void groupHeaders(Report &r, bool six)
{
    // The heading lines print their balance in larger type than the columns below them: the
    // balance and its side get boxes of their own, wide enough for a total in the main type's
    // 11.25 pt bold ("(999,999,999,999,999.99)") and for "Credit" beside it, with more than
    // two blanks between them so that the two read apart.
    const int width = widthOf(r);
    const Col side{width - 700, 700};
    const Col bal{side.left - 2780, 2640};
    Section &main = r.group(0).header;
    main.name = QStringLiteral("Section6");
    main.height = 400;
    main.box("Shape3", 0, 40, width, 320).filled(kGrey, false);
    main.field("Text11", "TypeID", 0, 60, 1000, 300).size(11.25).bold().italic();
    main.field("Text12", "Type", 1000, 60, bal.left - 1100, 300).size(11.25).bold().italic().grows();
    main.field("Text13", "tbalance", bal.left, 60, bal.width, 300).total().format(kAmount).size(11.25).bold().right();
    main.field("Text14", "tstatus", side.left, 60, side.width, 300).size(11.25).bold().center();
    r.group(0).footer.name = QStringLiteral("Section7");

    Section &sub = r.group(1).header;
    sub.name = QStringLiteral("Section8");
    sub.height = 680;
    sub.field("Text21", "level2id", 0, 40, 1000, 300).size(9.75).bold().italic();
    sub.field("Text22", "l2accname", 1000, 40, bal.left - 1100, 300).size(9.75).bold().italic().grows();
    sub.field("Text23", "tbalance", bal.left, 40, bal.width, 300).total().format(kAmount).size(9.75).bold().right();
    sub.field("Text24", "tstatus", side.left, 40, side.width, 300).size(9.75).bold().center();
    if (six)
        headings(sub, 370,
                 {"Acc Code", "Account Name", "Opening Balance", "Debit", "Credit", "Closing Balance"}, kSix, false);
    else
        headings(sub, 370, {"Acc Code", "Account Name", "Debit", "Credit"}, kTwo, false);
    r.group(1).footer.name = QStringLiteral("Section9");
}

db::Recordset accountRows(Session &s, const AccBalPrintInput &in)
{
    return in.sixColumn ? sixColumnBalances(s.Kevraconn, in.period, in.sel)
                        : twoColumnBalances(s.Kevraconn, in.period, in.sel);
}

} // namespace

QString AccBalPeriodText(const QDate &from, const QDate &to)
{
    const QString f = QStringLiteral("mmmm dd, yyyy");
    return QStringLiteral("From  ") + text::Format(from, f) + QStringLiteral("  To  ") + text::Format(to, f);
}

void defineAccBalancesReport(Report &r, Session &session, const AccBalPrintInput &in)
{
    const bool range = in.sel.scope == AccBalSelection::Scope::Range;
    setUpPage(r, range ? QStringLiteral("Account Balances") : QStringLiteral("Trial Balance"), in.sixColumn);
    pageFooter(r, session);
    if (range) {
        reportHeader(r, session, QStringLiteral("Accounts Balances"), in.period.from, in.period.to);
        r.pageHeader.name = QStringLiteral("Section2");
        r.pageHeader.height = 330;
        if (in.sixColumn) {
            headings(r.pageHeader, 0,
                     {"AccCode", "Account Name", "Opening Balance", "Debit", "Credit", "Closing Balance"}, kSix, false);
            sixColumnDetail(r);
        } else {
            headings(r.pageHeader, 0, {"Acc Code", "Account Name", "Debit", "Credit"}, kTwo, true);
            twoColumnDetail(r);
            twoColumnFooter(r, session);
        }
        db::Recordset rows = accountRows(session, in);
        if (in.sixColumn)
            sixColumnFooter(r, session, rows);
        r.setData(report::ReportData(rows));
        return;
    }
    const bool all = in.sel.scope == AccBalSelection::Scope::All;
    reportHeader(r, session, all ? QStringLiteral("Trial Balance") : QStringLiteral("Accounts Balances"),
                 in.period.from, in.period.to);
    r.pageHeader.name = QStringLiteral("Section2");
    groupHeaders(r, in.sixColumn);
    db::Recordset rows = accountRows(session, in);
    if (in.sixColumn) {
        sixColumnDetail(r);
        sixColumnFooter(r, session, rows);
    } else {
        twoColumnDetail(r);
        Section &subFooter = r.group(1).footer;
        subFooter.height = 330;
        twoColumnSums(subFooter, 20, 8.25);
        twoColumnFooter(r, session);
    }
    report::ReportData data(mainTypeTotals(session.Kevraconn, in.period, in.sel));
    data.relate(subTypeTotals(session.Kevraconn, in.period, in.sel), QStringLiteral("TypeID"), QStringLiteral("TypeID"));
    data.relate(rows, QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    r.setData(std::move(data));
}

void PrintAccBalances(Session &session, QWidget *parent, const AccBalPrintInput &in)
{
    Report r;
    defineAccBalancesReport(r, session, in);
    report::ShowReport(r, parent);
}

void defineAccBalFlatReport(Report &r, const Session &session, const AccBalFlatInput &in)
{
    const bool customers = in.kind == AccBalFlatKind::Customers;
    const QString title = customers ? QStringLiteral("Customers' Balances") : QStringLiteral("Cash & Banks Balances");
    setUpPage(r, title, true);
    reportHeader(r, session, title, in.from, in.to);
    r.pageHeader.name = QStringLiteral("Section2");
    r.pageHeader.height = 330;
    headings(r.pageHeader, 0,
             {"Acc Code", customers ? "Customer Name" : "Account Name", "Opening Balance", "Debit", "Credit",
              "Closing Balance"},
             kSix, false);
    sixColumnDetail(r);
    sixColumnFooter(r, session, in.rows);
    pageFooter(r, session);
    r.setData(report::ReportData(in.rows));
}

void PrintAccBalFlat(Session &session, QWidget *parent, const AccBalFlatInput &in)
{
    Report r;
    defineAccBalFlatReport(r, session, in);
    report::ShowReport(r, parent);
}

} // namespace kevra::ledgers
