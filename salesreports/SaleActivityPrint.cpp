#include "salesreports/SaleActivityPrint.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "salesreports/ReportParts.h"

namespace kevra::salesreports {

using report::Align;

namespace {

struct Layout {
    QString caption, title, totalsLabel;
    std::vector<ReportColumn> columns;
    QStringList sums;
    int totalsLabelLeft = 0;
    double points = 8.25;
};

// The amount columns, side by side up to the right edge of the landscape page (less `margin`),
// each wide enough for the largest amount at the report's size.
void AddAmounts(std::vector<ReportColumn> &columns, int width,
                std::initializer_list<std::pair<const char *, const char *>> amounts, int margin = 0)
{
    int left = LandscapeContentWidth - margin - width * int(amounts.size());
    for (const auto &[heading, field] : amounts) {
        columns.push_back({heading, field, left, width, Align::Right, PrintAmount, true});
        left += width;
    }
}

// Widens the last `count` columns to `width`, moving every amount column left to make room.
void WidenLastAmounts(std::vector<ReportColumn> &columns, int count, int width)
{
    int right = LandscapeContentWidth;
    for (int k = int(columns.size()) - 1; k >= 0 && columns[size_t(k)].money; --k) {
        ReportColumn &c = columns[size_t(k)];
        if (int(columns.size()) - k <= count)
            c.width = width;
        c.left = right - c.width;
        right = c.left;
    }
}

Layout LayoutOf(ActivityReport which)
{
    Layout l;
    switch (which) {
    case ActivityReport::Invoice:
        l = {"Sale Activity Report - Invoice Wise", "Sale Activity Report - Invoice Wise", "Totals  ",
             {{"Inv. No.", "docno", 0, 800, Align::Center},
              {"Date", "trandate", 850, 900, Align::Center, "dd-MM-yy"},
              {"Party Name", "accname", 1800, 2200, Align::Left}},
             {"tramounts", "payments", "returns", "whtaxs", "AdvAdjs", "discounts", "BalAmt"}, 2592};
        AddAmounts(l.columns, PrintAmountWidth,
                   {{"Invoice Amt", "tramounts"}, {"Amt Received", "payments"}, {"Sale Return", "returns"},
                    {"W.H.Tax", "whtaxs"}, {"Adv. Adj.", "AdvAdjs"}, {"Discount", "discounts"},
                    {"Bal Amount", "BalAmt"}});
        return l;
    case ActivityReport::Party:
        // Eight amounts and two names share the page at a smaller type.
        l = {"Sale Activity Report - Party Wise", "Sale Activity Report - Party Wise", "Totals  ",
             {{"Party Name", "accname", 0, 2000, Align::Left}, {"Employee", "Empname", 2100, 950, Align::Left}},
             {"tramounts", "payments", "returns", "whtaxs", "advadjs", "discounts", "totpayments", "totbalance"},
             2000, 7.5};
        AddAmounts(l.columns, 1520,
                   {{"Invoice Amt", "tramounts"}, {"Amt Received", "payments"}, {"Sale Return", "returns"},
                    {"W.H.Tax", "whtaxs"}, {"Adv. Adj.", "advadjs"}, {"Discount", "discounts"},
                    {"Total Realized", "totpayments"}, {"Balance", "totbalance"}});
        // What a customer has paid in all and still owes sum many invoices and run past one
        // invoice's ceiling: the last two columns take room from the employee's name.
        WidenLastAmounts(l.columns, 2, 1700);
        return l;
    case ActivityReport::Receipts:
        break;
    }
    l = {"Receipts Report", "Receipts Report", "Total  ",
         {{"Date", "trandate", 0, 850, Align::Center, "dd-MM-yy"},
          {"Tran. No.", "TranRefShort", 900, 1100, Align::Center},
          {"Party Name", "text1", 2050, 2900, Align::Left},
          {"Cash / Bank", "text2", 5000, 1950, Align::Left},
          {"Cheque No.", "D1", 7000, 1200, Align::Center}},
         {"Received", "Carriage", "AdditionalTax", "Discount"}, 5000};
    // A negative in brackets beside the largest amount needs a little more than one amount's room
    // to stand apart from it. The last stands clear of the band's end.
    AddAmounts(l.columns, PrintAmountWidth + 150,
               {{"Received", "Received"}, {"W. H. Tax", "Carriage"}, {"Adv. Adj.", "AdditionalTax"},
                {"Discount", "Discount"}},
               BandMargin);
    return l;
}

} // namespace

void DefineActivityReport(report::Report &r, ActivityReport which, const Session &session, const QString &dateLine)
{
    const Layout l = LayoutOf(which);
    Landscape(r);
    const int width = r.page.contentWidth();
    r.caption = l.caption;
    AddReportHeader(r, session.BizName, l.title, dateLine);
    r.pageHeader.name = QStringLiteral("Section2");
    r.pageHeader.height = 400;
    AddBand(r.pageHeader, QStringLiteral("Shape1"), 0, 360, width);
    r.detail.name = QStringLiteral("Section1");
    r.detail.height = 291;
    AddColumns(r.pageHeader, 50, r.detail, l.columns, l.points);
    r.reportFooter.name = QStringLiteral("Section5");
    r.reportFooter.height = 435;
    AddBand(r.reportFooter, QStringLiteral("Shape2"), 30, 375, width);
    // The caption ends a little short of the first sum.
    const int firstSum = l.columns.at(l.columns.size() - size_t(l.sums.size())).left;
    r.reportFooter.label(QStringLiteral("TLbl"), l.totalsLabelLeft, 80, firstSum - 100 - l.totalsLabelLeft, ReportLine,
                         l.totalsLabel + session.CurrencySymbol)
        .size(8.25).bold().italic().right();
    AddSums(r.reportFooter, 80, l.columns, l.sums, l.points);
    StaggerTotals(r.reportFooter, 80);
    AddPageFooter(r, session.UName);
}

void ShowActivityReport(ActivityReport which, Session &session, const db::Recordset &rows, const QString &dateLine,
                        QWidget *parent)
{
    report::Report r;
    DefineActivityReport(r, which, session, dateLine);
    r.setData(report::ReportData(rows.clone()));
    report::ShowReport(r, parent);
}

} // namespace kevra::salesreports
