/*
 * Turns a search request into one parameterised query over the voucher headers. The dialog first
 * calls refusal(), which tells whether the value suits its criterion, and then find(), which adds
 * the matching condition to a fixed SELECT. Both let a column criterion take the place of the
 * ordinary one, and both parse values with the same functions, so a value accepted by the first
 * can be converted by the second. Text conditions go through addTextTest, which picks the LIKE
 * pattern for the kind of match.
 */
#include "payments/VoucherSearch.h"

#include "common/db/Connection.h"
#include "common/db/Money.h"

#include <QDate>

namespace kevra::payments {

namespace {
std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    // Reads the number in the C locale without group separators: "1250" and "12.5" are accepted,
    // "1,250" is not.
    const double d = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

using Match = ColumnCriterion::Match;

// A whole date typed as the screens show dates (day, month, year) in the form a picked date is
// kept in; any other text as it is, a pattern of the kept form among them.
QString storedDateOf(const QString &typed)
{
    // The first form that fits wins: "05-07-2026" and "5/7/2026" both become "2026-07-05". A part
    // of a date such as "07-2026" fits none and comes back unchanged, as does a pattern like
    // "2026-07-%".
    for (const char *shown : {"dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy"})
        if (const QDate date = QDate::fromString(typed.trimmed(), QLatin1String(shown)); date.isValid())
            return date.toString(QStringLiteral("yyyy-MM-dd"));
    return typed;
}

// Adds "AND <column> LIKE ?" with the pattern the match asks for. Only the literal match needs an
// escape character; elsewhere a typed backslash is an ordinary character.
void addTextTest(QString &sql, QVariantList &params, const QString &column, Match match, const QString &value)
{
    switch (match) {
    case Match::Literal:
        // The doubled backslash is one character in the SQL text. It has to be the same character
        // likeContains puts before a typed "%" or "_".
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(column);
        params << db::Connection::likeContains(value);
        return;
    case Match::Like:
        sql += QStringLiteral(" AND %1 LIKE ?").arg(column);
        // The value is bound as typed, without added "%", so "Sale" does not find "Sale return"
        // but "Sale%" does.
        params << value;
        return;
    case Match::PickedDate:
        sql += QStringLiteral(" AND %1 LIKE ?").arg(column);
        params << storedDateOf(value);
        return;
    case Match::Contains:
    // find() compares numbers and amounts by equality and does not send them here; the two labels
    // complete the switch.
    case Match::Number:
    case Match::Amount:
        sql += QStringLiteral(" AND %1 LIKE ?").arg(column);
        params << db::Connection::likePattern(value);
        return;
    }
}
} // namespace

std::optional<QString> VoucherSearch::refusal(const SearchRequest &r)
{
    // A column criterion decides alone: r.criterion is not looked at, just as in find(), and the
    // refusal text is the one the screen supplied.
    if (r.column) {
        bool usable = false;
        switch (r.column->match) {
        // These are the conversions find() repeats, so for an accepted request its value_or
        // fallbacks do not come into play.
        case ColumnCriterion::Match::Number: usable = numberOf(r.value).has_value(); break;
        case ColumnCriterion::Match::Amount: usable = Money::parse(r.value).has_value(); break;
        case ColumnCriterion::Match::Contains:
        case ColumnCriterion::Match::Like:
        case ColumnCriterion::Match::PickedDate:
        case ColumnCriterion::Match::Literal: usable = !r.value.isEmpty(); break;
        }
        return usable ? std::nullopt : std::optional<QString>(r.column->refusal);
    }
    switch (r.criterion) {
    case SearchCriterion::SerialNo:
        if (!numberOf(r.value))
            return QStringLiteral("Give serial no. to find.");
        break;
    case SearchCriterion::Account:
        // An empty text would become a pattern of nothing but wildcards and list every document
        // that has an account name.
        if (r.value.isEmpty())
            return QStringLiteral("Give cash or bank name to find.");
        break;
    case SearchCriterion::ChequeNo:
        if (r.value.isEmpty())
            return QStringLiteral("Give cheque no. to find.");
        break;
    case SearchCriterion::Amount:
    case SearchCriterion::Total:
        if (!Money::parse(r.value))
            return QStringLiteral("Give amount paid to find.");
        break;
    case SearchCriterion::Description:
        if (r.value.isEmpty())
            return QStringLiteral("Give remarks / description to find.");
        break;
    // The date is taken from r.date rather than the value box, and None adds no condition, so
    // neither has a text to refuse.
    case SearchCriterion::Date:
    case SearchCriterion::None: break;
    }
    return std::nullopt;
}

db::Recordset VoucherSearch::find(const SearchRequest &r) const
{
    // "Desc" is quoted because DESC is an SQL keyword. The users table is joined twice, since the
    // one who added a document and the one who last edited it can differ. The LEFT JOIN on
    // Employees keeps documents saved without an employee.
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.DocNo, t.TranDate, t.Text1, t.Text2, t.D1, t.D1Date, t.\"Desc\", t.TranType, t.Received, "
        "t.Carriage, t.Tax1, t.Tax2, t.Discount, t.AdditionalTax, t.TrAmount, t.FYID, e.EmpName, "
        "IFNULL(u.UserName, '') AS AddedBy, t.TimeAdded, IFNULL(u1.UserName, '') AS EditedBy, t.TimeEdited, t.Cancel, "
        "t.Nature, t.D2, t.D2Date "
        // A document outlives the user who entered it: it is listed with an empty name.
        "FROM Transactions t LEFT JOIN Employees e ON t.EmpID = e.EmpID "
        "LEFT JOIN users u ON t.UserAdded = u.UserID LEFT JOIN users u1 ON t.UserEdited = u1.UserID "
        "WHERE t.TranType = ? AND t.FYID = ?");
    // Values are bound by position. Each condition added below must append its placeholder and its
    // value together, after these two.
    QVariantList params = {m_tranType, m_fyid};
    if (r.column) {
        // A column name cannot be a bound parameter, so it goes into the SQL text; the quotes also
        // let it be a keyword such as Desc.
        const QString column = QStringLiteral("t.\"%1\"").arg(r.column->column);
        switch (r.column->match) {
        case Match::Number:
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            params << numberOf(r.value).value_or(0);
            break;
        case Match::Amount:
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            params << Money::parse(r.value).value_or(Money()).toDb();
            break;
        case Match::Contains:
        case Match::Like:
        case Match::PickedDate:
        case Match::Literal: addTextTest(sql, params, column, r.column->match, r.value); break;
        }
    }
    // Mapping to None when a column is set keeps the search to at most one criterion, even if the
    // request still carries an ordinary one.
    switch (r.column ? SearchCriterion::None : r.criterion) {
    case SearchCriterion::SerialNo:
        sql += QStringLiteral(" AND t.DocNo = ?");
        params << numberOf(r.value).value_or(0);
        break;
    case SearchCriterion::Date:
        sql += QStringLiteral(" AND t.TranDate = ?");
        // TranDate is kept as text in this same form by VoucherStore, so plain equality finds the
        // day.
        params << r.date.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case SearchCriterion::Account:
        addTextTest(sql, params, QStringLiteral("t.Text2"), Match::Contains, r.value);
        break;
    case SearchCriterion::ChequeNo:
        addTextTest(sql, params, QStringLiteral("t.D1"), Match::Contains, r.value);
        break;
    case SearchCriterion::Amount:
        sql += QStringLiteral(" AND t.Received = ?");
        params << Money::parse(r.value).value_or(Money()).toDb();
        break;
    case SearchCriterion::Description:
        addTextTest(sql, params, QStringLiteral("t.\"Desc\""), Match::Contains, r.value);
        break;
    case SearchCriterion::Total:
        sql += QStringLiteral(" AND t.TrAmount = ?");
        params << Money::parse(r.value).value_or(Money()).toDb();
        break;
    case SearchCriterion::None: break;
    }
    sql += QStringLiteral(" ORDER BY t.DocNo");
    return m_conn.query(sql, params);
}

} // namespace kevra::payments
