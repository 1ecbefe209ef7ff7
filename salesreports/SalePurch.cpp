/*
 * Lays out the two printed sale summaries and shows them with rows the caller has read. Each
 * Define function sets the report header, then describes its columns once and passes them to
 * KindHeader for the headings and detail line and to Footers for the sums. Both reports have one
 * group, the document kind. Group subtotals add the unsigned fields printed on the lines, while
 * the report footer adds separate signed fields that the lines do not show. The Show functions lay
 * out the report first, then attach the rows and open the preview.
 */
#include "salesreports/SalePurch.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "salesreports/ReportParts.h"

namespace kevra::salesreports {

namespace {

using report::Align;

// The lines print at 9 points: each amount column holds "(999,999,999,999.99)" at that size,
// the three of them side by side up to the right edge of the portrait page.
constexpr int kAmountWidth = 1800;
// A customer's row sums many invoices, so its amounts run past one invoice's ceiling: their
// columns take room from the name, which grows onto more lines instead.
constexpr int kPartyAmountWidth = 2000;
// Left edge of amount column 0, 1 or 2, counted back from the right edge of the page. With content
// width W and columns of 1800 they start at W - 5400, W - 3600 and W - 1800, so the last one ends
// exactly at W.
int AmountLeft(const report::Report &r, int column, int amountWidth = kAmountWidth)
{
    return r.page.contentWidth() - (3 - column) * amountWidth;
}

// The kind's band with its name, then the column headings below it.
void KindHeader(report::Report &r, const std::vector<ReportColumn> &columns, bool boldHeadings)
{
    const int width = r.page.contentWidth();
    // Group 0 is the document kind; its header carries the column headings, so they are set again
    // for each kind and not in the page header.
    report::Section &h = r.group(0).header;
    h.name = QStringLiteral("Section6");
    h.height = 720;
    AddBand(h, QStringLiteral("Shape1"), 0, 360, width);
    h.field(QStringLiteral("TypeName"), QStringLiteral("TypeName"), 60, 30, 5000, 300).size(12).bold().italic();
    r.detail.name = QStringLiteral("Section1");
    r.detail.height = ReportLine;
    AddColumns(h, 420, r.detail, columns, 9);
    if (boldHeadings)
        for (report::Item &i : h.items)
            if (i.name.startsWith(QStringLiteral("Head")))
                i.bold();
}

// Fills the group footer from columns and the report footer from netColumns. Both lists need the
// same places and widths, or the net totals would not stand under the subtotals. As an example, an
// invoice of 1,000.00 and a return of 200.00 give subtotals of 1,000.00 and 200.00 and a net total
// of 800.00.
void Footers(report::Report &r, const std::vector<ReportColumn> &columns, const ReportColumn &labelColumn,
             const QString &groupLabel,
             const QStringList &groupSums, const std::vector<ReportColumn> &netColumns, const QString &currency)
{
    const int width = r.page.contentWidth();
    report::Section &f = r.group(0).footer;
    f.name = QStringLiteral("Section7");
    f.height = 400;
    f.line(QStringLiteral("Line2"), labelColumn.left, 30, width - labelColumn.left);
    f.label(QStringLiteral("Label4"), labelColumn.left, 80, labelColumn.width - 100, ReportLine, groupLabel + currency)
        .size(8.25).bold().right();
    AddSums(f, 80, columns, groupSums);
    // Staggering comes after the sums are added, since it works on the items it finds at this top.
    // The section grows from 400 to 685 to hold the second line.
    StaggerTotals(f, 80);
    r.reportFooter.name = QStringLiteral("Section5");
    r.reportFooter.height = 435;
    AddBand(r.reportFooter, QStringLiteral("Shape2"), 30, 375, width);
    r.reportFooter.label(QStringLiteral("TLbl"), 0, 80, netColumns.front().left - 200, ReportLine,
                         QStringLiteral("Net Total  ") + currency)
        .size(8.25).bold().italic().right();
    // Every net column gets a sum, so the list of names is taken from the columns themselves.
    QStringList nets;
    for (const ReportColumn &c : netColumns)
        nets << c.field;
    AddSums(r.reportFooter, 80, netColumns, nets);
    StaggerTotals(r.reportFooter, 80);
}

} // namespace

void DefineSalePurch(report::Report &r, const Session &session, const QString &dateLine)
{
    r.caption = QStringLiteral("Sale Report");
    AddReportHeader(r, session.BizName, QStringLiteral("Sale Report"), dateLine);
    r.pageHeader.name = QStringLiteral("Section2");
    const std::vector<ReportColumn> columns = {
        {"Invoice No.", "TranRefShort", 0, 1100, Align::Center},
        {"Date", "TranDate", 1150, 900, Align::Center, "dd-MM-yy"},
        {"Party Name", "Text1", 2100, 2200, Align::Left},
        {"Gross Amount", "TrGross", AmountLeft(r, 0), kAmountWidth, Align::Right, PrintAmount, true},
        {"Discount", "Discount", AmountLeft(r, 1), kAmountWidth, Align::Right, PrintAmount, true},
        {"Net Amount", "TrAmount", AmountLeft(r, 2), kAmountWidth, Align::Right, PrintAmount, true},
    };
    KindHeader(r, columns, false);
    // The copy skips the three text columns and keeps the places of the amounts; only the fields
    // change, to the signed ones. A column added before the amounts has to move this offset too.
    std::vector<ReportColumn> nets(columns.begin() + 3, columns.end());
    nets[0].field = QStringLiteral("TotGross");
    nets[1].field = QStringLiteral("TotDiscount");
    nets[2].field = QStringLiteral("TotAmount");
    // The caption stands in the party column because the first two columns are taken by the kind's
    // name.
    Footers(r, columns, columns[2], QStringLiteral("-- Gross Total  "), {"TrGross", "Discount", "TrAmount"}, nets,
            session.CurrencySymbol);
    // The kind's name stands at the start of its subtotal line.
    r.group(0).footer.field(QStringLiteral("TypeName2"), QStringLiteral("TypeName"), 0, 80, columns[2].left - 50, ReportLine)
        .size(8.25).bold();
    AddPageFooter(r, session.UName);
}

void DefineSalePurchParty(report::Report &r, const Session &session, const QString &dateLine)
{
    r.caption = QStringLiteral("Sale Report");
    AddReportHeader(r, session.BizName, QStringLiteral("Sale Report - Party Summary"), dateLine);
    r.pageHeader.name = QStringLiteral("Section2");
    const std::vector<ReportColumn> columns = {
        {"Party", "Text1", 0, 2900, Align::Left},
        {"No of Inv.", "TotInvoices", 2950, 800, Align::Center},
        {"Gross Total", "TotExcAmount", AmountLeft(r, 0, kPartyAmountWidth), kPartyAmountWidth, Align::Right,
         PrintAmount, true},
        {"Discount", "TtlDiscount", AmountLeft(r, 1, kPartyAmountWidth), kPartyAmountWidth, Align::Right,
         PrintAmount, true},
        {"Net Total", "TotIncAmount", AmountLeft(r, 2, kPartyAmountWidth), kPartyAmountWidth, Align::Right,
         PrintAmount, true},
    };
    KindHeader(r, columns, true);
    // Two columns stand before the amounts here, the party and the invoice count.
    std::vector<ReportColumn> nets(columns.begin() + 2, columns.end());
    nets[0].field = QStringLiteral("TotExTax");
    nets[1].field = QStringLiteral("TotDiscount");
    nets[2].field = QStringLiteral("TotTrAmount");
    Footers(r, columns, columns[0], QStringLiteral("Gross Total  "), {"TotExcAmount", "TtlDiscount", "TotIncAmount"}, nets,
            session.CurrencySymbol);
    // The count is added apart from the amounts because it is a plain number, centred under its
    // own column. Coming after Footers, it is not touched by the staggering and stays on the first
    // line with its own width.
    r.group(0).footer.sum(QStringLiteral("SumTotInvoices"), QStringLiteral("TotInvoices"), columns[1].left, 80,
                          columns[1].width, ReportLine)
        .size(8.25).bold().center().format(QStringLiteral("0"));
    AddPageFooter(r, session.UName);
}

// The report is local to this call and takes over the rows, so both are released when the call
// returns.
void ShowSalePurch(Session &session, report::ReportData rows, const QString &dateLine, QWidget *parent)
{
    report::Report r;
    DefineSalePurch(r, session, dateLine);
    r.setData(std::move(rows));
    report::ShowReport(r, parent);
}

void ShowSalePurchParty(Session &session, report::ReportData rows, const QString &dateLine, QWidget *parent)
{
    report::Report r;
    DefineSalePurchParty(r, session, dateLine);
    r.setData(std::move(rows));
    report::ShowReport(r, parent);
}

} // namespace kevra::salesreports
