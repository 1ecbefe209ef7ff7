// AccOB: the printed opening balances of the logged-in year ("Accounts Opening Balances"),
// grouped by main account type and sub type with each group's balance and side, one line per
// opening posting with its debit or credit, and the totals of both sides at the end. Amounts
// print with thousands separators and negatives in parentheses.
#pragma once

#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::years::print {

class AccOB : public report::Report {
public:
    AccOB();
    // The company name, the year's first day, the currency captions and the printing user,
    // then the rows to print (OpeningBalancesData).
    void initialise(const Session &session, report::ReportData data);
};

// Shows the opening balances of the session's year, posted on the header, as a modal preview.
void ShowOpeningBalances(Session &session, qint64 headerTranNo, QWidget *parent = nullptr);

} // namespace kevra::years::print
