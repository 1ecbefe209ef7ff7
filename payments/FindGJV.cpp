/*
 * Gives the shared voucher search dialog the columns and criteria of the general journal list;
 * FindVoucherDialog runs the search and shows the rows. Serial and date come first because sorting
 * goes by column position.
 */
#include "payments/FindGJV.h"

#include "payments/VoucherFrame.h"

namespace kevra::payments {

namespace {
using F = FoundColumn::Format;
// Widths are in twips and the dialog divides them by 15, dropping the remainder: 5200 gives 346
// pixels. Description and Employee are the left-aligned texts, so these two share the spare room
// and are narrowed first on a small desktop.
std::vector<FoundColumn> journalColumns()
{
    // A journal voucher's amount is its debit total (TrAmount).
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
        {QStringLiteral("Description"), QStringLiteral("Desc"), 5200, Qt::AlignLeft, F::Text},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), 2300, Qt::AlignLeft, F::Text},
        {QStringLiteral("              Amount"), QStringLiteral("TrAmount"), 1995, Qt::AlignRight, F::Amount},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled},
    };
}

std::vector<FindCriterion> journalCriteria()
{
    return {
        {QStringLiteral("Serial No."), SearchCriterion::SerialNo},
        {QStringLiteral("Date"), SearchCriterion::Date},
        {QStringLiteral("Remarks / Description"), SearchCriterion::Description},
        {QStringLiteral("Amount"), SearchCriterion::Total},
    };
}
} // namespace

FindGJV::FindGJV(Session &session, VoucherFrame *screen)
    : FindVoucherDialog(session, screen, QStringLiteral("Find Genral Journal"),
                        QStringLiteral("General Journal Vouchers"), journalColumns(), journalCriteria(), screen)
{
}

} // namespace kevra::payments
