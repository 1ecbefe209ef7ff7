// AccBalQuery: the account balances of the logged-in year that the trial balance, the customer
// balances and the cash and bank balances show, each computed in one aggregate statement over
// the postings of the year's uncancelled documents (amounts in cents).
//
// Six-column rows, one per account whose opening balance, period debits, period credits or
// closing balance is not zero (an account cleared within the period stays listed), in code
// order: AccCode, AccName, ODiff (debits minus credits before From), OBalance, OStatus, Debits
// and Credits (the closing sums minus the opening sums), CDiff, CBalance, CStatus (postings up
// to and including To), Level1ID, Level2ID, CDebits and CCredits (the closing sums), and for
// customers EmpID, Department, SectorID, Region1ID, Region2ID.
// A balance's side reads "Credit" below 0 and "Debit" otherwise. The opening sums take every
// posting dated before From, also those after To when From lies after To.
//
// Two-column rows, one per account whose debits differ from its credits up to To, in code
// order: AccCode, AccName, Level1ID, Level2ID, Debit1, Credit1, Diff, Debits (Diff when 0 or
// more, else Null), Credits (-Diff when below 0, else Null), Debits2 and Credits2 (the same
// with 0 instead of Null).
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

// Which accounts a balances list covers.
struct AccBalSelection {
    enum class Scope { All, MainType, SubType, Range, Customers, CashBank };
    Scope scope = Scope::All;
    qint64 typeId = 0;   // MainType
    qint64 level2Id = 0; // SubType; Customers narrowed to one customer sub type when not 0
    qint64 codeFrom = 0, codeTo = 0; // Range, both included
    // Customer filters; each applies only when set.
    std::optional<QString> department;
    std::optional<qint64> empId, sectorId, region1Id, region2Id;

    static AccBalSelection all() { return {}; }
    static AccBalSelection mainType(qint64 id) { AccBalSelection s; s.scope = Scope::MainType; s.typeId = id; return s; }
    static AccBalSelection subType(qint64 id) { AccBalSelection s; s.scope = Scope::SubType; s.level2Id = id; return s; }
    static AccBalSelection range(qint64 from, qint64 to)
    {
        AccBalSelection s; s.scope = Scope::Range; s.codeFrom = from; s.codeTo = to; return s;
    }
    static AccBalSelection customers() { AccBalSelection s; s.scope = Scope::Customers; return s; }
    static AccBalSelection cashBank() { AccBalSelection s; s.scope = Scope::CashBank; return s; }
};

struct AccBalPeriod {
    int fyid = 0;
    QDate from, to;
};

db::Recordset sixColumnBalances(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel);
db::Recordset twoColumnBalances(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel);
// Both forms from one pass over the postings, for a screen that holds both: the rows of
// sixColumnBalances and of twoColumnBalances, the latter made from the former's closing sums.
// Sums of a six-column list, walked on a clone so the caller's row stays where it is.
struct SixColumnTotals {
    Money odiff, debits, credits, cdiff;
};
SixColumnTotals sumSixColumns(const db::Recordset &rows);
// Sums of the filled Debits and Credits of a two-column list.
struct TwoColumnTotals {
    Money debits, credits;
};
TwoColumnTotals sumTwoColumns(const db::Recordset &rows);

// Both forms and their totals, as sumSixColumns and sumTwoColumns give them.
struct AccBalForms {
    db::Recordset six, two;
    SixColumnTotals sixTotals;
    TwoColumnTotals twoTotals;
};
AccBalForms bothBalanceForms(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel);

// The side of a balance: "Credit" below 0, "Debit" otherwise.
QString balanceSide(Money diff);
// A total position as the totals boxes show it: "1234.50 Credit " below 0, "0.00  Debit "
// otherwise (format "0.00; (0.00)").
QString balanceTotalText(Money diff);
// A plain total in the totals boxes' format "0.00; (0.00)".
QString totalText(Money amount);

// Grouped figures of the printed trial balance: one row per main type (TypeID, Type) or per
// sub type (Level2ID, L2AccName, TypeID) that has accounts, with TDebits, TCredits, TDiff,
// TBalance, TStatus of its accounts up to To. A sub type selection gives its main type's row
// with the sub type's figures only.
db::Recordset mainTypeTotals(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel);
db::Recordset subTypeTotals(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel);

} // namespace kevra::ledgers
