/*
 * Gives the shared voucher search dialog the columns and criteria that turn it into the bank
 * payment list. Both tables are built once per dialog and handed to FindVoucherDialog, which does
 * the searching, filling, sorting and opening. Each cell is read from the found rows by the field
 * name given here, so those names must match the search result.
 */
#include "payments/FindBankPayments.h"

#include "payments/VoucherFrame.h"

namespace kevra::payments {

namespace {
using F = FoundColumn::Format;
std::vector<FoundColumn> bankPaymentColumns()
{
    // Serial and date must stay the first two columns, because the dialog sorts by heading
    // position, 0 and 1. The caption "Cheque No.", once trimmed, also makes the dialog keep room
    // for 20 characters.
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
        {QStringLiteral("Bank Account"), QStringLiteral("Text2"), 3000, Qt::AlignLeft, F::Text},
        {QStringLiteral("          Cheque No."), QStringLiteral("D1"), 1995, Qt::AlignHCenter, F::Text},
        {QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), 1035, Qt::AlignHCenter, F::TypedDate},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), 3405, Qt::AlignLeft, F::Text},
        {QStringLiteral("         Amount Paid"), QStringLiteral("Received"), 1995, Qt::AlignRight, F::Amount},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled},
    };
}

std::vector<FindCriterion> bankPaymentCriteria()
{
    // The first entry is the criterion chosen when the dialog opens.
    return {
        {QStringLiteral("Serial No."), SearchCriterion::SerialNo},
        {QStringLiteral("Date"), SearchCriterion::Date},
        // Bank names and cheque numbers are matched literally here: a "%" or "_" typed into this
        // list stands for itself.
        findOnColumn("Bank", ColumnCriterion::Match::Literal, "Text2", "Give cash or bank name to find."),
        findOnColumn("Cheque No.", ColumnCriterion::Match::Literal, "D1", "Give cheque no. to find."),
        {QStringLiteral("Amount Paid"), SearchCriterion::Amount},
    };
}
} // namespace

FindBankPayments::FindBankPayments(Session &session, VoucherFrame *screen)
    : FindVoucherDialog(session, screen, QStringLiteral("Find Bank Payments"), QStringLiteral("Bank Payments"),
                        bankPaymentColumns(), bankPaymentCriteria(), screen)
{
}

} // namespace kevra::payments
