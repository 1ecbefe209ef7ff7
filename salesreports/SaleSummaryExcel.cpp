/*
 * Builds one export sheet from a summary's rows: the kind picks the name, title, column formats,
 * headings and source fields, while the period, filter line and totals caption are set the same
 * way for both. The column, heading and field lists run in parallel, so a change to one needs the
 * same change at the same position in the others. The totals come in as finished texts.
 */
#include "salesreports/SaleSummaryExcel.h"

namespace kevra::salesreports {

using ledgers::ExcelKind;

ledgers::ExcelSheet SummarySheet(SummaryKind kind, const db::Recordset &rows, const QString &period,
                                 const QString &filters, const QStringList &totals)
{
    ledgers::ExcelSheet sheet;
    sheet.period = period;
    sheet.filters = QStringLiteral("Filters: ") + (filters.isEmpty() ? QStringLiteral("none") : filters);
    sheet.firstDataRow = 5;
    sheet.totalsCaption = QStringLiteral("Totals"); // as the screen's
    int figuresFrom = 3; // the totals stand under their columns: the parties' from D
    if (kind == SummaryKind::Invoices) {
        sheet.name = QStringLiteral("Sale Report");
        sheet.title = QStringLiteral("SALE REPORT");
        sheet.columns = {{15}, {10, ExcelKind::Date}, {30}, {25}, {15, ExcelKind::Money}, {15, ExcelKind::Money},
                         {15, ExcelKind::Money}};
        sheet.headings = {"Invoice No", "Date", "Party Name", "Employee", "Gross Total", "Discount", "Net Total"};
        sheet.addRows(rows, {"TranRefShort", "TranDate", "Text1", "EmpName", "TotGross", "TotDiscount", "TotAmount"});
        figuresFrom = 4; // from E
    } else {
        sheet.name = QStringLiteral("Party Sale Summary");
        sheet.title = QStringLiteral("PARTY SALE SUMMARY");
        sheet.columns = {{15}, {30}, {30}, {15, ExcelKind::Number}, {15, ExcelKind::Money}, {15, ExcelKind::Money},
                         {15, ExcelKind::Money}};
        sheet.headings = {"Party Code", "Party Name", "Address", "No. of Invoices", "Gross Total", "Discount",
                          "Net Total"};
        sheet.addRows(rows, {"PartyCode2", "Text1", "Text2", "TotInvoices", "TotGross", "TotDiscount", "TotTrAmount"});
    }
    // Blank cells push the totals under their own columns. Invoices get four blanks and three
    // texts, ending in E to G; parties get three blanks and four texts, filling D to G.
    for (int c = 0; c < figuresFrom; ++c)
        sheet.totals << QString();
    sheet.totals += totals;
    return sheet;
}

} // namespace kevra::salesreports
