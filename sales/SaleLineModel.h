// SaleLineModel: the item lines of a sale document (invoice, credit note, quotation, sale order):
// description, quantity, unit, rate and the computed amount, plus the free line details
// (ProductSerials) shown in the details panel under a line. Rows are stockflow rows.
//
// The model holds GridCapacity rows (200 invoice/quotation/order lines, 100 credit note lines);
// a row without a description is blank and is never stored. Quantity, unit and rate may be
// typed only on a described row (editRefusal gives the "Give Description" message); the amount
// is never typed: it is quantity x rate, rounded to the cent once (Money::fromProduct).
// A refused value (description over 250 characters, unit over 8, a quantity that is no number or
// above 99999999, a rate that is no amount or beyond the books' ceiling, 999,999,999,999.99)
// leaves the cell as it was; the grid names a refused quantity or rate.
//
// Usage (the credit note and the order screens do the same):
//     Lines = new SaleLineModel(this);
//     Lines->load(SaleLinesOf(conn, tranNo));   // stored lines in Serial order
//     Lines->PadGridRows(SaleInvoiceGridCapacity);
//     Money gross = Lines->grossTotal();
//     std::vector<SaleLine> lines = Lines->linesToSave();  // blank rows dropped, Serial 1..n
//     QString summary = LineSummary(lines);      // "(Design - 2hrs @Rs.1500 =Rs.3000) "
#pragma once

#include "common/db/Money.h"
#include "sales/SaleLine.h"

#include <QAbstractTableModel>
#include <vector>

namespace kevra::db {
class Connection;
class Recordset;
} // namespace kevra::db

namespace kevra::sales {

inline constexpr int SaleInvoiceGridCapacity = 200;
inline constexpr int CreditNoteGridCapacity = 100;
inline const QString kGiveDescription = QStringLiteral("Give Description");

// The largest quantity a line takes.
inline constexpr double LargestLineEntry = 99999999.0;
// The largest rate a line takes, the books' ceiling for any amount (either sign).
inline constexpr Money LargestRate = Money::fromCents(99'999'999'999'999);

// The grid's columns, in order.
enum SaleLineColumn : int { ColDescription = 0, ColQuantity, ColUnit, ColRate, ColAmount, SaleLineColumnCount };

class SaleLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SaleLineModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Edit role: the typed text, checked by the column's rule; false leaves the cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // Replaces the rows by stored stockflow rows (no padding).
    void load(const db::Recordset &lines);
    void clear();
    // Appends blank rows up to `capacity`; a deleted row is replaced by a blank one at the end.
    void PadGridRows(int capacity);
    int GridCapacity() const { return m_capacity; }

    bool isBlank(int row) const;
    const SaleLine &line(int row) const { return m_rows.at(size_t(row)); }
    // Puts a line back as it stood (a refused paste changes nothing).
    void putLine(int row, const SaleLine &line);
    QString details(int row) const;
    void setDetails(int row, const QString &text);

    // The exact sum of every line's amount.
    Money grossTotal() const;
    // The described rows in grid order, renumbered 1..n.
    std::vector<SaleLine> linesToSave() const;
    // The message that refuses starting an edit of a cell (empty text: refused silently).
    struct EditRefusal {
        bool refused = false;
        QString message;
    };
    EditRefusal editRefusal(const QModelIndex &index) const;

signals:
    // A line's amount was recomputed (the screen recomputes its totals).
    void amountEdited(int row);

private:
    std::vector<SaleLine> m_rows;
    int m_capacity = 0;
};

} // namespace kevra::sales
