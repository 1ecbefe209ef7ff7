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
    int totalsLabelLeft = 0, totalsLabelWidth = 0;
};

ReportColumn Amount(const char *heading, const char *field, int left, int width = 1150)
{
    return {heading, field, left, width, Align::Right, PrintAmount, true};
}

Layout LayoutOf(ActivityReport which)
{
    switch (which) {
    case ActivityReport::Invoice:
        return {"Sale Activity Report - Invoice Wise", "Sale Activity Report - Invoice Wise", "Totals  ",
                {{"Inv. No.", "docno", 0, 864, Align::Center},
                 {"Date", "trandate", 864, 1020, Align::Center, "dd-MM-yy"},
                 {"Party Name", "accname", 1872, 3600, Align::Left},
                 Amount("Invoice Amt", "tramounts", 5616, 1440),
                 Amount("Amt Received", "payments", 7056, 1290),
                 Amount("Sale Return", "returns", 8352, 1155),
                 Amount("W.H.Tax", "whtaxs", 9504, 1140),
                 Amount("Adv. Adj.", "AdvAdjs", 10656, 1140),
                 Amount("Discount", "discounts", 11808, 1140),
                 Amount("Bal Amount", "BalAmt", 12960, 1440)},
                {"tramounts", "payments", "returns", "whtaxs", "AdvAdjs", "discounts", "BalAmt"}, 2592, 2730};
    case ActivityReport::Party:
        return {"Sale Activity Report - Party Wise", "Sale Activity Report - Party Wise", "Totals  ",
                {{"Party Name", "accname", 0, 2900, Align::Left},
                 {"Employee", "Empname", 2950, 1800, Align::Left},
                 Amount("Invoice Amt", "tramounts", 4800, 1300),
                 Amount("Amt Received", "payments", 6150, 1250),
                 Amount("Sale Return", "returns", 7450, 1150),
                 Amount("W.H.Tax", "whtaxs", 8650, 1100),
                 Amount("Adv. Adj.", "advadjs", 9800, 1100),
                 Amount("Discount", "discounts", 10950, 1100),
                 Amount("Total Realized", "totpayments", 12100, 1250),
                 Amount("Balance", "totbalance", 13400, 1250)},
                {"tramounts", "payments", "returns", "whtaxs", "advadjs", "discounts", "totpayments", "totbalance"},
                2000, 2700};
    case ActivityReport::Receipts:
        break;
    }
    return {"Receipts Report", "Receipts Report", "Total  ",
            {{"Date", "trandate", 0, 900, Align::Center, "dd-MM-yy"},
             {"Tran. No.", "TranRefShort", 950, 1100, Align::Center},
             {"Party Name", "text1", 2100, 3000, Align::Left},
             {"Cash / Bank", "text2", 5150, 2400, Align::Left},
             {"Cheque No.", "D1", 7600, 1300, Align::Center},
             Amount("Received", "Received", 8950, 1350),
             Amount("W. H. Tax", "Carriage", 10350, 1250),
             Amount("Adv. Adj.", "AdditionalTax", 11650, 1250),
             Amount("Discount", "Discount", 12950, 1250)},
            {"Received", "Carriage", "AdditionalTax", "Discount"}, 5150, 3700};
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
    AddColumns(r.pageHeader, 50, r.detail, l.columns);
    if (which == ActivityReport::Invoice) // a long name wraps and makes its line taller
        r.detail.find(QStringLiteral("accname"))->wrapped();
    r.reportFooter.name = QStringLiteral("Section5");
    r.reportFooter.height = 435;
    AddBand(r.reportFooter, QStringLiteral("Shape2"), 30, 375, width);
    r.reportFooter.label(QStringLiteral("TLbl"), l.totalsLabelLeft, 80, l.totalsLabelWidth, ReportLine,
                         l.totalsLabel + session.CurrencySymbol)
        .size(8.25).bold().italic().right();
    AddSums(r.reportFooter, 80, l.columns, l.sums);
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
