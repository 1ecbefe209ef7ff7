// VoucherSearch: the list behind a voucher search dialog: the logged-in year's documents of one
// type, cancelled ones included, with the employee and the users who added and last edited
// each, narrowed by at most one criterion and ordered by serial.
//
// Criterion values are checked before use: numbers are bound as numbers, the date as a date
// text, and typed text always as a bound LIKE pattern, so no value can change or break the
// query. Most lists let a "%" or "_" the user types work as a wildcard, as users of these lists
// expect; the bank payment and receipt lists match every typed character literally.
#pragma once

#include "common/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kevra::db { class Connection; }

namespace kevra::payments {

// Account: the bank or cash account's name (Text2) contains the text; ChequeNo: the cheque
// number (D1) contains it; Amount: the amount paid or received (Received); Description: the
// remarks (Desc) contain the text; Total: the document's total (TrAmount, the journal's debit
// total). "Contains" is a LIKE test with the typed text between two "%".
enum class SearchCriterion { None, SerialNo, Date, Account, ChequeNo, Amount, Description, Total };

// A criterion on one column of the list, for screens whose criteria the ones above do not cover
// (the sale documents). The column comes from the screen's fixed table, never from what is typed;
// numbers and amounts match by equality. Text matches as:
//   Contains - the typed text between two "%" (its own "%" and "_" are wildcards too);
//   Like     - the typed text itself is the pattern: a whole match unless it holds "%" or "_";
//   Literal  - the typed text anywhere, every character standing for itself.
struct ColumnCriterion {
    // PickedDate: a date picked in a date box and kept as text ("yyyy-MM-dd"), matched like
    // Like; a whole date typed as the screens show dates ("05-07-2026") is looked for as stored.
    enum class Match { Number, Amount, Contains, Like, Literal, PickedDate } match = Match::Contains;
    QString column;  // a column of Transactions: "Nature", "D1", "TrAmount" ...
    QString refusal; // shown when the value cannot be searched
};

struct SearchRequest {
    SearchCriterion criterion = SearchCriterion::None;
    QString value; // the value box's text
    QDate date;    // the date picker's date
    std::optional<ColumnCriterion> column; // replaces `criterion` when set
};

inline const QString kCannotFind = QStringLiteral("Cannot Find");

class VoucherSearch {
public:
    VoucherSearch(db::Connection &conn, int tranType, int fyid) : m_conn(conn), m_tranType(tranType), m_fyid(fyid) {}

    // The refusal text of a value its criterion cannot use; nothing when it can be searched.
    static std::optional<QString> refusal(const SearchRequest &request);

    // Columns: TranNo, DocNo, TranDate, Text1, Text2, D1, D1Date, Desc, TranType, Received,
    // Carriage, Tax1, Tax2, Discount, AdditionalTax, TrAmount, FYID, EmpName, AddedBy,
    // TimeAdded, EditedBy, TimeEdited, Cancel, Nature, D2, D2Date. Run only with a request refusal() accepts.
    db::Recordset find(const SearchRequest &request) const;

private:
    db::Connection &m_conn;
    int m_tranType;
    int m_fyid;
};

} // namespace kevra::payments
