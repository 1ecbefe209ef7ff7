// VoucherSearch: the list behind a voucher search dialog: the logged-in year's documents of one
// type, cancelled ones included, with the employee and the users who added and last edited
// each, narrowed by at most one criterion and ordered by serial.
//
// Criterion values are checked before use: numbers are bound as numbers, the date as a date
// text, and typed text as a literal substring (LIKE with every wildcard escaped), so no value
// can change or break the query.
#pragma once

#include "common/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kevra::db { class Connection; }

namespace kevra::payments {

enum class SearchCriterion { None, SerialNo, Date, Account, ChequeNo, Amount };

struct SearchRequest {
    SearchCriterion criterion = SearchCriterion::None;
    QString value; // the value box's text
    QDate date;    // the date picker's date
};

inline const QString kCannotFind = QStringLiteral("Cannot Find");

class VoucherSearch {
public:
    VoucherSearch(db::Connection &conn, int tranType, int fyid) : m_conn(conn), m_tranType(tranType), m_fyid(fyid) {}

    // The refusal text of a value its criterion cannot use; nothing when it can be searched.
    static std::optional<QString> refusal(const SearchRequest &request);

    // Columns: TranNo, DocNo, TranDate, Text1, Text2, D1, D1Date, Desc, TranType, Received,
    // Carriage, Tax1, Tax2, Discount, AdditionalTax, TrAmount, FYID, EmpName, AddedBy,
    // TimeAdded, EditedBy, TimeEdited, Cancel. Run only with a request refusal() accepts.
    db::Recordset find(const SearchRequest &request) const;

private:
    db::Connection &m_conn;
    int m_tranType;
    int m_fyid;
};

} // namespace kevra::payments
