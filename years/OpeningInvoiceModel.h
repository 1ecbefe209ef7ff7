// OpeningInvoiceModel: the rows of the opening invoices grid of one customer: invoice number,
// invoice date and the unpaid amount, padded with blank rows up to the grid's capacity (100).
// A number must be a whole number not above 99999999, a date a valid date, an amount a number
// within the books' ceiling, 999,999,999,999.99, either way; a refused value leaves the cell as
// it was (the grid names a refused date or amount; the save refuses a negative one). A date needs a
// number and an amount needs both first (editRefusals gives the messages to show).
#pragma once

#include "years/OpeningInvoiceStore.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace kevra::years {

inline const char *const SelectInvoiceTitle = "Select Invoice No.";

class OpeningInvoiceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit OpeningInvoiceModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The designed width of a column.
    static int widthPixels(int column);
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // Replaces the rows and pads them to the capacity (none are added beyond stored rows).
    void load(std::vector<OpeningInvoice> rows);
    const std::vector<OpeningInvoice> &rows() const { return m_rows; }
    Money total() const;
    // Puts a row back as it stood (a refused paste changes nothing).
    void putRow(int row, const OpeningInvoice &values);

    // The messages that refuse an edit of the cell (empty: the edit may start).
    QStringList editRefusals(const QModelIndex &index) const;

    // Reads a typed date as a date box does (d-m-yyyy with "-", "/" or ".", or ddmmyyyy), or
    // yyyy-MM-dd.
    static std::optional<QDate> parseDate(const QString &text);

signals:
    void valueTaken();

private:
    std::vector<OpeningInvoice> m_rows;
};

} // namespace kevra::years
