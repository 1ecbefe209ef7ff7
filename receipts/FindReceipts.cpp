/*
 * Builds the column and criterion lists that shape the receipt search dialogs. Both functions turn
 * on one flag of the kind, whether its vouchers store a cheque, which adds the cheque entries and
 * rewords the account ones. The field names tie the two lists together: withholding tax, for one,
 * is read from Carriage in both, so a changed field has to be changed in each.
 */
#include "receipts/FindReceipts.h"

#include "receipts/ReceiptKind.h"

namespace kevra::receipts {

using payments::FindCriterion;
using payments::findOnColumn;
using payments::FoundColumn;
using payments::SearchCriterion;
using F = FoundColumn::Format;

std::vector<FoundColumn> receiptFindColumns(const ReceiptKind &kind)
{
    // The cheque columns take their room from the others, so both lists are equally wide: the bank
    // list adds 1410 + 1035 = 2445, and gives up 1830 on the two names and 615 on the four
    // amounts.
    const bool bank = kind.voucher.storesCheque;
    std::vector<FoundColumn> columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), bank ? 2505 : 3495, Qt::AlignLeft, F::Text},
        {bank ? QStringLiteral("Bank Account") : QStringLiteral("Cash Account"), QStringLiteral("Text2"),
         bank ? 1995 : 2835, Qt::AlignLeft, F::Text},
    };
    if (bank) {
        columns.push_back({QStringLiteral("     Cheque No."), QStringLiteral("D1"), 1410, Qt::AlignHCenter, F::Text});
        // The cheque date has a format of its own, not the one of the voucher date.
        columns.push_back({QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), 1035, Qt::AlignHCenter, F::TypedDate});
    }
    const auto amount = [bank](const char *bankCaption, const char *cashCaption, const char *field, int bankWidth,
                               int cashWidth) {
        return FoundColumn{QString::fromLatin1(bank ? bankCaption : cashCaption), QString::fromLatin1(field),
                           bank ? bankWidth : cashWidth, Qt::AlignRight, F::Amount};
    };
    columns.push_back(amount("   W.H. Tax", "    W.H. Tax", "Carriage", 1095, 1200));
    columns.push_back(amount("    Adv. Adj.", "     Adv. Adj.", "AdditionalTax", 1095, 1200));
    columns.push_back(amount("   Discount", "    Discount", "Discount", 1095, 1200));
    columns.push_back(amount("  Amount Rec.", "     Amount Rec.", "Received", 1200, 1500));
    columns.push_back({QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled});
    return columns;
}

std::vector<FindCriterion> receiptFindCriteria(const ReceiptKind &kind)
{
    using M = payments::ColumnCriterion::Match;
    const bool bank = kind.voucher.storesCheque;
    // Typed names and cheque numbers are matched literally: a "%" or "_" stands for itself.
    std::vector<FindCriterion> criteria = {
        {QStringLiteral("Serial No."), SearchCriterion::SerialNo},
        {QStringLiteral("Date"), SearchCriterion::Date},
        findOnColumn("Customer Name", M::Literal, "Text1", "Give customer name to find."),
        findOnColumn(bank ? "Bank" : "Cash Account", M::Literal, "Text2", "Give cash or bank name to find."),
    };
    if (bank)
        criteria.push_back(findOnColumn("Cheque No.", M::Literal, "D1", "Give cheque no. to find."));
    criteria.push_back(
        findOnColumn("With-holding Tax", M::Amount, "Carriage", "Give with-holding tax amount to find."));
    // Sales tax can be searched for although the list has no column that shows it.
    criteria.push_back(findOnColumn("Sales Tax", M::Amount, "Tax1", "Give sales tax amount to find."));
    criteria.push_back(findOnColumn("Discount", M::Amount, "Discount", "Give discount amount to find."));
    // The amount received is a built-in criterion, so unlike its neighbours it names no field.
    criteria.push_back({QStringLiteral("Amount Received"), SearchCriterion::Amount,
                        QStringLiteral("Give amount received to find.")});
    return criteria;
}

} // namespace kevra::receipts
