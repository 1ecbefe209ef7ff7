/*
 * Gives the shared voucher search dialog the columns and criteria of the cash payment list, and
 * leaves the search, the grid and the opening of a voucher to FindVoucherDialog. The tables are
 * plain data, read by position and by field name, so their order and spelling matter.
 */
#include "payments/FindCashPayments.h"

#include "payments/VoucherFrame.h"

namespace kevra::payments {

namespace {
using F = FoundColumn::Format;
std::vector<FoundColumn> cashPaymentColumns()
{
    // On a cash payment Text2 is the name of the cash account paid from, Received the amount.
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
        {QStringLiteral("Cash Account"), QStringLiteral("Text2"), 3000, Qt::AlignLeft, F::Text},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), 4500, Qt::AlignLeft, F::Text},
        {QStringLiteral("         Amount Paid"), QStringLiteral("Received"), 1995, Qt::AlignRight, F::Amount},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled},
    };
}

std::vector<FindCriterion> cashPaymentCriteria()
{
    // The cash account entry brings its own refusal text, which the dialog shows in place of the
    // search's wording. The other entries have none, so a refusal of theirs uses the search's
    // text.
    return {
        {QStringLiteral("Serial No."), SearchCriterion::SerialNo},
        {QStringLiteral("Date"), SearchCriterion::Date},
        {QStringLiteral("Cash Account"), SearchCriterion::Account, QStringLiteral("Give cash account to find.")},
        {QStringLiteral("Amount Paid"), SearchCriterion::Amount},
    };
}
} // namespace

FindCashPayments::FindCashPayments(Session &session, VoucherFrame *screen)
    : FindVoucherDialog(session, screen, QStringLiteral("Find Cash Payments"), QStringLiteral("Cash Payments"),
                        cashPaymentColumns(), cashPaymentCriteria(), screen)
{
}

} // namespace kevra::payments
