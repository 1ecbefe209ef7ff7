// AccBalRpt: the printed account balances, defined the way their report designers held them,
// with the rows they print:
// - AccBalRpt (six columns) and AccBalRpt2 (two columns), grouped by main type and sub type,
//   for "All Accounts" and "Main Account Type" (with or without "Sub Type");
// - AccBalRptRange and AccBalRptRange2, one flat list, for a range of account codes;
// - AccBalRptCus and AccBalRptCash, the flat six-column lists of the customer and the cash and
//   bank balances screens, bound to the screen's own rows (the screen keeps them open).
// Every report prints the company name, the period line "From  <date>  To  <date>", the shared
// page footer and a totals footer: the six-column ones add the opening, debit, credit and
// closing columns of the rows they print, so a print-out always agrees with itself.
#pragma once

#include "ledgers/AccBalQuery.h"

#include <QDate>
#include <QString>

class QWidget;

namespace kevra {
class Session;
}
namespace kevra::report {
class Report;
}

namespace kevra::ledgers {

// What the trial balance screen hands its print-out.
struct AccBalPrintInput {
    AccBalPeriod period;
    AccBalSelection sel; // All, MainType, SubType or Range
    bool sixColumn = false;
};

// Builds the report the selection and column form call for, with its rows queried afresh.
void defineAccBalancesReport(report::Report &r, Session &session, const AccBalPrintInput &in);
// Shows it as a modal preview; returns when the preview is closed.
void PrintAccBalances(Session &session, QWidget *parent, const AccBalPrintInput &in);

// The customer (AccBalRptCus) and cash and bank (AccBalRptCash) balances over the screen's rows.
enum class AccBalFlatKind { Customers, CashBank };
struct AccBalFlatInput {
    AccBalFlatKind kind = AccBalFlatKind::Customers;
    db::Recordset rows;
    QDate from, to;
};
void defineAccBalFlatReport(report::Report &r, const Session &session, const AccBalFlatInput &in);
void PrintAccBalFlat(Session &session, QWidget *parent, const AccBalFlatInput &in);

// "From  July 01, 2026  To  June 30, 2027".
QString AccBalPeriodText(const QDate &from, const QDate &to);

} // namespace kevra::ledgers
