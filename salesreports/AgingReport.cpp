/*
 * Lays out the printed aging and shows it for the rows it is given. ShowAgingReport builds a local
 * report, has DefineAgingReport place headings, columns and footer, and then attaches the data and
 * opens the preview. One layout serves both gap choices: thirtyDay picks the bucket headings and
 * the fields they print. The footer mixes two sources, sums made by the report and bucket totals
 * taken from the screen, so the rows and texts passed in must come from the same fill.
 */
#include "salesreports/AgingReport.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "salesreports/ReportParts.h"
#include "salesreports/SaleSummary.h"

namespace kevra::salesreports {

using report::Align;

void DefineAgingReport(report::Report &r, const Session &session, bool thirtyDay,
                       const std::array<QString, 4> &screenTotals)
{
    Landscape(r);
    const int width = r.page.contentWidth();
    r.caption = QStringLiteral("Accounts Receivables Aging");
    AddReportHeader(r, session.BizName, QStringLiteral("Accounts Receivables Aging"), QString());
    r.reportHeader.height = 800;
    r.control(QStringLiteral("ReportDate")).visible = false;

    const QStringList headings10 = {"0-10 Days", "11-20 Days", "21-30 Days", "Above 30 Days"};
    const QStringList headings30 = {"0-30 Days", "31-60 Days", "61-90 Days", "Above 90 Days"};
    // These names differ in letter case from the list's own, such as "010Days", so finding the
    // fields depends on a match that ignores case.
    const QStringList fields10 = {"010days", "1120days", "2130days", "above30days"};
    const QStringList fields30 = {"030days", "3160days", "6190days", "above90days"};
    // Six amounts side by side up to the band's margin, each wide enough for the largest amount.
    constexpr int amountWidth = PrintAmountWidth;
    // The amounts are placed from the right edge: invoice amount in slot 0, the buckets in slots 1
    // to 4 and the balance in slot 5, which ends at width - BandMargin. A wider PrintAmountWidth
    // therefore moves the first amount left, towards the date column.
    const int invoiceAmountLeft = width - BandMargin - 6 * amountWidth;
    std::vector<ReportColumn> columns = {
        {"Party Name", "accname", 144, 2450, Align::Left},
        {"Days", "DaysPast", 2650, 600, Align::Center},
        {"Invoice No.", "DocNo", 3300, 1000, Align::Center},
        {"Date", "trandate", 4350, 950, Align::Center, "dd-MM-yyyy"},
        {"Invoice Amount", "TrAmounts", invoiceAmountLeft, amountWidth, Align::Right, PrintAmount, true},
    };
    // Kept for the footer, so that each bucket total stands exactly under its column.
    int bucketLefts[4];
    for (int i = 0; i < 4; ++i) {
        bucketLefts[i] = invoiceAmountLeft + (i + 1) * amountWidth;
        columns.push_back({(thirtyDay ? headings30 : headings10).at(i), (thirtyDay ? fields30 : fields10).at(i),
                           bucketLefts[i], amountWidth, Align::Right, PrintAmount, true});
    }
    const int balanceLeft = invoiceAmountLeft + 5 * amountWidth;
    columns.push_back({"Balance", "balamt", balanceLeft, amountWidth, Align::Right, PrintAmount, true});

    r.pageHeader.name = QStringLiteral("Section2");
    r.pageHeader.height = 400;
    AddBand(r.pageHeader, QStringLiteral("Shape1"), 0, 360, width);
    r.detail.name = QStringLiteral("Section1");
    r.detail.height = ReportLine;
    AddColumns(r.pageHeader, 50, r.detail, columns);
    // Centres the headings of the amount columns after AddColumns has made them. The amounts
    // themselves lie in the detail section and stay right-aligned.
    for (report::Item &i : r.pageHeader.items)
        if (i.kind == report::Item::Kind::Label && i.alignment == Align::Right)
            i.alignment = Align::Center;

    report::Section &f = r.reportFooter;
    f.name = QStringLiteral("Section5");
    f.height = 435;
    AddBand(f, QStringLiteral("Shape2"), 30, 375, width);
    f.label(QStringLiteral("TLbl"), 3888, 80, invoiceAmountLeft - 100 - 3888, ReportLine,
            QStringLiteral("Totals  ") + session.CurrencySymbol)
        .size(8.25).bold().italic();
    // This sum and the balance sum below are worked out from the report's rows, unlike the four
    // bucket totals between them.
    f.sum(QStringLiteral("Function6"), QStringLiteral("TrAmounts"), invoiceAmountLeft, 80, amountWidth, ReportLine)
        .size(8.25).bold().right().format(PrintAmount).money();
    for (int i = 0; i < 4; ++i) // amounts in the screen's own format, checked as such
        f.label(QStringLiteral("T%1").arg(i + 1), bucketLefts[i], 80, amountWidth, ReportLine,
                TotalText(Money::parseOrZero(screenTotals[size_t(i)])))
            .size(8.25).bold().right().money().format(TotalFormat);
    f.sum(QStringLiteral("Function2"), QStringLiteral("balamt"), balanceLeft, 80, amountWidth, ReportLine)
        .size(8.25).bold().right().format(PrintAmount).money();
    // Has to follow the last total, since it works on the items already in the footer; 80 is the
    // top they were all given.
    StaggerTotals(f, 80);
    AddPageFooter(r, session.UName);
}

void ShowAgingReport(Session &session, const db::Recordset &rows, bool thirtyDay,
                     const std::array<QString, 4> &screenTotals, QWidget *parent)
{
    session.SaleOrPurchase = 4;
    report::Report r;
    DefineAgingReport(r, session, thirtyDay, screenTotals);
    r.setData(report::ReportData(rows.clone()));
    report::ShowReport(r, parent);
}

} // namespace kevra::salesreports
