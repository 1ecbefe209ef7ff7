#include "salesreports/SaleSummaryExcel.h"

namespace kevra::salesreports {

using ledgers::ExcelKind;

ledgers::ExcelSheet SummarySheet(SummaryKind kind, const db::Recordset &rows, const QString &period,
                                 const QStringList &totals)
{
    ledgers::ExcelSheet sheet;
    sheet.period = period;
    sheet.firstDataRow = 5;
    if (kind == SummaryKind::Invoices) {
        sheet.title = QStringLiteral("SALE REPORT");
        sheet.columns = {{15}, {10, ExcelKind::Date}, {30}, {15, ExcelKind::Money}, {15, ExcelKind::Money},
                         {15, ExcelKind::Money}};
        sheet.headings = {"Invoice No", "Date", "Party Name", "Gross Total", "Discount", "Net Total"};
        sheet.addRows(rows, {"TranRefShort", "TranDate", "Text1", "TotGross", "TotDiscount", "TotAmount"});
    } else {
        sheet.title = QStringLiteral("PARTY SALE SUMMARY");
        sheet.columns = {{15}, {30}, {30}, {15, ExcelKind::Number}, {15, ExcelKind::Money}, {15, ExcelKind::Money},
                         {15, ExcelKind::Money}};
        sheet.headings = {"Party Code", "Party Name", "Address", "No. of Invoices", "Gross Total", "Discount",
                          "Net Total"};
        sheet.addRows(rows, {"PartyCode2", "Text1", "Text2", "TotInvoices", "TotGross", "TotDiscount", "TotTrAmount"});
    }
    // The totals stand under the last columns, from D.
    sheet.totals = QStringList{QString(), QString(), QString()} + totals;
    return sheet;
}

} // namespace kevra::salesreports
