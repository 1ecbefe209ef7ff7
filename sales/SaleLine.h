// SaleLine: one item line of a sale document as it is stored (a stockflow row), and what the
// saves make of the lines apart from the grid: the stored lines of a document and the summary of
// the lines the postings' descriptions carry. The grid that edits them is SaleLineModel.
#pragma once

#include "common/db/Money.h"

#include <QString>
#include <vector>

namespace kevra::db {
class Connection;
class Recordset;
} // namespace kevra::db

namespace kevra::sales {

// One stored item line (a stockflow row).
struct SaleLine {
    int serial = 0;      // 1..n in grid order, set by linesToSave
    QString itemName;
    double quantity = 0; // StockOut
    QString unit;
    Money rate;
    Money itemValue;     // quantity x rate, rounded to the cent once
    QString productSerials;
};

// The stored lines of a document in Serial order (TranNo 0 gives none).
db::Recordset SaleLinesOf(db::Connection &conn, qint64 tranNo);

// "(name - 2hrs @Rs.1500 =Rs.3000) " per line: numbers in their plain shortest form.
QString LineSummary(const std::vector<SaleLine> &lines);
// A number in its plain shortest form without grouping: 2, 1500, 2.5, -3.
QString plainNumber(double value);
QString plainNumber(Money value);

} // namespace kevra::sales
