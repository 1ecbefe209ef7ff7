// VoucherKind: what sets one voucher type apart from another on the shared voucher frame: its
// document type, the order of its save checks, the account that balances the lines (bank or
// cash account, credited on payments and debited on receipts; none on the journal) and the
// texts it stores. The bank payment, cash payment and general journal kinds are given here;
// receipts add theirs the same way.
#pragma once

#include "common/session/Codes.h"

#include <QString>
#include <vector>

namespace kevra::payments {

// The save checks a voucher type runs, each refusing with its own text (VoucherRules.h).
enum class VoucherCheck {
    SerialNumeric,  // the serial is a whole number (an empty serial is not)
    SerialUnique,   // no other document of the type and year has it (numeric serials only)
    DateNotBefore,  // not before the first day of the logged-in year
    DateNotAfter,   // not after its last day
    AccountChosen,  // the balancing account's name is shown
    JobMatches,     // the job box is empty or names a listed job
    EmployeeMatches,// the employee box is empty or names a listed employee
    LinesNotNegative,   // no line amount below 0 (a negative debit is no payment)
    AmountsWithinLimit, // every line and each side's total within the books' ceiling
    TotalPositive,  // the lines add up to more than 0
    TotalsBalance,  // debits equal credits (journal)
};

// Which side the balancing posting on the voucher's own account takes.
enum class BalancingSide { None, Credit, Debit };

struct VoucherKind {
    int tranType = 0;
    QString screenCaption;  // "Bank Payments"
    QString heading;        // "BANK PAYMENTS"
    std::vector<VoucherCheck> checks;
    BalancingSide balancing = BalancingSide::None;
    QString accountRefusal; // check AccountChosen's text
    QString text3;          // Transactions.Text3 ("Cheque", "Cash")
    bool storesCheque = false; // D1 and D1Date carry the cheque number and date
    int newRight = 0;       // guards new documents (Add, the save of a new one)
    int browseRight = 0;    // guards stored documents (Previous, Next, search)
    int accountMainType = 0; // what the account picker offers (MainTypeBank, MainTypeCash)
    int gridCapacity = 100;
    QString descLabel = QStringLiteral("Remarks"); // the caption of the Desc box
    // The print-out buttons: "Print" (mode 1, the document's note) exists when the kind has a
    // note; "Voucher" prints the accounting voucher with this mode (the journal's only print-out
    // is its mode 1).
    bool printsNote = true;
    int voucherPrintMode = 2;
    // The grid's account list opens over the rows above from this visible row on; its size in
    // twips (0: the picker's own).
    int pickListAboveFromRow = 5;
    int pickListWidthTwips = 0;
    int pickListHeightTwips = 0;
    // Debit and credit totals side by side with their difference (the journal), instead of
    // the one total of the lines.
    bool twoSidedTotals = false;
    // Previous and Next read "<<" and ">>", their names in tool tips.
    bool arrowBrowseCaptions = false;

    QString balancingColumn() const { return balancing == BalancingSide::Debit ? "Debit" : "Credit"; }
};

const VoucherKind &BankPaymentKind();
const VoucherKind &CashPaymentKind();
const VoucherKind &GeneralJournalKind();

} // namespace kevra::payments
