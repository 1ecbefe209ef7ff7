// VoucherLineModel: the line rows of a voucher, invoice, receipt or opening-balance grid. Each
// row is one posting line (account code, the account's name, a description, one or two amounts);
// the columns, captions, widths and rules come from the screen through LineColumn.
//
// The model holds GridCapacity rows: the screen pads it with blank rows (PadGridRows) and a row
// without an account code is blank; linesToSave() drops blank rows. It checks every stored cell
// the way the grid's update checks do (a refused value leaves the cell as it was; an amount
// beyond the books' ceiling, 999,999,999,999.99 either way, is refused) and says which
// cells may not start an edit (editRefusal), so the grid can refuse before the editor opens.
// Account names come from the shared account list, by code.
//
// Usage:
//     VoucherLineModel lines(session.AccListRst, PaymentLineColumns());
//     lines.load(session.Kevraconn.query("SELECT * FROM SubTransactions WHERE TranNo = ? ...", {n}));
//     lines.PadGridRows(100);
//     Money total = lines.total("Debit");
//     for (const VoucherLine &l : lines.linesToSave()) ...
#pragma once

#include "common/db/Money.h"
#include "common/session/VoucherLine.h"
#include "common/text/NumberText.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace kevra {
class AccountList;
namespace db { class Recordset; }
} // namespace kevra

namespace kevra::ui {

enum class LineColumnKind { AccountCode, AccountName, Text, Amount };

struct LineColumn {
    QString caption;
    QString field; // the SubTransactions column it edits: AccCode, AccName, Desc, Debit, Credit
    int widthTwips = 1500;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    LineColumnKind kind = LineColumnKind::Text;
    // Text: the longest text stored; Amount: the longest typed text accepted.
    int maxLength = 250;
    // Amount: an emptied cell clears the amount (journal) instead of being refused.
    bool emptyClears = false;
    // Amount: the cell starts an edit only while this other amount column is empty (one side
    // per line); -1 when there is no other side.
    int otherSide = -1;
    // Text and Amount: the refusal shown when an edit starts on a row without an account.
    QString noAccountMessage;

    static LineColumn accountCode(int widthTwips = 1305);
    static LineColumn accountName(int widthTwips = 4200);
    static LineColumn description(int widthTwips = 6060);
    static LineColumn amount(const QString &caption, const QString &field, int widthTwips = 1800);
};

// Account code, name, description, amount (Debit): bank and cash payments.
QList<LineColumn> PaymentLineColumns();
// Account code, name, description, Debit and Credit, one side per line: the general journal.
QList<LineColumn> JournalLineColumns();

inline constexpr int PaymentGridCapacity = 100;
inline constexpr int JournalGridCapacity = 200;
inline constexpr const char *SelectAccountTitle = "Select Account";

using kevra::VoucherLine;

// Why an edit may not start on a cell: refused, with the message to show (empty = silent).
struct EditRefusal {
    bool refused = false;
    QString message;
};

using text::accountCodeOf;
// "0.00;(0.00)": 12.50, (12.50), 0.00.
QString formatAmount(Money amount);

class VoucherLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    VoucherLineModel(const AccountList &accounts, QList<LineColumn> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Edit role: the typed text of a cell, checked by the column's rules; false leaves the cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    const QList<LineColumn> &columns() const { return m_columns; }
    int columnOf(const QString &field) const; // -1 when absent
    int codeColumn() const { return columnOf(QStringLiteral("AccCode")); }

    // Replaces the rows by a recordset's rows (columns matched by field name), no padding; each
    // row remembers its Serial, when the recordset has one, so a save can keep it.
    void load(const db::Recordset &lines);
    void clear();
    // Appends blank rows until the model holds `capacity` rows; remembers the capacity so a
    // deleted row is replaced by a blank one at the end.
    void PadGridRows(int capacity);
    int GridCapacity() const { return m_capacity; }

    bool isBlank(int row) const;
    // Whether a typed code is the code of an account.
    bool isAccount(const QString &typed) const;
    qint64 accCode(int row) const; // 0 on a blank row
    QString text(int row, int column) const;
    std::optional<Money> amount(int row, int column) const;
    Money total(int column) const;
    Money total(const QString &field) const { return total(columnOf(field)); }
    // The rows with an account, in grid order; blank rows are dropped.
    std::vector<VoucherLine> linesToSave() const;

    EditRefusal editRefusal(const QModelIndex &index) const;

    // A row's cells as they stand, and put back as they stood (a refused paste changes nothing).
    QVariantList rowCells(int row) const { return m_rows.at(size_t(row)); }
    void putRowCells(int row, QVariantList cells);

signals:
    // An amount cell took a new value (the screen recomputes its totals).
    void amountEdited(int row, int column);

private:
    bool isCell(const QModelIndex &index) const;
    bool setAccount(int row, const QString &typed);
    QVariantList blankRow() const;

    const AccountList &m_accounts;
    QList<LineColumn> m_columns;
    std::vector<QVariantList> m_rows; // per column: code qlonglong, texts QString, amounts cents
    std::vector<qint64> m_serials;    // per row: the Serial it was loaded with, 0 for none
    int m_capacity = 0;
};

} // namespace kevra::ui
