// ExcelExport: writes what a report screen shows into a new Excel workbook (.xlsx) and hands it
// to the user's spreadsheet program: one sheet named after the report, a title and a period line
// in the title font (bold, blue), a line naming the filters that made the report where it has
// any, a bold heading row, the screen's rows one sheet row each, and a bold totals row under its
// caption two rows below the last data row (written only when there are rows). Every amount,
// in the rows and in the totals, has one format: #,##0.00.
//
// Usage (a screen's ExcelBttn_Click, after its own selection checks and its rebuild):
//     ledgers::ExcelSheet sheet;
//     sheet.name = QStringLiteral("Accounts Ledger");     // the sheet's tab
//     sheet.columns = {{12, ExcelKind::Date}, {10}, {12}, {50}, {10, ExcelKind::Money}, ...};
//     sheet.title = Acc->text();                         // A1
//     sheet.period = QStringLiteral("Ledger For The Period Ended On ") + ...;   // A2
//     sheet.headings = {"Date", "Tran No", ...};         // row 4, bold
//     sheet.openingLine = {"", "", "", OBLbl1->text(), "", "", OBLbl2->text(), OBLbl3->text()};
//     sheet.firstDataRow = 6;                            // 1-based sheet row (5 without an opening line)
//     sheet.addRows(LedgerQry, {"TranDate", "TranRefShort", "d1", "Desc", "Debit", ...});
//     sheet.totals = {"", "", "", "", TotalDr->text(), TotalCr->text(), Balance->text(), Status->text()};
//     sheet.totalsCaption = TtlLbl->text();              // in A, left empty by the totals
//     ledgers::ExportReportToExcel(sheet, WaitPic);       // shows WaitPic and the hourglass meanwhile
//
// Rows are read from a copy of the recordset, so the screen's own position does not move.
// Column kinds say how a field's stored value becomes a cell: Money columns hold cents and become
// numbers of the currency, Date columns hold "yyyy-MM-dd" and become dates, Number columns become
// numbers, Text columns text; a Null or empty value leaves its cell empty. Totals are entered as
// the screen shows them, the way a user types them: a text that reads as an amount ("1,234.50",
// "(8,765.50)") becomes a number, any other text stays text.
//
// The workbook is written into the user's temporary folder, never the program folder. A failure
// after the checks (no temporary folder, the file cannot be written, no program opens it) ends
// the export with a message box naming the file or the reason; a file not written whole is
// removed. Tests write to a path of their own with WriteExcelWorkbook, or replace the platform's
// file opener (ui::PlatformHooks::openFile) to receive the written file instead of opening it.
#pragma once

#include "common/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class QWidget;

namespace kevra::ledgers {

enum class ExcelKind { Text, Money, Date, Number };

struct ExcelColumn {
    double width = 10; // Excel's character units
    ExcelKind kind = ExcelKind::Text;
};

struct ExcelSheet {
    QString name;                     // the sheet's name (ExcelSheetName); empty: Excel's own
    std::vector<ExcelColumn> columns; // A, B, C, ...
    QString title;                    // A1
    QString period;                   // A2
    QString filters;                  // A3: the filters that made the report, when any
    QStringList headings;             // row 4, bold
    QStringList openingLine;          // row 5, plain, figures as numbers; empty texts leave their cells empty
    int firstDataRow = 5;             // 1-based sheet row of the first data row
    std::vector<QVariantList> rows;   // stored values, one per column
    QStringList totals;               // bold, two rows below the last data row
    QString totalsCaption = QStringLiteral("Total"); // A of the totals row, which the totals leave empty

    // Appends the rows of a copy of the recordset (from its first row), the listed fields in
    // column order.
    void addRows(const db::Recordset &rs, const QStringList &fields);
    // 1-based sheet row of the totals, or 0 when there are no rows (no totals row is written).
    int totalsRow() const;
};

// Writes the workbook to a file; false when it cannot be written, with the reason in `reason`.
bool WriteExcelWorkbook(const ExcelSheet &sheet, const QString &path, QString *reason = nullptr);

// Writes the workbook to a new file in the temporary folder and opens it in the user's
// spreadsheet program (ui::OpenFile). The wait panel (may be null) and the hourglass show
// meanwhile. Returns false when anything failed, after telling the user in a message box
// (title "Export to Excel") over the wait panel's window.
bool ExportReportToExcel(const ExcelSheet &sheet, QWidget *waitPanel = nullptr);

// A report's name as a sheet may be named: without the characters Excel refuses in one
// ([ ] : * ? / \), no apostrophe at either end, at most 31 characters; "Sheet1" when nothing is left.
QString ExcelSheetName(const QString &reportName);

// "Month dd, yyyy" (the titles' date format).
QString ExcelTitleDate(const QDate &date);

} // namespace kevra::ledgers
