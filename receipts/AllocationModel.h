// AllocationModel: the rows of the allocation grid (AgingGrid) of a customer receipt, one
// invoice per row: invoice number, invoice date, amount received, withholding tax rate and
// amount, advance adjusted, discount, total credited and the invoice's customer (hidden).
//
// The model holds GridCapacity rows (PadGridRows adds blank ones). A typed invoice number is
// taken only when it is among the customer's pending invoices (the screen's PendingRst), and
// then fills the row from the invoice; the other columns take the values Allocation.h allows,
// a refused value leaving the cell as it was (the grid names a refused amount). The save
// judges the sign of every amount and what an invoice may be credited. After every accepted edit the row's
// amount received is derived again (RecalcAgingRow) and rowEdited() asks the screen for its
// totals. editRefusal() says which cells may not start an edit, with the message to show.
#pragma once

#include "receipts/Allocation.h"

#include <QAbstractTableModel>

namespace kevra::receipts {

enum AllocationColumn : int {
    ColInvoiceNo = 0,
    ColInvoiceDate,
    ColReceived,
    ColRate,
    ColWHTax,
    ColAdvAdj,
    ColDiscount,
    ColCredited,
    ColPartyCode,
    AllocationColumnCount
};

struct AllocationEditRefusal {
    bool refused = false;
    QString title;   // empty: refused silently
    QString message;
};

class AllocationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    AllocationModel(QString receivedCaption, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    static int widthTwips(int column);

    // The customer's pending invoices the invoice column looks typed numbers up in.
    void setPending(std::vector<sales::InvoiceBalanceRow> pending) { m_pending = std::move(pending); }

    void load(std::vector<AllocationRow> rows);
    void clear();
    void PadGridRows(int capacity);
    const std::vector<AllocationRow> &rows() const { return m_rows; }

    // Puts a row back as it stood (a refused paste changes nothing). No edit rule runs.
    void putRow(int row, const AllocationRow &values);
    // What the pending-invoices pop-up writes into a row; the rate stays. No edit rule runs.
    void writeInvoice(int row, const sales::InvoiceAllocation &allocation);

    AllocationEditRefusal editRefusal(const QModelIndex &index) const;

signals:
    // A cell took a typed value and the row's amount received was derived again.
    void rowEdited(int row);

private:
    bool take(AllocationRow &row, int column, const QString &typed) const;
    void rowChanged(int row);

    QString m_receivedCaption;
    std::vector<AllocationRow> m_rows;
    std::vector<sales::InvoiceBalanceRow> m_pending;
    int m_capacity = 0;
};

} // namespace kevra::receipts
